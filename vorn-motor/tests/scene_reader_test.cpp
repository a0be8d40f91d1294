// Reading scene files into their records: defaults, the text form of every record, and failures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "vorn/motor/scene.hpp"

namespace vorn::motor {
namespace {

std::string read_fixture(const std::string& name) {
  // Binary mode keeps line endings as they are, so the reader gets the same bytes, and reports the
  // same lines and columns, on every platform.
  std::ifstream in(std::string(VORN_MOTOR_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened raises no error here; it yields empty or partial text, and that
  // surfaces later when the scene is parsed and its entity count is checked.
  text << in.rdbuf();
  return text.str();
}

// Parses text that a test expects to be valid. EXPECT rather than ASSERT lets the calling test
// keep running. On failure, the message gives the reader's line, column and message next to the
// offending text.
SavedScene parse_ok(std::string_view text) {
  auto scene = parse_scene(text);
  // The streamed message is evaluated only when the check fails, so error() is read only when the
  // result really holds an error.
  EXPECT_TRUE(scene.has_value()) << text << "\n-> line " << scene.error().line << ", column "
                                 << scene.error().column << ": " << scene.error().message;
  // A failed parse yields an empty default scene, so the checks that follow fail on their own
  // instead of reaching into a missing value.
  return scene.value_or(SavedScene{});
}

// The first entity of a scene written as (entities: [ENTITY]).
SavedEntity entity(std::string_view entity_text, std::string_view head = "") {
  // head goes in front of the scene text. The tests use it to put reader extensions such as
  // #![enable(implicit_some)] before the root record.
  const std::string text = std::string(head) + "(entities: [" + std::string(entity_text) + "])";
  SavedScene scene = parse_ok(text);
  EXPECT_EQ(scene.entities.size(), 1u) << text;
  // Guards front(), which must not be called on an empty vector. If the scene holds more than one
  // entity, the first is still returned after the size check has reported the mismatch.
  return scene.entities.empty() ? SavedEntity{} : scene.entities.front();
}

// ---------------------------------------------------------------- a scene using every record

class EveryRecordScene : public ::testing::Test {
 protected:
  // Each test gets a fresh parse of the fixture. The ASSERT stops the test before any lookup if
  // the fixture did not yield exactly 21 entities.
  void SetUp() override {
    scene = parse_ok(read_fixture("every_record.ron"));
    ASSERT_EQ(scene.entities.size(), 21u);
  }
  // Searches the entities in order and returns the first whose name matches.
  const SavedEntity& named(std::string_view name) const {
    for (const auto& e : scene.entities) {
      if (e.name == name) return e;
    }
    // Throwing makes a misspelled or missing name fail the test with that name, instead of
    // returning a reference to nothing.
    throw std::runtime_error("no entity " + std::string(name));
  }
  SavedScene scene;
};

// The expected camera starts default-constructed and sets only the fields the fixture writes.
// Equality on the whole record therefore shows that every camera field left out of the text took
// its per-field default.
TEST_F(EveryRecordScene, ReadsCameraWithFieldDefaults) {
  const SavedEntity& camera = named("Main Camera");
  EXPECT_EQ(camera.kind, EntityKind::Camera3d);
  EXPECT_EQ(camera.transform, (Transform{{0, 2, 8}, {0, 0, 0, 1}, {1, 1, 1}}));
  CameraSettings expected;
  expected.fov_degrees = 70.0f;
  expected.near = 0.05f;
  expected.far = 500.0f;
  expected.clear_mode = clear_mode::Color{{0.2f, 0.3f, 0.4f, 1.0f}};
  expected.priority = -1;
  expected.skybox_path = "sky/day.ktx2";
  expected.fog_enabled = true;
  expected.fog_color = {0.7f, 0.7f, 0.8f, 1.0f};
  EXPECT_EQ(camera.camera, expected);
  // tonemapping and dof_aperture_f_stops are not set in expected, so the equality above already
  // makes them defaults. These two checks pin those defaults to literal values.
  EXPECT_EQ(camera.camera->tonemapping, "BlenderFilmic");
  EXPECT_EQ(camera.camera->dof_aperture_f_stops, 5.6f);
  // CameraFollow is compared positionally, so its last field must read as an empty string.
  EXPECT_EQ(camera.camera_follow, (CameraFollow{{0, 3, -6}, 5.0f, true, 0.5f, ""}));
  // Backdrop and Overlay use the two unit variants of the clear mode, which carry no colour.
  EXPECT_EQ(named("Backdrop").camera->clear_mode, CameraClearMode{clear_mode::Skybox{}});
  EXPECT_EQ(named("Overlay").camera->clear_mode, CameraClearMode{clear_mode::None{}});
}

TEST_F(EveryRecordScene, ReadsLightsAndAudio) {
  EXPECT_EQ(named("Sun").light, (LightData{{1, 0.95f, 0.9f, 1}, 10000, true, 20, 0, true, 0.7853982f, 0.5235988f}));
  EXPECT_EQ(named("Sun").parent_index, 0u);
  EXPECT_EQ(named("Lamp").light->range, 12.0f);
  EXPECT_EQ(named("Spot").light->outer_angle, 0.6f);
  EXPECT_EQ(named("Spot").light->inner_angle, 0.4f);
  EXPECT_EQ(named("Music").audio, (AudioData{0.8f, 50.0f, "audio/theme.ogg", true, true}));
}

TEST_F(EveryRecordScene, ReadsPlayerWithControllerColliderAndAnimations) {
  const SavedEntity& player = named("Player");
  EXPECT_EQ(player.transform->rotation, (Quat{0, 0.7071068f, 0, 0.7071068f}));
  EXPECT_EQ(player.mesh_path, "models/hero.glb");
  EXPECT_EQ(player.mesh_asset_id, "asset-42");
  PlayerController controller;
  controller.mode = "ThirdPerson";
  controller.speed = 5.0f;
  controller.sprint_speed = 9.0f;
  controller.jump_height = 1.2f;
  controller.key_jump = "KeyJ";
  controller.anim_walk = "Walk";
  EXPECT_EQ(player.player_controller, controller);
  EXPECT_EQ(player.player_controller->key_forward, "KeyW");
  EXPECT_EQ(player.player_controller->wall_probe_dist, 0.45f);
  // The outer parentheses keep the commas of the braced initializer from being taken as separate
  // EXPECT_EQ macro arguments. The extra parentheses around other braced values in this file serve
  // the same purpose.
  EXPECT_EQ(player.collider, (ColliderConfig{collider::Capsule{0.5f, 0.3f}, PhysicsBodyType::Kinematic, false, 1,
                                             0xFFFFFFFFu, "rubber"}));
  ASSERT_EQ(player.animations.size(), 1u);
  const AnimationClipData& clip = player.animations[0];
  EXPECT_EQ(clip.name, "Bob");
  EXPECT_TRUE(clip.looping);
  ASSERT_EQ(clip.keyframes.size(), 2u);
  // The first keyframe writes only its three-number part and leaves both later parts at nullopt.
  // The second keyframe sets them, so optional keyframe parts are present only when written.
  EXPECT_EQ(clip.keyframes[0], (AnimationKeyframe{0.0f, std::array{0.0f, 0.0f, 0.0f}, std::nullopt, std::nullopt}));
  EXPECT_EQ(clip.keyframes[1].rotation, (std::array{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(clip.keyframes[1].scale, (std::array{1.0f, 1.1f, 1.0f}));
  EXPECT_EQ(player.gltf_animations, (std::vector<GltfAnimation>{{"Run", 3, true, true, 1.5f}}));
  EXPECT_EQ(player.tags, (std::vector<std::string>{"player", "hero"}));
}

TEST_F(EveryRecordScene, ReadsMeshMaterialAndColliderShapes) {
  const SavedEntity& crate = named("Crate");
  // Only kind, colour and texture are given. The four trailing empty braces are the remaining
  // MeshPrimitiveData fields at their empty values.
  EXPECT_EQ(crate.mesh_primitive, (MeshPrimitiveData{"Cube", {0.8f, 0.5f, 0.2f, 1}, "textures/crate.png", {}, {}, {}, {}}));
  EXPECT_EQ(crate.material, (MaterialData{0, 0.9f, {1, 1, 1, 1}, {0, 0, 0, 1}, 0, "Opaque", 0.5f, std::nullopt, {2, 2},
                                          {0, 0}, false}));
  // Together with the player's Capsule, this line and those below cover six collider shape
  // variants: Cuboid, ConvexHull, TriMesh, Sphere and Cylinder.
  EXPECT_EQ(crate.collider->shape, ColliderShape{(collider::Cuboid{0.5f, 0.5f, 0.5f})});
  EXPECT_EQ(crate.collider->body_type, PhysicsBodyType::Dynamic);
  EXPECT_EQ(crate.prefab_source, "prefabs/crate.ron");
  EXPECT_TRUE(crate.hidden);
  EXPECT_EQ(named("Rock").collider->shape, ColliderShape{collider::ConvexHull{"models/rock.glb"}});
  EXPECT_EQ(named("Level").collider->shape, ColliderShape{collider::TriMesh{"models/level.glb"}});
  EXPECT_TRUE(named("Level").is_collider_node);
  EXPECT_EQ(named("Coin").collider->shape, ColliderShape{collider::Sphere{0.25f}});
  EXPECT_TRUE(named("Coin").collider->is_sensor);
  EXPECT_EQ(named("Pillar").collider->shape, ColliderShape{(collider::Cylinder{2.0f, 0.5f})});
}

TEST_F(EveryRecordScene, ReadsFeatureRecords) {
  EXPECT_EQ(named("Sea").ocean, (OceanData{0.6f, {4, 4}, {0, 0.1f, 0.3f, 1}, {0, 0.5f, 0.6f, 1}, 0.3f}));
  HudData hud;
  hud.hud_kind = HudKind::ProgressBar;
  hud.anchor = HudAnchor::BottomCenter;
  hud.bind_value = "health";
  hud.bind_max = "max_health";
  hud.columns = 3;
  // As with the camera, a default HudData with five fields set must equal the record read from the
  // fixture, so every other hud field is at its default.
  EXPECT_EQ(named("Score").hud, hud);
  EXPECT_EQ(named("Door").trigger, (TriggerData{TriggerShape::Sphere, {2, 2, 2}, "open_door", "", {0.2f, 1, 0.4f, 0.8f}}));
  EXPECT_EQ(named("Patrol").path, (PathData{{{0, 0, 0}, {5, 0, 0}, {5, 0, 5}}, true, 3.0f}));
  ParticleData fire;
  fire.rate = 50.0f;
  fire.spread = 15.0f;
  EXPECT_EQ(named("Fire").particle, fire);
  EXPECT_EQ(named("Guard").navigation, (NavigationData{2.5f, 1.0f, "Player", true}));
  // Guard carries a navigation record yet its kind is Empty. The kind is read from its own field
  // and is not derived from the records an entity holds.
  EXPECT_EQ(named("Guard").kind, EntityKind::Empty);
  EXPECT_EQ(named("Ground").terrain, (TerrainData{"terrain/height.png", 200, 200, 20, 128, std::nullopt, 8}));
  EXPECT_EQ(named("Statue").splat, (GaussianSplatData{"splats/statue.ply", 1.0f}));
}

TEST_F(EveryRecordScene, ReadsSceneLevelRecords) {
  // Scene-level records sit in the root record beside the entity list, not on any entity.
  EXPECT_EQ(scene.ambient_light, (AmbientLightData{{1, 1, 1, 1}, 300.0f}));
  EXPECT_EQ(scene.editor_camera, (EditorCameraData{0.5f, -0.3f, 12.0f, {0, 1, 0}}));
  EXPECT_EQ(scene.game_states, (GameStatesConfig{{"Menu", "Playing", "Paused"}, "Menu"}));
  EXPECT_TRUE(scene.save_load_enabled);
}

// ---------------------------------------------------------------- defaults and edge cases

TEST(SceneDefaults, EmptySceneHasNothingOptional) {
  // The entity list may be empty, but it must be present: the failure table shows "()" rejected
  // for its missing entities.
  const SavedScene scene = parse_ok("(entities: [])");
  EXPECT_TRUE(scene.entities.empty());
  EXPECT_FALSE(scene.ambient_light);
  EXPECT_FALSE(scene.editor_camera);
  EXPECT_FALSE(scene.game_states);
  EXPECT_FALSE(scene.save_load_enabled);
}

// An entity written as "()" must equal SavedEntity{} in full. So every entity field may be left
// out, and each then reads to the value default construction gives.
TEST(SceneDefaults, EmptyEntityIsAnEmptyKindWithEveryPartAbsent) {
  const SavedEntity e = entity("()");
  EXPECT_EQ(e.kind, EntityKind::Empty);
  EXPECT_FALSE(e.hidden);
  EXPECT_FALSE(e.is_collider_node);
  EXPECT_EQ(e, SavedEntity{});
  EXPECT_FALSE(e.name || e.transform || e.parent_index || e.camera || e.collider || e.hud || e.splat);
  EXPECT_TRUE(e.tags.empty() && e.animations.empty() && e.gltf_animations.empty());
}

// Some(()) reads a hud record with no fields written, so every value checked below is a per-field
// default. UnknownFieldsAreSkippedAtAnyDepth relies on these defaults equalling HudData{}.
TEST(SceneDefaults, EmptyHudIsAWhiteScoreLabelTopLeft) {
  const HudData hud = *entity("(hud: Some(()))").hud;
  EXPECT_EQ(hud.hud_kind, HudKind::Label);
  EXPECT_EQ(hud.anchor, HudAnchor::TopLeft);
  EXPECT_EQ(hud.offset, (std::array{10.0f, 10.0f}));
  EXPECT_EQ(hud.size, (std::array{200.0f, 40.0f}));
  EXPECT_EQ(hud.text, "Score: {score}");
  EXPECT_EQ(hud.font_size, 24.0f);
  EXPECT_EQ(hud.color, (std::array{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(hud.bar_color, (std::array{0.2f, 0.8f, 0.2f, 1.0f}));
  EXPECT_EQ(hud.background_color, (std::array{0.1f, 0.1f, 0.1f, 0.8f}));
  EXPECT_EQ(hud.max_value, 100.0f);
  EXPECT_EQ(hud.columns, 5u);
  EXPECT_EQ(hud.rows, 1u);
  EXPECT_FALSE(hud.font_path || hud.image_path || hud.icon_path);
}

TEST(SceneDefaults, EmptyTriggerIsAUnitBox) {
  // The hooks read as empty strings, as the comparisons with "" require, while size and colour get
  // non-zero defaults.
  const TriggerData trigger = *entity("(trigger: Some(()))").trigger;
  EXPECT_EQ(trigger.shape, TriggerShape::Box);
  EXPECT_EQ(trigger.size, (std::array{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(trigger.on_enter_hook, "");
  EXPECT_EQ(trigger.on_exit_hook, "");
  EXPECT_EQ(trigger.preview_color, (std::array{0.2f, 1.0f, 0.4f, 0.8f}));
}

// Two records on one entity each take their own defaults. The splat's first field stays nullopt,
// while its second defaults to 1.0.
TEST(SceneDefaults, EmptyParticleAndSplatTakeFieldDefaults) {
  const SavedEntity e = entity("(particle: Some(()), splat: Some(()))");
  EXPECT_EQ(e.particle, (ParticleData{20, 1.5f, 3, 30, {1, 0.6f, 0.1f, 1}, {1, 0.1f, 0, 0}, 0.15f, 0, 0}));
  EXPECT_EQ(e.splat, (GaussianSplatData{std::nullopt, 1.0f}));
}

// The final check writes five fields, including integer literals such as 60 and 1000 for float
// fields. It reads back equal to this whole-record default.
TEST(SceneDefaults, WholeCameraSettingsDefault) {
  const CameraSettings camera = default_camera_settings();
  EXPECT_EQ(camera.fov_degrees, 60.0f);
  EXPECT_EQ(camera.near, 0.1f);
  EXPECT_EQ(camera.far, 1000.0f);
  EXPECT_EQ(camera.clear_mode, CameraClearMode{(clear_mode::Color{{0.1f, 0.1f, 0.1f, 1.0f}})});
  EXPECT_EQ(camera.priority, 0);
  EXPECT_FALSE(camera.skybox_path);
  EXPECT_EQ(camera.skybox_brightness, 1000.0f);
  EXPECT_EQ(camera.fog_color, (std::array{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(camera.fog_falloff, "Exponential");
  EXPECT_EQ(camera.fog_density, 0.05f);
  EXPECT_EQ(camera.fog_end, 100.0f);
  EXPECT_EQ(camera.dof_focus_distance, 10.0f);
  // A camera written with only its required fields equals the whole-record default.
  EXPECT_EQ(entity("(camera: Some((fov_degrees: 60, near: 0.1, far: 1000, clear_mode: Color((0.1, 0.1, 0.1, 1.0)), "
                   "priority: 0)))")
                .camera,
            camera);
}

// A type name before a record is accepted when it matches the expected record, and it may be left
// out. The failure table covers names that differ, such as Transfrom, or Quat where a Vec3 is
// expected.
TEST(SceneText, TypeNamesAreOptionalButMustMatch) {
  const Transform expected{{1, 2, 3}, {0, 0, 0, 1}, {1, 1, 1}};
  const char* with_names =
      "(transform: Some(Transform(position: Vec3(x: 1, y: 2, z: 3), rotation: Quat(x: 0, y: 0, z: 0, w: 1), "
      "scale: Vec3(x: 1, y: 1, z: 1))))";
  const char* without_names =
      "(transform: Some((position: (x: 1, y: 2, z: 3), rotation: (x: 0, y: 0, z: 0, w: 1), scale: (x: 1, y: 1, z: 1))))";
  EXPECT_EQ(entity(with_names).transform, expected);
  EXPECT_EQ(entity(without_names).transform, expected);
  // The root record and the entity record may carry their names too.
  EXPECT_EQ(parse_ok("SavedScene(entities: [SavedEntity()])").entities.size(), 1u);
  // A block comment may sit between a type name and its opening parenthesis.
  EXPECT_EQ(parse_ok("SavedScene /* name */ (entities: [])"), SavedScene{});
}

// Trailing commas after fields and list elements are accepted, and r#entities is read as the field
// entities. A line comment may end the text, running to its final newline.
TEST(SceneText, CommentsAndWhiteSpaceMayStandBetweenAllTokens) {
  const SavedScene scene = parse_ok(
      "/* head */ SavedScene /* a */ ( // b\n r#entities /* c */ : /* d */ [ /* e */ ( kind /* f */ : Hud , "
      "name : Some /* g */ ( /* h */ \"x\" /* i */ ) , ) , ] , save_load_enabled : /* j */ true , ) // tail\n");
  ASSERT_EQ(scene.entities.size(), 1u);
  EXPECT_EQ(scene.entities[0].kind, EntityKind::Hud);
  EXPECT_EQ(scene.entities[0].name, "x");
  EXPECT_TRUE(scene.save_load_enabled);
}

// Unknown fields are skipped whatever their values hold: nested tuples, lists, maps, character and
// raw string literals, enum variants with arguments, and floats with exponents. Skipping also
// works inside known records, as w_from_the_future, pivot, segments and friction show.
TEST(SceneText, UnknownFieldsAreSkippedAtAnyDepth) {
  const SavedEntity e = entity(R"((
      future_field: (a: [1, 2, {"k": Some(Thing(x: 'c', y: r#"raw"#))}], b: Variant(1, -2.5e3)),
      name: Some("kept"),
      transform: Some((
          position: (x: 1, y: 2, z: 3, w_from_the_future: [[[]]]),
          rotation: (x: 0, y: 0, z: 0, w: 1),
          scale: (x: 1, y: 1, z: 1),
          pivot: None,
      )),
      collider: Some((shape: Sphere(radius: 2, segments: 16), body_type: Static, is_sensor: false, memberships: 1,
                      filters: 1, friction: 0.5)),
      hud: Some((glow: true)),
  ))");
  EXPECT_EQ(e.name, "kept");
  EXPECT_EQ(e.transform->position, (Vec3{1, 2, 3}));
  EXPECT_EQ(e.collider->shape, ColliderShape{collider::Sphere{2}});
  // This hud holds only the unknown glow field, so it reads to the all-default HudData.
  EXPECT_EQ(e.hud, HudData{});
  // Unknown fields on the root record are skipped as well, both before and after entities.
  EXPECT_EQ(parse_ok("(version: 3, entities: [], extra: \"x\")"), SavedScene{});
}

// With implicit_some enabled, optional fields may be written without Some. A string, a named
// record, an integer and an empty record each become present values.
TEST(SceneText, ImplicitSomeExtensionAllowsBareOptionalValues) {
  const char* bare = "(name: \"Bare\", transform: Transform(position: (x: 1, y: 0, z: 0), rotation: (x: 0, y: 0, z: 0, w: 1), "
                     "scale: (x: 1, y: 1, z: 1)), parent_index: 3, splat: ())";
  // The extension attribute must precede the root record, so it is passed as head, not as part of
  // the entity text.
  const SavedEntity e = entity(bare, "#![enable(implicit_some)]\n");
  EXPECT_EQ(e.name, "Bare");
  EXPECT_EQ(e.transform->position, (Vec3{1, 0, 0}));
  EXPECT_EQ(e.parent_index, 3u);
  EXPECT_EQ(e.splat, GaussianSplatData{});
  // Explicit forms keep working with the extension on.
  EXPECT_EQ(entity("(name: Some(\"x\"), mesh_path: None)", "#![enable(implicit_some)]").name, "x");
}

// The declared field type decides how a literal is read. An integer literal goes into a float
// field, binary and octal literals into u32 fields, and a literal with underscores into
// parent_index.
TEST(SceneText, NumbersFollowTheFieldType) {
  EXPECT_EQ(entity("(particle: Some((spread: 30)))").particle->spread, 30.0f);
  // 0b11 reads as 3 for rows, and columns gets 0o10, which is 8.
  EXPECT_EQ(entity("(hud: Some((rows: 0b11, columns: 0o10)))").hud->rows, 3u);
  // The largest 64-bit unsigned value is read in full, so parent_index keeps all 64 bits.
  EXPECT_EQ(entity("(parent_index: Some(18_446_744_073_709_551_615))").parent_index, 18446744073709551615u);
  // 1e2 is 100, .5 has no leading zero, inf is accepted for far, and -0x10 gives priority -16.
  // Here clear_mode: None is the unit variant of CameraClearMode, not an absent optional.
  EXPECT_EQ(entity("(camera: Some((fov_degrees: 1e2, near: .5, far: inf, clear_mode: None, priority: -0x10)))")
                .camera->priority,
            -16);
}

TEST(SceneText, UnwrapVariantNewtypesDropsTheInnerParentheses) {
  // With unwrap_variant_newtypes, Color takes its four numbers directly instead of a nested tuple.
  // Without the extension, the same form fails with "expected `(` to start a tuple", as in the
  // failure table.
  const char* camera = "(camera: Some((fov_degrees: 60, near: 0.1, far: 10, clear_mode: Color(1, 0, 0, 1), priority: 0)))";
  EXPECT_EQ(entity(camera, "#![enable(unwrap_variant_newtypes)]").camera->clear_mode,
            CameraClearMode{(clear_mode::Color{{1, 0, 0, 1}})});
}

// ---------------------------------------------------------------- failures

struct SceneFailure {
  // Labels the case in failure output, since all cases run inside one test.
  const char* what;
  std::string_view text;
  // Lines and columns count from 1.
  std::size_t line;
  std::size_t column;
  // Only has to appear somewhere in the reader's message, so a case can check just the distinctive
  // part.
  std::string_view message;
};

// Worked example: in "(entities: []) x" the closing parenthesis is character 14 and a space is 15,
// so the error points at x, column 16. A repeated field is reported at its second name, column 16
// in "(entities: [], entities: [])". A missing field is reported at the closing parenthesis of its
// record, column 2 for "()". Columns count characters, not bytes: the two-byte ü takes one column,
// putting y at 33.
const SceneFailure failures[] = {
    {"text after the root value", "(entities: []) x", 1, 16, "expected end of text after the value, found `x`"},
    {"second root value", "(entities: [])\n(entities: [])", 2, 1, "expected end of text after the value"},
    {"wrong root type name", "Scene(entities: [])", 1, 1, "expected `SavedScene`, found type name `Scene`"},
    {"wrong nested type name",
     "(entities: [(transform: Some(Transfrom(position: (x: 0, y: 0, z: 0))))])", 1, 30,
     "expected `Transform`, found type name `Transfrom`"},
    {"type name of another record", "(entities: [(transform: Some((position: Quat(x: 0, y: 0, z: 0, w: 1))))])", 1,
     41, "expected `Vec3`, found type name `Quat`"},
    {"missing entities", "()", 1, 2, "missing field `entities` in `SavedScene`"},
    {"missing required light field", "(entities: [(light: Some((color: (1, 1, 1, 1), shadows: true)))])", 1, 61,
     "missing field `intensity` in `LightData`"},
    {"missing camera priority",
     "(entities: [(camera: Some((fov_degrees: 60, near: 0.1, far: 10, clear_mode: Skybox)))])", 1, 83,
     "missing field `priority` in `CameraSettings`"},
    {"missing field of a variant",
     "(entities: [(collider: Some((shape: Capsule(radius: 1), body_type: Static, is_sensor: false, memberships: 1, "
     "filters: 1)))])",
     1, 54, "missing field `half_length` in `Capsule`"},
    {"duplicate field", "(entities: [], entities: [])", 1, 16, "duplicate field `entities`"},
    {"duplicate entity field", "(entities: [(hidden: true, name: None, hidden: false)])", 1, 40,
     "duplicate field `hidden`"},
    {"unknown kind", "(entities: [(kind: Robot)])", 1, 20,
     "unknown variant `Robot` of `EntityKind`, expected one of `Empty`, `Camera3d`"},
    {"unknown collider shape",
     "(entities: [(collider: Some((shape: Cone(radius: 1), body_type: Static, is_sensor: false, memberships: 1, "
     "filters: 1)))])",
     1, 37, "unknown variant `Cone` of `ColliderShape`"},
    {"unknown body type", "(entities: [(collider: Some((shape: Sphere(radius: 1), body_type: Floating)))])", 1, 67,
     "unknown variant `Floating` of `PhysicsBodyType`"},
    {"unknown clear mode", "(entities: [(camera: Some((clear_mode: Gradient)))])", 1, 40,
     "unknown variant `Gradient` of `CameraClearMode`"},
    {"unit variant with parentheses", "(entities: [(kind: Empty())])", 1, 25, "expected `,` or `)`, found `(`"},
    {"clear colour without its tuple", "(entities: [(camera: Some((clear_mode: Color(0.1, 0.1, 0.1, 1.0))))])", 1,
     46, "expected `(` to start a tuple"},
    {"fixed array too short", "(entities: [(trigger: Some((size: (1, 2))))])", 1, 40,
     "expected a tuple of 3 numbers, found 2"},
    {"fixed array too long", "(entities: [(trigger: Some((size: (1, 2, 3, 4))))])", 1, 45,
     "too many elements: expected a tuple of 3"},
    {"fixed array as a list", "(entities: [(trigger: Some((size: [1, 2, 3])))])", 1, 35,
     "expected `(` to start a tuple, found `[`"},
    {"negative rows", "(entities: [(hud: Some((rows: -1)))])", 1, 31, "integer `-1` is out of range for u32"},
    {"mask above u32", "(entities: [(hud: Some((columns: 0x1_0000_0000)))])", 1, 34, "out of range for u32"},
    {"priority above i32",
     "(entities: [(camera: Some((fov_degrees: 60, near: 0.1, far: 10, clear_mode: None, priority: 2147483648)))])", 1,
     93, "out of range for i32"},
    {"float in an integer field", "(entities: [(hud: Some((rows: 1.5)))])", 1, 31, "found a floating-point number"},
    {"f32 overflow", "(entities: [(particle: Some((rate: 1e39)))])", 1, 36, "out of range for f32"},
    {"missing colon", "(entities [])", 1, 11, "expected `:` after field name `entities`, found `[`"},
    {"unclosed record", "(entities: []", 1, 14, "expected `,` or `)`, found end of text"},
    {"unclosed list", "(entities: [()", 1, 15, "expected `,` or `]`, found end of text"},
    {"unclosed string", "(entities: [(name: Some(\"abc)])", 1, 32, "unterminated string (opened at line 1, column 25)"},
    {"bare optional value", "(entities: [(transform: (position: (x: 0, y: 0, z: 0)))])", 1, 25,
     "expected `None` or `Some(...)`, found `(`"},
    {"bare optional string", "(entities: [(name: \"x\")])", 1, 20, "expected `None` or `Some(...)`, found `\"`"},
    {"trailing comma in Some", "(entities: [(name: Some(\"x\",))])", 1, 28, "expected `)` to close `Some`, found `,`"},
    {"Some without parentheses", "(entities: [(name: Some \"x\")])", 1, 25, "expected `(` after `Some`"},
    {"string for a number", "(entities: [(particle: Some((rate: \"fast\")))])", 1, 36,
     "expected a number of type `f32`, found `\"`"},
    {"number for a string", "(entities: [(tags: [1])])", 1, 21, "expected a string, found `1`"},
    {"boolean spelled wrong", "(entities: [(hidden: True)])", 1, 22, "expected `true` or `false`, found `True`"},
    {"list for a record", "(entities: [[]])", 1, 13, "expected `(` to start the fields of `SavedEntity`, found `[`"},
    {"entities not a list", "(entities: ())", 1, 12, "expected `[` to start a list, found `(`"},
    {"invalid UTF-8 in a string", "(entities: [(name: Some(\"caf\xc3\"))])", 1, 29, "invalid UTF-8"},
    {"invalid UTF-8 between tokens", "(entities: [\xfe])", 1, 13, "invalid UTF-8"},
    {"position on a later line", "(\n  entities: [\n    (kind: Robot),\n  ],\n)", 3, 12, "unknown variant `Robot`"},
    {"column counts characters", "// ééé\n(entities: [(name: Some(\"ü\"), x y)])", 2, 33,
     "expected `:` after field name `x`"},
    {"explicit struct names", "#![enable(explicit_struct_names)] (entities: [])", 1, 35, "expected type name `SavedScene`"},
};

// Every case must be refused, and its line, column and message are all checked.
TEST(SceneFailures, StopWithThePositionAndAMessage) {
  for (const auto& f : failures) {
    const auto result = parse_scene(f.text);
    // ASSERT ends the loop at the first case the reader accepts, before error() could be read from
    // a value.
    ASSERT_FALSE(result.has_value()) << f.what;
    EXPECT_EQ(result.error().line, f.line) << f.what << ": " << result.error().message;
    EXPECT_EQ(result.error().column, f.column) << f.what << ": " << result.error().message;
    EXPECT_NE(result.error().message.find(f.message), std::string::npos) << f.what << ": " << result.error().message;
  }
}

// The depth limit holds even while an unknown field's value is being skipped, not only inside
// known records.
TEST(SceneFailures, NestingBeyondTheLimitIsRefusedInsideUnknownFields) {
  // Builds levels opening brackets followed by as many closing ones. The prefix "(entities: [(x: "
  // is 16 characters, so the first bracket sits at column 17.
  auto with_unknown_nesting = [](std::size_t levels) {
    // The scene's own parentheses, the entity list and the entity are three levels.
    return "(entities: [(x: " + std::string(levels, '[') + std::string(levels, ']') + ")])";
  };
  // max_depth - 3 brackets plus the three outer levels reach exactly max_depth, which is still
  // accepted.
  EXPECT_TRUE(parse_scene(with_unknown_nesting(RonReader::max_depth - 3)).has_value());
  // One more bracket makes max_depth + 1 levels.
  const auto result = parse_scene(with_unknown_nesting(RonReader::max_depth - 2));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message, "nesting deeper than 128 levels");
  // Bracket k sits at column 16 + k and brings the depth to 3 + k. The first level past the limit
  // comes at k = max_depth - 2, and the error points at that bracket. For a limit of 128, that is
  // bracket 126 at column 142.
  EXPECT_EQ(result.error().column, 16 + RonReader::max_depth - 2);
}

}  // namespace
}  // namespace vorn::motor
