/*
 * Builds a deterministic synthetic scene for the benchmarks. One Numbers generator with a fixed
 * seed is passed through every helper, and each call to next advances it, so the sequence of calls
 * decides every value: adding, removing or reordering a call changes all values after it.
 * generate_scene sets each entity's name, transform, parent, mesh and kind from its index.
 * add_kind_data then fills the record that matches the kind, and add_gameplay_data adds colliders,
 * materials, animations, a controller and navigation on indices divisible by 3, 5, 4, 7 and 11.
 * Scene-wide settings are set after the loop.
 */
#include "scene_generator.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace vorn::bench {

namespace {

using namespace motor;

// Small deterministic generator: the same scene on every run.
class Numbers {
 public:
  float next(float low, float high) {
    // A 64-bit linear congruential step; the multiplication and addition wrap modulo 2^64, as
    // unsigned arithmetic does.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 24 bits divided by 2^24 give a unit in [0, 1) that a float holds exactly.
    const auto unit = static_cast<float>(state_ >> 40) / static_cast<float>(1ULL << 24);
    return low + (high - low) * unit;
  }
  std::array<float, 4> colour() { return {next(0, 1), next(0, 1), next(0, 1), 1.0f}; }
  std::array<float, 3> point() { return {next(-50, 50), next(0, 10), next(-50, 50)}; }

 private:
  std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

ColliderShape collider_shape(std::size_t i, Numbers& n) {
  switch (i % 6) {
    // Called with i / 3 for every third entity, so consecutive calls walk all six shapes: entity 0
    // gets a cuboid, entity 3 a sphere, entity 15 a trimesh.
    case 0: return collider::Cuboid{n.next(0.1f, 2), n.next(0.1f, 2), n.next(0.1f, 2)};
    case 1: return collider::Sphere{n.next(0.1f, 2)};
    case 2: return collider::Capsule{n.next(0.1f, 2), n.next(0.1f, 1)};
    case 3: return collider::Cylinder{n.next(0.1f, 2), n.next(0.1f, 1)};
    case 4: return collider::ConvexHull{"models/rock_" + std::to_string(i % 17) + ".glb"};
    default: return collider::TriMesh{"models/level_" + std::to_string(i % 5) + ".glb"};
  }
}

void add_kind_data(SavedEntity& e, std::size_t i, Numbers& n) {
  // Only the kinds listed get extra data; every other kind keeps just what generate_scene set.
  switch (e.kind) {
    case EntityKind::Camera3d: {
      CameraSettings camera;
      camera.fov_degrees = n.next(40, 90);
      // The colour is drawn only on the Color branch, so i % 3 decides whether three generator
      // calls happen here.
      camera.clear_mode = i % 3 == 0 ? CameraClearMode{clear_mode::Skybox{}} : CameraClearMode{clear_mode::Color{n.colour()}};
      camera.skybox_path = "sky/day.ktx2";
      // i % 4 − 1 gives priorities −1, 0, 1 and 2.
      camera.priority = static_cast<std::int32_t>(i % 4) - 1;
      e.camera = camera;
      e.camera_follow = CameraFollow{n.point(), n.next(1, 10), true, 0.5f, "Player"};
      break;
    }
    case EntityKind::DirectionalLight:
    case EntityKind::PointLight:
    case EntityKind::SpotLight:
      e.light = LightData{n.colour(), n.next(100, 10000), i % 2 == 0, n.next(5, 50), 0, false, 0.7853982f, 0.5235988f};
      break;
    case EntityKind::AudioSource:
      e.audio = AudioData{n.next(0, 1), 50.0f, "audio/clip_" + std::to_string(i % 9) + ".ogg", true, false};
      break;
    case EntityKind::Ocean:
      e.ocean = OceanData{n.next(0, 2), {4, 4}, n.colour(), n.colour(), n.next(0, 1)};
      break;
    case EntityKind::Hud: {
      HudData hud;
      hud.hud_kind = static_cast<HudKind>(i % 4);
      hud.anchor = static_cast<HudAnchor>(i % 7);
      hud.text = "Coins: {coins}";
      hud.bind_value = "coins";
      e.hud = hud;
      break;
    }
    case EntityKind::Trigger:
      e.trigger = TriggerData{static_cast<TriggerShape>(i % 3), n.point(), "on_enter", "on_exit", n.colour()};
      break;
    case EntityKind::Path:
      e.path = PathData{{n.point(), n.point(), n.point(), n.point()}, i % 2 == 0, n.next(1, 5)};
      break;
    case EntityKind::Particle:
      e.particle = ParticleData{n.next(5, 100), n.next(0.5f, 3), 3, 30, n.colour(), n.colour(), 0.15f, 0, -9.8f};
      break;
    case EntityKind::Terrain:
      e.terrain = TerrainData{"terrain/height.png", 200, 200, n.next(5, 40), 128, "terrain/grass.png", 8};
      break;
    case EntityKind::GaussianSplat:
      e.splat = GaussianSplatData{"splats/object_" + std::to_string(i % 11) + ".ply", n.next(0.5f, 2)};
      break;
    default:
      break;
  }
}

void add_gameplay_data(SavedEntity& e, std::size_t i, Numbers& n) {
  if (i % 3 == 0) {
    e.collider = ColliderConfig{collider_shape(i / 3, n), static_cast<PhysicsBodyType>(i % 3), i % 2 == 0, 1u << (i % 8),
                                0xFFFFu, std::nullopt};
    // Inside the i % 3 branch, so only indices divisible by 12 get the rubber material name.
    if (i % 4 == 0) e.collider->material_name = "rubber";
  }
  if (i % 5 == 0) {
    e.mesh_primitive = MeshPrimitiveData{"Cube", n.colour(), "textures/crate.png", {}, {}, {}, {}};
    e.material = MaterialData{n.next(0, 1), n.next(0, 1), n.colour(), n.colour(), 0, "Opaque", 0.5f, {}, {2, 2}, {0, 0}, true};
  }
  if (i % 4 == 0) {
    AnimationClipData clip{"Bob", 2.0f, {}, true};
    // Three keyframes at times 0, 1 and 2, each with its own drawn point and colour.
    for (int k = 0; k < 3; ++k) {
      clip.keyframes.push_back({static_cast<float>(k), n.point(), n.colour(), std::array{1.0f, 1.0f, 1.0f}});
    }
    e.animations.push_back(clip);
    e.gltf_animations.push_back({"Run", i % 7, true, true, n.next(0.5f, 2)});
  }
  if (i % 7 == 0) {
    PlayerController controller;
    controller.mode = "ThirdPerson";
    controller.speed = n.next(2, 6);
    controller.sprint_speed = n.next(6, 12);
    controller.jump_height = n.next(0.5f, 2);
    controller.anim_walk = "Walk";
    e.player_controller = controller;
  }
  if (i % 11 == 0) e.navigation = NavigationData{n.next(1, 4), 1.0f, "Player", true};
}

}  // namespace

motor::SavedScene generate_scene(std::size_t entity_count) {
  Numbers n;
  SavedScene scene;
  scene.entities.reserve(entity_count);
  for (std::size_t i = 0; i < entity_count; ++i) {
    SavedEntity& e = scene.entities.emplace_back();
    e.name = "Entity " + std::to_string(i);
    e.transform = Transform{{n.next(-100, 100), n.next(0, 20), n.next(-100, 100)},
                            {0, n.next(-1, 1), 0, n.next(-1, 1)},
                            {1, 1, 1}};
    // Each even index above 0 hangs under i / 2 (2 under 1, 4 under 2), always an earlier entity;
    // index 0 and odd indices have no parent.
    if (i > 0 && i % 2 == 0) e.parent_index = i / 2;
    // Odd indices get a model path cycling over 23 names and an asset id unique to the index.
    if (i % 2) {
      e.mesh_path = "models/prop_" + std::to_string(i % 23) + ".glb";
      e.mesh_asset_id = "asset-" + std::to_string(i);
    }
    // The kind cycles by i % 13, so index 13 takes the same kind as index 0.
    e.kind = static_cast<EntityKind>(i % 13);
    // Every nineteenth entity, index 0 included, is hidden.
    e.hidden = i % 19 == 0;
    e.tags = {"generated", i % 2 ? "odd" : "even"};
    add_kind_data(e, i, n);
    add_gameplay_data(e, i, n);
  }
  scene.ambient_light = AmbientLightData{{1, 1, 1, 1}, 300};
  scene.editor_camera = EditorCameraData{0.5f, -0.3f, 12, {0, 1, 0}};
  scene.game_states = GameStatesConfig{{"Menu", "Playing", "Paused"}, "Menu"};
  scene.save_load_enabled = true;
  return scene;
}

}  // namespace vorn::bench
