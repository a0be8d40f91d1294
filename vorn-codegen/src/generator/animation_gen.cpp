// glTF animation section: an animation graph per animated entity, built when its animation player
// appears, and the player's idle / walk / jump states.
#include <string>
#include <string_view>
#include <vector>

#include <vorn/base/utf8.hpp>

#include "codegen_templates.hpp"
#include "generator/lines.hpp"
#include "rust_ident.hpp"
#include "template_render.hpp"
#include "vorn/codegen/gameplay.hpp"
#include "vorn/codegen/scene_gen.hpp"

namespace vorn::codegen {
namespace {

using motor::SavedEntity;

// Only named entities with a mesh and at least one animation get a graph; the name keys the
// generated match arm and the mesh path gives the clip file.
bool is_animated(const SavedEntity& entity) {
  return entity.name && entity.mesh_path && !entity.gltf_animations.empty();
}

bool has_player_animation_set(const SavedEntity& entity) {
  const auto& pc = entity.player_controller;
  // The entity drives player states when any one of the idle, walk or jump names is non-empty.
  return entity.name && pc && !(pc->anim_idle.empty() && pc->anim_walk.empty() && pc->anim_jump.empty());
}

// "models/hero.glb#Scene0" -> "models/hero.glb#Animation3".
std::string clip_path(const SavedEntity& entity, const motor::GltfAnimation& animation) {
  const std::string& mesh = *entity.mesh_path;
  // The part after '#' is dropped; with no '#', find returns npos and substr keeps the whole path.
  const std::string file = to_asset_relative(std::string_view(mesh).substr(0, mesh.find('#')));
  return fmt::format("{}#Animation{}", file, animation.gltf_index);
}

// The graph-node variable of each animation of the entity, in its order: distinct even when two
// names clean to the same text.
std::vector<std::string> node_variables(const SavedEntity& entity) {
  UniqueNames taken;
  std::vector<std::string> variables;
  for (const auto& animation : entity.gltf_animations) {
    variables.push_back(taken.take(animation_node_variable(animation.name)));
  }
  return variables;
}

// Some((node_…, speed)) of the first animation named exactly `wanted`, or None.
std::string state_node(const SavedEntity& entity, const std::vector<std::string>& variables, std::string_view wanted) {
  for (std::size_t i = 0; i < entity.gltf_animations.size(); ++i) {
    const auto& animation = entity.gltf_animations[i];
    // Index i ties the animation to its variable because node_variables builds them in the same
    // order; the speed is printed with three decimals.
    if (animation.name == wanted) return fmt::format("Some(({}, {:.3}))", variables[i], F32{animation.speed});
  }
  return "None";
}

void arm(const SavedEntity& entity, std::string& out) {
  const bool player_set = has_player_animation_set(entity);
  const std::vector<std::string> variables = node_variables(entity);
  // The arm matches the entity name as a Rust string literal, the same text listed in
  // animated_entities.
  line(out, "            \"{}\" => {{", StrLit{*entity.name});
  line(out, "                let mut graph = AnimationGraph::new();");
  std::string pending;
  for (std::size_t i = 0; i < entity.gltf_animations.size(); ++i) {
    const auto& animation = entity.gltf_animations[i];
    // Every clip at full weight; its speed is the playing animation's.
    line(out, "                let {} = graph.add_clip(asset_server.load(\"{}\"), 1.0, graph.root);", variables[i],
         StrLit{clip_path(entity, animation)});
    // When player states drive the entity, autoplay flags are ignored and PlayerAnimNodes chooses
    // the clip; otherwise each autoplay clip adds a tuple such as (node_run, true, 1.000).
    if (animation.autoplay && !player_set) {
      if (!pending.empty()) pending += ", ";
      pending += fmt::format("({}, {}, {:.3})", variables[i], animation.looping, F32{animation.speed});
    }
  }
  line(out, "                let graph_handle = graphs.add(graph);");
  line(out, "                commands.entity(anim_entity).insert((");
  line(out, "                    AnimationGraphHandle(graph_handle),");
  // With no autoplay clip this emits vec![].
  line(out, "                    GltfAnimPending(vec![{}]),", pending);
  line(out, "                ));");
  if (player_set) {
    const auto& pc = *entity.player_controller;
    line(out, "                commands.entity(root_entity).insert(PlayerAnimNodes {{");
    line(out, "                    anim_entity,");
    line(out, "                    idle: {},", state_node(entity, variables, pc.anim_idle));
    line(out, "                    walk: {},", state_node(entity, variables, pc.anim_walk));
    line(out, "                    jump: {},", state_node(entity, variables, pc.anim_jump));
    line(out, "                    current_anim: String::new(),");
    line(out, "                }});");
  }
  line(out, "            }}");
}

}  // namespace

std::string animation_node_variable(std::string_view animation_name) {
  std::string variable = "node_";
  std::size_t pos = 0;
  while (pos < animation_name.size()) {
    // One underscore per character, whatever its length in bytes.
    const char32_t c = base::utf8::next_code_point(animation_name, pos);
    // ASCII lowercase letters and digits are kept, capitals are lowered, and everything else
    // becomes one underscore, e.g. "Run Fast" gives node_run_fast and "Été" gives node__t_.
    if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) {
      variable += static_cast<char>(c);
    } else if (c >= U'A' && c <= U'Z') {
      variable += static_cast<char>(c - U'A' + U'a');
    } else {
      variable += '_';
    }
  }
  return variable;
}

std::string gen_gltf_animation_section(const std::vector<SavedEntity>& entities, bool declare_when_empty) {
  std::string names;
  std::string arms;
  for (const auto& entity : entities) {
    if (!is_animated(entity)) continue;
    line(names, "    \"{}\",", StrLit{*entity.name});
    arm(entity, arms);
  }
  // With nothing animated, the section is left out unless the caller asks for it to be declared
  // anyway.
  if (names.empty() && !declare_when_empty) return {};
  return fill(templates::gameplay_animation_rs, {{"animated_entities", names}, {"arms", arms}});
}

}  // namespace vorn::codegen
