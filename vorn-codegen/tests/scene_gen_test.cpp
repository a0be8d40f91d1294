/*
 * Tests `gen_scene_rs`, which turns a parsed saved scene into a Rust `setup_scene` function for
 * Bevy. The tests check the banner, the function signature, exact entity lines, how deep the spawn
 * tuples nest, and hierarchy handling. `scene_from` parses RON text, and `body_of` strips the
 * language banner. `has_line` matches whole lines. `tuple_sizes` measures bundle tuples in the
 * generated text, and `on_small_stack` runs generation under a tight stack limit. Separate tests
 * cover `build_children_map`, `gen_entity_recursive` on a cycle, and `to_asset_relative`.
 */
#include "vorn/codegen/scene_gen.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

// A parse error is recorded as a non-fatal failure that carries the parser's message. A default
// scene comes back so that the calling test still runs and reports its own mismatches.
motor::SavedScene scene_from(std::string_view ron) {
  auto scene = motor::parse_scene(ron);
  EXPECT_TRUE(scene.has_value()) << (scene ? "" : scene.error().message);
  return scene.value_or(motor::SavedScene{});
}

// The text after the banner.
std::string body_of(std::string_view ron) {
  // If the `use` line is missing, the whole text is returned, so the failing comparison shows
  // everything that was generated.
  const std::string text = gen_scene_rs(scene_from(ron), "scene.ron", "en");
  const auto start = text.find("use bevy::prelude::*;");
  return start == std::string::npos ? text : text.substr(start);
}

// An empty entity list still produces the documented function, with only `commands` and a comment
// saying the scene is empty.
TEST(SceneRs, EmptySceneHasOnlyCommandsAndTheEmptyComment) {
  EXPECT_EQ(body_of("(entities: [])"),
            "use bevy::prelude::*;\n"
            "\n"
            "/// Spawne toutes les entités de la scène.\n"
            "/// À appeler dans un système `Startup` :\n"
            "/// ```rust,no_run\n"
            "/// app.add_systems(Startup, setup_scene);\n"
            "/// ```\n"
            "pub fn setup_scene(mut commands: Commands) {\n"
            "    // (scène vide)\n"
            "}\n");
}

// The banner's trailing newlines and spaces are trimmed, and exactly one newline must follow it.
// 23 is the length of "\nuse bevy::prelude::*;\n": 1 + 21 + 1.
TEST(SceneRs, StartsWithTheBannerOfTheLanguageWithoutTrailingBlankLines) {
  for (const char* lang : {"en", "fr", "vi", "ja", "de"}) {
    std::string banner = banner_generated(lang);
    while (!banner.empty() && (banner.back() == '\n' || banner.back() == ' ')) banner.pop_back();
    const std::string text = gen_scene_rs(scene_from("(entities: [])"), "scene.ron", lang);
    EXPECT_EQ(text.substr(0, banner.size() + 23), banner + "\nuse bevy::prelude::*;\n") << lang;
  }
}

struct ParameterCase {
  const char* what;
  const char* entities;
  const char* signature;
};

// `asset_server` is added only when some line loads a file. That means audio on an `AudioSource`
// entity, a mesh path, a skybox that has an image, or a textured primitive. `meshes` and
// `materials` are added for primitives. The parameters keep the order commands, asset_server,
// meshes, materials.
TEST(SceneRs, SetupSceneDeclaresWhatItsLinesUse) {
  const ParameterCase cases[] = {
      {"plain entities", "[(), (kind: PointLight)]", "pub fn setup_scene(mut commands: Commands) {"},
      {"only an audio asset", R"([(kind: AudioSource, audio: Some((volume: 1.0, asset_path: Some("a.ogg"))))])",
       "pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>) {"},
      {"audio record on another kind", R"([(audio: Some((volume: 1.0, asset_path: Some("a.ogg"))))])",
       "pub fn setup_scene(mut commands: Commands) {"},
      {"mesh file", R"([(mesh_path: Some("m.glb"))])",
       "pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>) {"},
      {"skybox", R"([(kind: Camera3d, camera: Some((fov_degrees: 60.0, near: 0.1, far: 10.0, clear_mode: Skybox,
          priority: 0, skybox_path: Some("sky.ktx2"))))])",
       "pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>) {"},
      {"skybox without image", R"([(kind: Camera3d, camera: Some((fov_degrees: 60.0, near: 0.1, far: 10.0,
          clear_mode: Skybox, priority: 0)))])",
       "pub fn setup_scene(mut commands: Commands) {"},
      {"primitive", R"([(mesh_primitive: Some((shape: "Cube", color: (1.0, 1.0, 1.0, 1.0))))])",
       "pub fn setup_scene(mut commands: Commands, mut meshes: ResMut<Assets<Mesh>>, mut materials: "
       "ResMut<Assets<StandardMaterial>>) {"},
      {"textured primitive",
       R"([(mesh_primitive: Some((shape: "Cube", color: (1.0, 1.0, 1.0, 1.0), occlusion_texture: Some("ao.png"))))])",
       "pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>, mut meshes: "
       "ResMut<Assets<Mesh>>, mut materials: ResMut<Assets<StandardMaterial>>) {"},
  };
  for (const auto& c : cases) {
    const std::string body = body_of(std::string("(entities: ") + c.entities + ")");
    // The signature is wrapped in newlines so that it must fill a whole line.
    EXPECT_NE(body.find(std::string("\n") + c.signature + "\n"), std::string::npos) << c.what << "\n" << body;
  }
}

struct LinesCase {
  const char* what;
  const char* entities;
  // `present` entries must fill a whole line, while `absent` entries must not appear anywhere in
  // the text.
  std::vector<const char*> present;  // each a whole line
  std::vector<const char*> absent;   // each a piece of text
};

// A match needs a newline on both sides, so the first line of a text, or a last line with no
// newline, never matches.
bool has_line(const std::string& text, std::string_view wanted) {
  return text.find("\n" + std::string(wanted) + "\n") != std::string::npos;
}

TEST(SceneRs, EntityLines) {
  const LinesCase cases[] = {
      {"unnamed entity labelled by its index",
       "[(), (), (), ()]",
       {"    // --- \"entité #3\" ---", "    commands.spawn((", "    ));"},
       {"Name::new"}},
      {"quote escaped in the literal only",
       R"([(name: Some("The \"Boss\""))])",
       {"    // --- \"The \"Boss\"\" ---", "        Name::new(\"The \\\"Boss\\\"\"),"},
       {}},
      {"line break kept out of the label comment",
       R"([(name: Some("a\nb"))])",
       {"    // --- \"a b\" ---", "        Name::new(\"a\\nb\"),"},
       {}},
      {"own parent and missing parent are not spawned",
       R"([(name: Some("Self"), parent_index: Some(0)), (name: Some("Lost"), parent_index: Some(7)), (name: Some("Kept"))])",
       {"        Name::new(\"Kept\"),"},
       {"Self", "Lost"}},
      {"unknown primitive is a cuboid",
       R"([(mesh_primitive: Some((shape: "Cube", color: (1.0, 1.0, 1.0, 1.0))))])",
       {"            Mesh3d(meshes.add(Cuboid::default())),"},
       {}},
      {"box trigger doubles its size",
       "[(kind: Trigger, trigger: Some((shape: Box, size: (1.0, 2.0, 3.0))))]",
       {"            avian3d::prelude::Collider::cuboid(2.0000_f32, 4.0000_f32, 6.0000_f32),",
        "            super::gameplay::TriggerTag(\"Trigger\".to_string()),"},
       {}},
      {"field of view in radians",
       "[(kind: Camera3d, camera: Some((fov_degrees: 90.0, near: 0.1, far: 10.0, clear_mode: None, priority: 0)))]",
       {"                fov: 1.570796_f32,", "                clear_color: ClearColorConfig::None,"},
       {}},
      {"tonemapping names are case-sensitive",
       R"([(kind: Camera3d, camera: Some((fov_degrees: 60.0, near: 0.1, far: 10.0, clear_mode: None, priority: 0,
           tonemapping: "agx")))])",
       {"            bevy::core_pipeline::tonemapping::Tonemapping::BlenderFilmic,"},
       {"::AgX"}},
      {"default collision layers need no component",
       "[(collider: Some((shape: Sphere(radius: 1.0), body_type: Dynamic, is_sensor: false, memberships: 1, "
       "filters: 4294967295)))]",
       {"            #[cfg(not(target_os = \"android\"))]", "            avian3d::prelude::RigidBody::Dynamic,",
        "            avian3d::prelude::Collider::sphere(1.000_f32),"},
       {"CollisionLayers", "Sensor"}},
      {"other collision layers are written",
       "[(collider: Some((shape: Sphere(radius: 1.0), body_type: Static, is_sensor: true, memberships: 2, "
       "filters: 4294967295)))]",
       {"            avian3d::prelude::Sensor,", "            avian3d::prelude::CollisionLayers::new(2, 4294967295u32),"},
       {}},
      {"physics player takes the body type of its collider child",
       R"([(name: Some("P"), player_controller: Some((mode: "Physics", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0))),
          (parent_index: Some(0), is_collider_node: true,
           transform: Some((position: (x: 0.0, y: -0.9, z: 0.0), rotation: (x: 0.0, y: 0.0, z: 0.0, w: 1.0),
                            scale: (x: 1.0, y: 1.0, z: 1.0))),
           collider: Some((shape: Capsule(half_length: 0.5, radius: 0.3), body_type: Kinematic, is_sensor: false,
                           memberships: 1, filters: 4294967295)))])",
       {"                ground_sensor_distance: 1.700_f32,", "            avian3d::prelude::GravityScale(0.0),",
        "        avian3d::prelude::RigidBody::Kinematic,", "    ))", "    .with_children(|parent| {",
        "        parent.spawn((", "            avian3d::prelude::Collider::capsule(0.300_f32, 1.000_f32),", "        ));",
        "    });"},
       {"RigidBody::Dynamic", "#[cfg"}},
      {"ground sensor from the entity's own collider",
       R"([(player_controller: Some((mode: "Physics", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0)),
           collider: Some((shape: Cylinder(half_height: 0.8, radius: 0.3), body_type: Dynamic, is_sensor: false,
                           memberships: 1, filters: 4294967295)))])",
       {"                ground_sensor_distance: 0.800_f32,", "            avian3d::prelude::RigidBody::Dynamic,",
        "            avian3d::prelude::Collider::cylinder(0.300_f32, 1.600_f32),"},
       {}},
      {"ground sensor defaults to one metre",
       R"([(player_controller: Some((mode: "Physics", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0,
           ground_sensor_distance: NaN)))])",
       {"                ground_sensor_distance: 1.000_f32,", "            avian3d::prelude::RigidBody::Dynamic,"},
       {}},
      {"collider child without a shape adds a metre below it",
       R"([(player_controller: Some((mode: "Walk", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0))),
           (parent_index: Some(0), is_collider_node: true,
            transform: Some((position: (x: 0.0, y: 0.25, z: 0.0), rotation: (x: 0.0, y: 0.0, z: 0.0, w: 1.0),
                             scale: (x: 1.0, y: 3.0, z: 1.0))))])",
       {"            ground_sensor_distance: 1.250_f32,"},
       {"GravityScale", "RigidBody"}},
      {"hidden cameras and lights keep their own visibility",
       "[(kind: SpotLight, hidden: true), (kind: Empty, hidden: true)]",
       {"        Visibility::Hidden,", "            outer_angle: 0.785398_f32,", "            inner_angle: 0.523599_f32,"},
       {}},
      {"a hidden splat gets one Visibility only",
       "[(kind: GaussianSplat, hidden: true)]",
       {"        Visibility::Hidden,", "        super::gameplay::SplatTag { name: \"GaussianSplat\" },"},
       {"Visibility::default"}},
      {"uv transform when a component is NaN",
       R"([(mesh_primitive: Some((shape: "Plane", color: (1.0, 1.0, 1.0, 1.0))),
           material: Some((metallic: 0.0, roughness: 0.5, base_color: (1.0, 1.0, 1.0, 1.0),
               emissive_color: (1.0, 0.5, 0.0, 1.0), emissive_strength: 3.0, alpha_mode: "Mask", reflectance: 0.5,
               uv_offset: (NaN, 0.0))))])",
       {"                emissive: LinearRgba::new(3.000000_f32, 1.500000_f32, 0.000000_f32, 1.0),",
        "                alpha_mode: AlphaMode::Mask(0.5),",
        "                uv_transform: bevy::math::Affine2::from_scale_angle_translation(",
        "                    bevy::math::Vec2::new(1.000000_f32, 1.000000_f32), 0.0_f32,",
        "                    bevy::math::Vec2::new(f32::NAN, 0.000000_f32),"},
       {}},
      {"trigger cylinder: radius, then full height",
       "[(kind: Trigger, trigger: Some((shape: Cylinder, size: (0.5, 4.0, 0.5))))]",
       {"            avian3d::prelude::Collider::cylinder(0.5000_f32, 8.0000_f32),"},
       {}},
      {"colliders take full lengths, radius first",
       R"([(collider: Some((shape: Cuboid(half_x: 0.5, half_y: 1.0, half_z: 1.5), body_type: Static, is_sensor: false,
                            memberships: 1, filters: 4294967295))),
           (collider: Some((shape: Capsule(half_length: 0.5, radius: 0.3), body_type: Static, is_sensor: false,
                            memberships: 1, filters: 4294967295)))])",
       {"            avian3d::prelude::Collider::cuboid(1.000_f32, 2.000_f32, 3.000_f32),",
        "            avian3d::prelude::Collider::capsule(0.300_f32, 1.000_f32),"},
       {}},
      {"a glTF file without a label loads its first scene",
       R"([(mesh_path: Some("C:\\game\\assets\\models\\hero.glb")), (mesh_path: Some("models/LEVEL.GLTF")),
           (mesh_path: Some("models/hero.glb#Scene2")), (mesh_path: Some("scenes/room.scn.ron"))])",
       {"        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset(\"models/hero.glb\"))),",
        "        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset(\"models/LEVEL.GLTF\"))),",
        "        SceneRoot(asset_server.load(\"models/hero.glb#Scene2\")),",
        "        SceneRoot(asset_server.load(\"scenes/room.scn.ron\")),"},
       {}},
      {"a sound with a range is spatial and the first spawned camera hears it",
       R"([(kind: Camera3d, parent_index: Some(0)),
           (kind: AudioSource, audio: Some((volume: 0.5, range: 20.0, asset_path: Some("a.ogg")))),
           (name: Some("Ears"), kind: Camera3d), (name: Some("Second"), kind: Camera3d)])",
       {"                spatial: true,", "                spatial_scale: Some(bevy::audio::SpatialScale::new(1.0 / 20.000_f32)),",
        "            bevy::audio::SpatialListener::default(),"},
       {"SpatialListener::new"}},
      {"a sound without range is heard everywhere, without a listener",
       R"([(kind: Camera3d), (kind: AudioSource, audio: Some((volume: 0.5, range: 0.0)))])",
       {"            paused: !true,"},
       {"spatial", "SpatialListener"}},
      {"values that are not finite are named constants",
       "[(kind: Camera3d, camera: Some((fov_degrees: NaN, near: 0.1, far: inf, clear_mode: None, priority: 0,"
       " exposure_ev100: -inf)))]",
       {"                fov: f32::NAN,", "                far: f32::INFINITY,",
        "            bevy::camera::Exposure { ev100: f32::NEG_INFINITY },"},
       {"NaN_f32", "inf_f32"}},
      {"ambient light after the entities",
       "[()], ambient_light: Some((color: (1.0, 0.5, 0.25, 1.0), brightness: 300.0))",
       {"    ));", "    commands.insert_resource(bevy::light::GlobalAmbientLight {",
        "        color: Color::srgba(1.000000_f32, 0.500000_f32, 0.250000_f32, 1.000000_f32),",
        "        brightness: 300.0_f32,", "        affects_lightmapped_meshes: true,", "    });"},
       {"scène vide"}},
  };
  for (const auto& c : cases) {
    const std::string body = body_of(std::string("(entities: ") + c.entities + ")");
    // The whole body goes into the failure message so that the generated text can be seen.
    for (const char* wanted : c.present) EXPECT_TRUE(has_line(body, wanted)) << c.what << ": " << wanted << "\n" << body;
    for (const char* unwanted : c.absent) {
      EXPECT_EQ(body.find(unwanted), std::string::npos) << c.what << ": " << unwanted << "\n" << body;
    }
  }
}

// The number of elements of every tuple in a Rust text: a '(' right after '(' or ',' opens a tuple
// (a lone parenthesised value counts as one element); after a name it is a call. String literals
// and line comments are skipped.
std::vector<std::size_t> tuple_sizes(std::string_view code) {
  // `commas` counts separators, and `content` says whether anything non-blank follows the last
  // one. Together they give the element count, including after a trailing comma.
  struct Frame {
    bool tuple;
    std::size_t commas = 0;
    bool content = false;  // something after the last comma
  };
  std::vector<Frame> open;
  std::vector<std::size_t> sizes;
  // Starting from '(' makes a '(' at the very start of the text count as a tuple.
  char previous = '(';
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      // The loop steps over escaped characters so that \" does not end the literal. The string
      // then counts as content through the closing quote.
      for (++i; i < code.size() && code[i] != '"'; ++i) i += code[i] == '\\' ? 1 : 0;
    } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
      // A comment with no newline after it ends the scan. `continue` leaves `previous` unchanged,
      // so a comment between '(' and '(' does not stop the second one from opening a tuple.
      i = code.find('\n', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    // Whitespace never becomes `previous`, so "( (" still opens a tuple.
    if (c == ' ' || c == '\n') continue;
    if (!open.empty() && c != ')' && c != ']' && c != '}' && c != ',') open.back().content = true;
    if (c == '(' || c == '[' || c == '{') {
      open.push_back({c == '(' && (previous == '(' || previous == ',')});
    } else if ((c == ')' || c == ']' || c == '}') && !open.empty()) {
      const Frame frame = open.back();
      open.pop_back();
      // Worked case: "(B, C,)" has two commas and nothing after the last one, so its size is 2.
      // "(A, f(1, 2), (B, C,), "...")" has three commas plus content, so its size is 4.
      if (frame.tuple) sizes.push_back(frame.commas + (frame.content ? 1 : 0));
      // A closed group is content of the group around it.
      if (!open.empty()) open.back().content = true;
    } else if (c == ',' && !open.empty()) {
      ++open.back().commas;
      open.back().content = false;
    }
    previous = c;
  }
  return sizes;
}

TEST(SceneRs, TupleSizesCountsElementsOfTuplesOnly) {
  EXPECT_EQ(tuple_sizes("spawn((A, f(1, 2), (B, C,), \"(x, y)\"))"), (std::vector<std::size_t>{2, 4}));
}

// A Bundle is a tuple of at most 15 bundles; an entity with every part would hold two dozen
// components, so its parts are nested tuples.
TEST(SceneRs, EverySpawnTupleStaysWithinTheBundleLimit) {
  // One entity carries every optional part, so its flat component list would be too long for a
  // single bundle tuple.
  const std::string body = body_of(R"((entities: [
      (name: Some("Everything"), kind: Camera3d, hidden: true,
       camera: Some((fov_degrees: 70.0, near: 0.1, far: 500.0, clear_mode: Skybox, skybox_path: Some("sky.ktx2"),
                     priority: 0, bloom_intensity: 0.5, exposure_ev100: 8.0, dof_enabled: true, fog_enabled: true)),
       mesh_path: Some("models/rig.glb"),
       mesh_primitive: Some((shape: "Sphere", color: (1.0, 1.0, 1.0, 1.0))),
       transform: Some((position: (x: 0.0, y: 1.0, z: 0.0), rotation: (x: 0.0, y: 0.0, z: 0.0, w: 1.0),
                        scale: (x: 1.0, y: 1.0, z: 1.0))),
       player_controller: Some((mode: "Physics", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0)),
       camera_follow: Some((offset: (0.0, 2.0, -4.0), smooth: 4.0, look_at_target: true, camera_margin: 0.2, target_name: "")),
       navigation: Some((speed: 1.0, stop_distance: 0.5, target_entity: "Goal", rotate_toward_target: true)),
       collider: Some((shape: Capsule(half_length: 0.5, radius: 0.3), body_type: Dynamic, is_sensor: true,
                       memberships: 2, filters: 1))),
      (kind: AudioSource, audio: Some((volume: 1.0, range: 10.0))),
  ]))");
  // These checks confirm the parts really were generated, so the size check below is not passing
  // on a shorter body.
  for (const char* component : {"Name::new", "Bloom", "Exposure", "DepthOfField", "DistanceFog", "SpatialListener",
                                "SceneRoot", "Mesh3d", "Transform {", "PlayerMarker", "SweptCcd", "CameraFollowMarker",
                                "NavigationAgent", "RigidBody::Dynamic", "Collider::capsule", "Sensor", "CollisionLayers"}) {
    EXPECT_NE(body.find(component), std::string::npos) << component;
  }
  const auto sizes = tuple_sizes(body);
  ASSERT_FALSE(sizes.empty());
  // Tuples are measured at every nesting level, so each nested group must also stay within the
  // bundle limit of 15.
  EXPECT_LE(std::ranges::max(sizes), 15u) << body;
}

// Runs `job` on a thread with a small stack, so that generation by recursion would overflow it.
void on_small_stack(void (*job)(void*), void* argument) {
  // The function and its argument are packed into one struct because the thread entry can take
  // only a single pointer.
  struct Call {
    void (*job)(void*);
    void* argument;
  } call{job, argument};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 128 * 1024);
  pthread_t thread;
  // A failed ASSERT returns from this helper before the join, which is correct because then no
  // thread exists.
  ASSERT_EQ(pthread_create(
                &thread, &attributes,
                [](void* p) -> void* {
                  auto* c = static_cast<Call*>(p);
                  c->job(c->argument);
                  return nullptr;
                },
                &call),
            0);
  // Joining keeps `call`, which lives on this stack, alive until the job has finished.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(SceneRs, DeepHierarchyIsNestedWithoutRecursion) {
  // Each entity is the child of the one before it, so the chain is 2,000 levels deep.
  constexpr std::size_t depth = 2'000;
  struct Job {
    motor::SavedScene scene;
    std::string text;
  } job;
  job.scene.entities.resize(depth);
  for (std::size_t i = 1; i < depth; ++i) job.scene.entities[i].parent_index = i - 1;
  on_small_stack([](void* p) {
    auto* j = static_cast<Job*>(p);
    j->text = gen_scene_rs(j->scene, "deep.ron", "en");
  }, &job);
  // Indentation grows by four spaces per level, so the deepest entity is at 4 × 2,000 = 8,000
  // spaces.
  const std::string last_indent(4 * depth, ' ');
  EXPECT_TRUE(has_line(job.text, last_indent + "parent.spawn(("));
  EXPECT_TRUE(has_line(job.text, last_indent + "));"));
  // The text must end with the root's closing `with_children` block and then the end of the
  // function.
  EXPECT_TRUE(job.text.ends_with("\n    });\n}\n"));
}

// Entities 0 and 1 are each other's parent, so neither is a root. Generation is called directly on
// 0 and must still finish, closing a children block.
TEST(SceneRs, GenerationStartedInsideACycleOfParentsEnds) {
  std::vector<motor::SavedEntity> entities(2);
  entities[0].parent_index = 1;
  entities[1].parent_index = 0;
  const ChildrenMap children = build_children_map(entities);
  std::string out;
  gen_entity_recursive(0, entities, children, 1, "commands", out);
  EXPECT_TRUE(out.starts_with("    // --- \"entité #0\" ---\n    commands.spawn((\n"));
  EXPECT_TRUE(out.ends_with("    });\n"));
}

TEST(SceneRs, ChildrenMapKeepsSceneOrder) {
  std::vector<motor::SavedEntity> entities(5);
  entities[1].parent_index = 0;
  entities[2].parent_index = 4;
  entities[3].parent_index = 0;
  entities[4].parent_index = 4;  // its own parent
  // Children are listed by parent in scene order. Entity 4 names itself as parent, so it appears
  // under nobody.
  const ChildrenMap expected = {{1, 3}, {}, {}, {}, {2}};
  EXPECT_EQ(build_children_map(entities), expected);
}

// The rule, as the cases show, is that the text after the last "assets" folder is kept and
// backslashes become slashes. That folder needs a separator before it, which is why "assets/x.png"
// is left unchanged. "/a/assets", with no separator after it, is also unchanged, while
// "/a/assets/" gives an empty path.
TEST(AssetPaths, AreMadeRelativeToTheAssetFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"models/hero.glb", "models/hero.glb"},
      {"/home/dev/game/assets/models/hero.glb", "models/hero.glb"},
      {"C:\\game\\assets\\sky\\day.ktx2", "sky/day.ktx2"},
      {"/a/assets/old/assets/x.png", "x.png"},  // the last occurrence wins
      {"assets/x.png", "assets/x.png"},         // no slash before it
      {"/a/assets", "/a/assets"},
      {"/a/assets/", ""},
      {"", ""},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(to_asset_relative(input), expected) << input;
}

}  // namespace
}  // namespace vorn::codegen
