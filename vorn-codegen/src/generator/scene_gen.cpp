// src/gen/scene.rs: the setup_scene system and the spawn tuple of each entity.
#include "vorn/codegen/scene_gen.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <vorn/base/unicode.hpp>

#include "generator/entity_parts.hpp"
#include "generator/lines.hpp"
#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

using motor::EntityKind;
using motor::SavedEntity;

// The kinds whose components say themselves whether they show.
bool has_own_visibility(EntityKind kind) {
  return kind == EntityKind::Camera3d || kind == EntityKind::DirectionalLight || kind == EntityKind::PointLight ||
         kind == EntityKind::SpotLight;
}

std::string_view name_or(const SavedEntity& entity, std::string_view fallback) {
  return entity.name ? std::string_view(*entity.name) : fallback;
}

void gen_trigger(std::string_view ind, const SavedEntity& entity, std::string& out) {
  const motor::TriggerData trigger = entity.trigger.value_or(motor::TriggerData{});
  const auto& s = trigger.size;
  line(out, "{}    avian3d::prelude::Sensor,", ind);
  line(out, "{}    avian3d::prelude::CollisionEventsEnabled,", ind);
  switch (trigger.shape) {
    case motor::TriggerShape::Box:
      line(out, "{}    avian3d::prelude::Collider::cuboid({:.4}, {:.4}, {:.4}),", ind, F32{2 * s[0]},
           F32{2 * s[1]}, F32{2 * s[2]});
      break;
    case motor::TriggerShape::Sphere:
      line(out, "{}    avian3d::prelude::Collider::sphere({:.4}),", ind, F32{s[0]});
      break;
    case motor::TriggerShape::Cylinder:
      // Radius, then full height: the size holds half extents, as for the box.
      line(out, "{}    avian3d::prelude::Collider::cylinder({:.4}, {:.4}),", ind, F32{s[0]}, F32{2 * s[1]});
      break;
  }
  line(out, "{}    super::gameplay::TriggerTag(\"{}\".to_string()),", ind, StrLit{name_or(entity, "Trigger")});
}

void gen_kind_components(std::string_view ind, const SavedEntity& entity, bool listener, std::string& out) {
  switch (entity.kind) {
    case EntityKind::Camera3d:
      gen_camera3d(ind, entity.camera.value_or(motor::default_camera_settings()), out);
      if (listener) line(out, "{}    bevy::audio::SpatialListener::default(),", ind);
      break;
    case EntityKind::DirectionalLight:
      gen_directional_light(ind, entity.light.value_or(default_light()), out);
      break;
    case EntityKind::PointLight:
      gen_point_light(ind, entity.light.value_or(default_light()), out);
      break;
    case EntityKind::SpotLight:
      gen_spot_light(ind, entity.light.value_or(default_light()), out);
      break;
    case EntityKind::AudioSource:
      gen_audio_source(ind, entity.audio.value_or(default_audio()), out);
      break;
    case EntityKind::Trigger:
      gen_trigger(ind, entity, out);
      break;
    case EntityKind::Path:
      line(out, "{}    super::gameplay::PathFollowerTag(\"{}\".to_string()),", ind, StrLit{name_or(entity, "Path")});
      break;
    case EntityKind::Particle:
      line(out, "{}    super::gameplay::ParticleEmitterTag(\"{}\".to_string()),", ind,
           StrLit{name_or(entity, "Particle")});
      break;
    case EntityKind::Terrain:
      line(out, "{}    super::gameplay::TerrainTag(\"{}\".to_string()),", ind, StrLit{name_or(entity, "Terrain")});
      break;
    case EntityKind::GaussianSplat:
      line(out, "{}    super::gameplay::SplatTag {{ name: \"{}\" }},", ind, StrLit{name_or(entity, "GaussianSplat")});
      // A hidden splat already carries Visibility::Hidden; a second Visibility in the same bundle
      // would make the spawn panic.
      if (!entity.hidden) line(out, "{}    Visibility::default(),", ind);
      break;
    case EntityKind::Empty:
    case EntityKind::Ocean:
    case EntityKind::Hud:
      break;
  }
}

// A glTF file names no scene by itself: without a label the asset server would load the whole
// file (a Gltf), not its first scene.
bool is_unlabelled_gltf(std::string_view path) {
  if (path.find('#') != std::string_view::npos) return false;
  const std::string extension = base::unicode::to_lower(std::filesystem::path(path).extension().string());
  return extension == ".glb" || extension == ".gltf";
}

void gen_mesh(std::string_view ind, const SavedEntity& entity, std::string& out) {
  if (entity.kind == EntityKind::Ocean || entity.kind == EntityKind::Hud) return;
  if (entity.mesh_path) {
    const std::string path = to_asset_relative(*entity.mesh_path);
    if (is_unlabelled_gltf(path)) {
      line(out, "{}    SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset(\"{}\"))),", ind, StrLit{path});
    } else {
      line(out, "{}    SceneRoot(asset_server.load(\"{}\")),", ind, StrLit{path});
    }
  }
  if (entity.mesh_primitive) gen_primitive_mesh(ind, entity, out);
}

void gen_transform(std::string_view ind, const motor::Transform& t, std::string& out) {
  line(out, "{}    Transform {{", ind);
  line(out, "{}        translation: Vec3::new({:.6}, {:.6}, {:.6}),", ind, F32{t.position.x},
       F32{t.position.y}, F32{t.position.z});
  line(out, "{}        rotation: Quat::from_xyzw({:.6}, {:.6}, {:.6}, {:.6}),", ind, F32{t.rotation.x},
       F32{t.rotation.y}, F32{t.rotation.z}, F32{t.rotation.w});
  line(out, "{}        scale: Vec3::new({:.6}, {:.6}, {:.6}),", ind, F32{t.scale.x}, F32{t.scale.y},
       F32{t.scale.z});
  line(out, "{}    }},", ind);
}

void gen_camera_follow(std::string_view ind, const motor::CameraFollow& follow, std::string& out) {
  line(out, "{}    super::gameplay::CameraFollowMarker {{", ind);
  line(out, "{}        offset: Vec3::new({:.3}, {:.3}, {:.3}),", ind, F32{follow.offset[0]},
       F32{follow.offset[1]}, F32{follow.offset[2]});
  line(out, "{}        smooth: {:.3},", ind, F32{follow.smooth});
  line(out, "{}        look_at_target: {},", ind, follow.look_at_target);
  line(out, "{}        camera_margin: {:.3},", ind, F32{follow.camera_margin});
  line(out, "{}    }},", ind);
}

void gen_navigation(std::string_view ind, const motor::NavigationData& nav, std::string& out) {
  line(out, "{}    super::gameplay::NavigationAgent {{", ind);
  line(out, "{}        target_entity: \"{}\".to_string(),", ind, StrLit{nav.target_entity});
  line(out, "{}        speed: {:.3},", ind, F32{nav.speed});
  line(out, "{}        stop_distance: {:.3},", ind, F32{nav.stop_distance});
  line(out, "{}        rotate_toward_target: {},", ind, nav.rotate_toward_target);
  line(out, "{}    }},", ind);
}

// How many components a part's lines hold: the lines at the component indentation that open one
// (closing brackets, attributes and comments do not).
std::size_t component_count(std::string_view ind, std::string_view part) {
  const std::string component_ind = std::string(ind) + "    ";
  std::size_t count = 0;
  while (!part.empty()) {
    const auto end = part.find('\n');
    const std::string_view text = part.substr(0, end);
    part = end == std::string_view::npos ? std::string_view{} : part.substr(end + 1);
    if (!text.starts_with(component_ind)) continue;
    const std::string_view rest = text.substr(component_ind.size());
    if (rest.empty() || rest.starts_with(' ') || rest.starts_with('}') || rest.starts_with(')') ||
        rest.starts_with("#[") || rest.starts_with("//")) {
      continue;
    }
    ++count;
  }
  return count;
}

// Appends one part of an entity (its kind's components, its mesh, the player, its physics),
// written at the entity's indentation. Several components become one nested tuple: a spawn then
// holds one element per part, well below the 15 that a Bundle tuple can take.
void append_part(std::string_view ind, std::string_view part, std::string& out) {
  if (component_count(ind, part) <= 1) {
    out += part;
    return;
  }
  line(out, "{}    (", ind);
  while (!part.empty()) {
    const auto end = part.find('\n');
    out += "    ";
    out += part.substr(0, end == std::string_view::npos ? part.size() : end + 1);
    part = end == std::string_view::npos ? std::string_view{} : part.substr(end + 1);
  }
  line(out, "{}    ),", ind);
}

// Everything of one entity up to its children: the label, `spawn((` and the components, then
// either the end of the statement or the opening of its with_children block.
void gen_entity_head(std::size_t index, const std::vector<SavedEntity>& entities, const ChildrenMap& children,
                     const SpawnContext& context, std::string_view ind, std::string_view spawner, std::string& out) {
  const SavedEntity& entity = entities[index];
  if (entity.name) {
    line(out, "{}// --- \"{}\" ---", ind, LineText{*entity.name});
  } else {
    line(out, "{}// --- \"entité #{}\" ---", ind, index);
  }
  line(out, "{}{}.spawn((", ind, spawner);
  if (entity.name) line(out, "{}    Name::new(\"{}\"),", ind, StrLit{*entity.name});
  if (entity.hidden && !has_own_visibility(entity.kind)) line(out, "{}    Visibility::Hidden,", ind);
  std::string part;
  gen_kind_components(ind, entity, context.listener == index, part);
  append_part(ind, part, out);
  part.clear();
  gen_mesh(ind, entity, part);
  append_part(ind, part, out);
  if (entity.transform) gen_transform(ind, *entity.transform, out);
  if (entity.player_controller) {
    part.clear();
    gen_player_marker(ind, index, entities, children, part);
    append_part(ind, part, out);
  }
  if (entity.camera_follow) gen_camera_follow(ind, *entity.camera_follow, out);
  if (entity.navigation) gen_navigation(ind, *entity.navigation, out);
  part.clear();
  gen_physics(ind, index, entities, children, part);
  append_part(ind, part, out);
  if (children[index].empty()) {
    line(out, "{}));", ind);
  } else {
    line(out, "{}))", ind);
    line(out, "{}.with_children(|parent| {{", ind);
  }
}

// Whether the entity is spawned: its chain of parents ends at a root, without a loop or a parent
// that does not exist.
bool is_spawned(std::size_t index, const std::vector<SavedEntity>& entities) {
  std::size_t current = index;
  for (std::size_t steps = 0; steps <= entities.size(); ++steps) {
    const auto& parent = entities[current].parent_index;
    if (!parent) return true;
    if (*parent >= entities.size() || *parent == current) return false;
    current = *parent;
  }
  return false;
}

// The camera that hears the spatial sounds: the first spawned 3D camera, when a spawned sound
// source is spatial. Without a listener the sounds would be heard from the world's origin.
std::optional<std::size_t> listener_camera(const std::vector<SavedEntity>& entities) {
  const bool spatial_sound = std::ranges::any_of(std::views::iota(std::size_t{0}, entities.size()), [&](std::size_t i) {
    const SavedEntity& e = entities[i];
    return e.kind == EntityKind::AudioSource && e.audio.value_or(default_audio()).range > 0 && is_spawned(i, entities);
  });
  if (!spatial_sound) return std::nullopt;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (entities[i].kind == EntityKind::Camera3d && is_spawned(i, entities)) return i;
  }
  return std::nullopt;
}

// Whether a line of the file loads through the asset server.
bool loads_assets(const SavedEntity& entity) {
  if (entity.mesh_path) return true;
  if (const auto& p = entity.mesh_primitive) {
    if (p->base_color_texture || p->emissive_texture || p->normal_map_texture || p->metallic_roughness_texture ||
        p->occlusion_texture) {
      return true;
    }
  }
  if (entity.kind == EntityKind::Camera3d && entity.camera &&
      std::holds_alternative<motor::clear_mode::Skybox>(entity.camera->clear_mode) && entity.camera->skybox_path) {
    return true;
  }
  return entity.kind == EntityKind::AudioSource && entity.audio && entity.audio->asset_path;
}

std::string setup_scene_parameters(const std::vector<SavedEntity>& entities) {
  bool asset_server = false;
  bool meshes = false;
  for (const auto& entity : entities) {
    asset_server = asset_server || loads_assets(entity);
    meshes = meshes || entity.mesh_primitive.has_value();
  }
  std::string parameters = "mut commands: Commands";
  if (asset_server) parameters += ", asset_server: Res<AssetServer>";
  if (meshes) parameters += ", mut meshes: ResMut<Assets<Mesh>>, mut materials: ResMut<Assets<StandardMaterial>>";
  return parameters;
}

void gen_ambient_light(const motor::AmbientLightData& ambient, std::string& out) {
  const auto& c = ambient.color;
  line(out, "    commands.insert_resource(bevy::light::GlobalAmbientLight {{");
  line(out, "        color: Color::srgba({:.6}, {:.6}, {:.6}, {:.6}),", F32{c[0]}, F32{c[1]}, F32{c[2]},
       F32{c[3]});
  line(out, "        brightness: {:.1},", F32{ambient.brightness});
  line(out, "        affects_lightmapped_meshes: true,");
  line(out, "    }});");
}

std::string trimmed_end(std::string text) {
  const auto last = text.find_last_not_of(" \t\r\n");
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

}  // namespace

ChildrenMap build_children_map(const std::vector<SavedEntity>& entities) {
  ChildrenMap children(entities.size());
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const auto& parent = entities[i].parent_index;
    // An entity that names itself or no existing entity as its parent belongs nowhere.
    if (parent && *parent < entities.size() && *parent != i) children[*parent].push_back(i);
  }
  return children;
}

void gen_entity_recursive(std::size_t index, const std::vector<SavedEntity>& entities, const ChildrenMap& children,
                          std::size_t depth, std::string_view spawner, std::string& out, const SpawnContext& context) {
  // An explicit stack: a long chain of parents must not exhaust the call stack.
  struct Frame {
    std::size_t index;
    std::size_t depth;
    std::size_t next_child = 0;
  };
  std::string spaces;
  const auto indent = [&spaces](std::size_t d) {
    if (spaces.size() < 4 * d) spaces.resize(4 * d, ' ');
    return std::string_view(spaces).substr(0, 4 * d);
  };
  std::vector<Frame> stack;
  gen_entity_head(index, entities, children, context, indent(depth), spawner, out);
  if (!children[index].empty()) stack.push_back({index, depth});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const auto& kids = children[frame.index];
    // The depth bound only matters for a caller that starts inside a cycle of parents.
    if (frame.next_child == kids.size() || stack.size() > entities.size()) {
      line(out, "{}}});", indent(frame.depth));
      stack.pop_back();
      continue;
    }
    const std::size_t child = kids[frame.next_child++];
    const std::size_t child_depth = frame.depth + 1;
    gen_entity_head(child, entities, children, context, indent(child_depth), "parent", out);
    if (!children[child].empty()) stack.push_back({child, child_depth});
  }
}

std::string gen_scene_rs(const motor::SavedScene& scene, [[maybe_unused]] std::string_view scene_path,
                         std::string_view lang) {
  std::string out = trimmed_end(banner_generated(lang));
  // A spawned entity takes a few hundred bytes; one allocation up front spares the copies of growth.
  out.reserve(out.size() + 1024 + scene.entities.size() * 512);
  out += '\n';
  line(out, "use bevy::prelude::*;");
  line(out, "");
  line(out, "/// Spawne toutes les entités de la scène.");
  line(out, "/// À appeler dans un système `Startup` :");
  line(out, "/// ```rust,no_run");
  line(out, "/// app.add_systems(Startup, setup_scene);");
  line(out, "/// ```");
  line(out, "pub fn setup_scene({}) {{", setup_scene_parameters(scene.entities));
  if (scene.entities.empty() && !scene.ambient_light) {
    line(out, "    // (scène vide)");
  } else {
    const ChildrenMap children = build_children_map(scene.entities);
    const SpawnContext context{.listener = listener_camera(scene.entities)};
    for (std::size_t i = 0; i < scene.entities.size(); ++i) {
      if (!scene.entities[i].parent_index) {
        gen_entity_recursive(i, scene.entities, children, 1, "commands", out, context);
      }
    }
    if (scene.ambient_light) gen_ambient_light(*scene.ambient_light, out);
  }
  line(out, "}}");
  return out;
}

std::string to_asset_relative(std::string_view path) {
  std::string normalised(path);
  for (char& c : normalised) {
    if (c == '\\') c = '/';
  }
  constexpr std::string_view marker = "/assets/";
  const auto at = normalised.rfind(marker);
  if (at == std::string::npos) return normalised;
  return normalised.substr(at + marker.size());
}

}  // namespace vorn::codegen
