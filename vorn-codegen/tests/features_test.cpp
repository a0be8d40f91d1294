/*
 * Checks what detect_scene_features derives from a saved scene: the flags each kind of entity
 * raises, the lists of named records, the shader groups and the scene-wide settings. The small
 * helpers at the top each build one default entity, collider, controller or one-entity scene, so
 * that every case changes only the field it tests. A pointer to a bool member of SceneFeatures
 * names the flag each table row expects, so a single loop can check every row. The list and group
 * tests build one scene of many entities and check both which entries appear and their order.
 */
#include "vorn/codegen/features.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vorn::codegen {
namespace {

using motor::EntityKind;
using motor::SavedEntity;
using motor::SavedScene;

// An entity that is default in everything but its kind, for cases where the kind alone should
// raise a flag.
SavedEntity of_kind(EntityKind kind) {
  SavedEntity entity;
  entity.kind = kind;
  return entity;
}

motor::ColliderConfig box_collider() {
  motor::ColliderConfig collider;
  // A cube with half-extents of 0.5 on each axis, so 1 unit wide; only the collider's presence
  // matters here.
  collider.shape = motor::collider::Cuboid{0.5f, 0.5f, 0.5f};
  return collider;
}

SavedScene scene_of(SavedEntity entity) {
  SavedScene scene;
  scene.entities.push_back(std::move(entity));
  return scene;
}

// The mode is the string that decides physics: "Physics" raises needs_physics and "ThirdPerson"
// does not.
motor::PlayerController player(std::string mode) {
  motor::PlayerController controller;
  controller.mode = std::move(mode);
  return controller;
}

// One table row: a label printed when the row fails, the entity to detect, and the SceneFeatures
// flag that must come out true.
struct FlagCase {
  const char* what;
  SavedEntity entity;
  bool SceneFeatures::*flag;
};

// Each entity raises exactly its flags; an Empty entity raises none.
TEST(SceneFeatures, EachEntityRaisesItsFlags) {
  // Applies one change to a default entity, so that each row sets only the field it is about.
  auto with = [](auto change) {
    SavedEntity entity;
    change(entity);
    return entity;
  };
  // Trigger appears twice because one trigger raises two flags, needs_physics and has_triggers.
  const FlagCase cases[] = {
      {"collider", with([](SavedEntity& e) { e.collider = box_collider(); }), &SceneFeatures::needs_physics},
      {"physics player", with([](SavedEntity& e) { e.player_controller = player("Physics"); }),
       &SceneFeatures::needs_physics},
      {"trigger", of_kind(EntityKind::Trigger), &SceneFeatures::needs_physics},
      {"player", with([](SavedEntity& e) { e.player_controller = player("ThirdPerson"); }), &SceneFeatures::has_player},
      {"follower", with([](SavedEntity& e) { e.camera_follow = motor::CameraFollow{}; }), &SceneFeatures::has_player},
      {"gltf animation", with([](SavedEntity& e) { e.gltf_animations.push_back({"Run"}); }),
       &SceneFeatures::has_gltf_animations},
      {"ocean", of_kind(EntityKind::Ocean), &SceneFeatures::has_ocean},
      {"hud", of_kind(EntityKind::Hud), &SceneFeatures::has_hud},
      {"trigger", of_kind(EntityKind::Trigger), &SceneFeatures::has_triggers},
      {"path", of_kind(EntityKind::Path), &SceneFeatures::has_paths},
      {"particle", of_kind(EntityKind::Particle), &SceneFeatures::has_particles},
      {"navigation", with([](SavedEntity& e) { e.navigation = motor::NavigationData{}; }),
       &SceneFeatures::has_navigation},
      {"terrain", of_kind(EntityKind::Terrain), &SceneFeatures::has_terrain},
      {"splat", of_kind(EntityKind::GaussianSplat), &SceneFeatures::has_splats},
  };
  for (const auto& c : cases) {
    const auto features = detect_scene_features(scene_of(c.entity));
    // `.*` reads the flag that the row's member pointer selects from this result.
    EXPECT_TRUE(features.*c.flag) << c.what;
  }
  // Neither a non-physics player nor a plain entity needs physics.
  EXPECT_FALSE(detect_scene_features(scene_of(cases[3].entity)).needs_physics);
  // A default entity must give a value equal to a default SceneFeatures, so no flag is raised and
  // every list is empty.
  EXPECT_EQ(detect_scene_features(scene_of(SavedEntity{})), SceneFeatures{});
}

TEST(SceneFeatures, ListsUseNamesOrTheKindsDefaultNamesInSceneOrder) {
  SavedScene scene;
  // Each added entity gets its kind, an optional name and then the records that the fill function
  // sets.
  auto add = [&](EntityKind kind, std::optional<std::string> name, const std::function<void(SavedEntity&)>& fill) {
    SavedEntity entity = of_kind(kind);
    entity.name = std::move(name);
    fill(entity);
    scene.entities.push_back(entity);
  };
  add(EntityKind::Trigger, "Door", [](SavedEntity& e) { e.trigger = motor::TriggerData{}; });
  // Unnamed, so it is listed under the kind's default name, "Trigger".
  add(EntityKind::Trigger, std::nullopt, [](SavedEntity& e) { e.trigger = motor::TriggerData{}; });
  // A Trigger kind with no trigger record is not listed, which is why the trigger list holds only
  // two entries.
  add(EntityKind::Trigger, "No record", [](SavedEntity&) {});
  add(EntityKind::Path, std::nullopt, [](SavedEntity& e) { e.path = motor::PathData{}; });
  add(EntityKind::Particle, std::nullopt, [](SavedEntity& e) { e.particle = motor::ParticleData{}; });
  add(EntityKind::Terrain, std::nullopt, [](SavedEntity& e) { e.terrain = motor::TerrainData{}; });
  add(EntityKind::GaussianSplat, std::nullopt, [](SavedEntity& e) { e.splat = motor::GaussianSplatData{}; });
  // An Empty entity with navigation is listed under "Agent", the default name the navigator list
  // uses.
  add(EntityKind::Empty, std::nullopt, [](SavedEntity& e) { e.navigation = motor::NavigationData{}; });
  // A Path kind with only a navigation record counts as a navigator and not as a path, so paths
  // keeps just the unnamed entity; its speed of 2.0 travels with it.
  add(EntityKind::Path, "Guard", [](SavedEntity& e) { e.navigation = motor::NavigationData{};
    e.navigation->speed = 2.0f; });
  add(EntityKind::Hud, "Score", [](SavedEntity& e) { e.hud = motor::HudData{}; });
  // A Hud with no hud record is left out of hud_elements, yet has_hud still holds.
  add(EntityKind::Hud, "Bare", [](SavedEntity&) {});
  // A record on an entity of another kind is not listed.
  add(EntityKind::Empty, "Stray", [](SavedEntity& e) { e.trigger = motor::TriggerData{}; });

  const auto features = detect_scene_features(scene);
  ASSERT_EQ(features.triggers.size(), 2u);
  EXPECT_EQ(features.triggers[0].first, "Door");
  EXPECT_EQ(features.triggers[1].first, "Trigger");
  ASSERT_EQ(features.paths.size(), 1u);
  EXPECT_EQ(features.paths[0].first, "Path");
  ASSERT_EQ(features.particles.size(), 1u);
  EXPECT_EQ(features.particles[0].first, "Particle");
  ASSERT_EQ(features.terrains.size(), 1u);
  EXPECT_EQ(features.terrains[0].first, "Terrain");
  ASSERT_EQ(features.splats.size(), 1u);
  EXPECT_EQ(features.splats[0].first, "GaussianSplat");
  ASSERT_EQ(features.navigators.size(), 2u);
  EXPECT_EQ(features.navigators[0].first, "Agent");
  EXPECT_EQ(features.navigators[1].first, "Guard");
  EXPECT_EQ(features.navigators[1].second.speed, 2.0f);
  EXPECT_EQ(features.hud_elements.size(), 1u);
  EXPECT_TRUE(features.has_hud);
}

TEST(SceneFeatures, ShaderGroupsGatherNamedEntitiesByPathInByteOrder) {
  SavedScene scene;
  auto add = [&](std::optional<std::string> name, std::optional<std::string> shader) {
    SavedEntity entity;
    entity.name = std::move(name);
    entity.material = motor::MaterialData{};
    entity.material->custom_shader_path = std::move(shader);
    scene.entities.push_back(entity);
  };
  add("Lava", "shaders/lava.wgsl");
  add("Water", "shaders/Water.wgsl");
  add(std::nullopt, "shaders/lava.wgsl");  // unnamed: left out
  // An entity with a material but no shader path joins no group.
  add("Plain", std::nullopt);
  add("Magma", "shaders/lava.wgsl");
  SavedEntity no_material;
  no_material.name = "Rock";
  // An entity with no material at all joins no group either.
  scene.entities.push_back(no_material);

  const auto groups = detect_scene_features(scene).shader_groups;
  const std::vector<ShaderGroup> expected = {
      {"shaders/Water.wgsl", {"Water"}},  // 'W' sorts before 'l'
      {"shaders/lava.wgsl", {"Lava", "Magma"}},
  };
  // Groups come sorted by path bytes, and each group lists its entity names in scene order: Lava
  // before Magma.
  EXPECT_EQ(groups, expected);
}

TEST(SceneFeatures, CopiesSceneSettings) {
  SavedScene scene;
  scene.save_load_enabled = true;
  // The states list and the initial state must reach the features unchanged, compared as a whole
  // value.
  scene.game_states = motor::GameStatesConfig{{"Menu", "Play"}, "Play"};
  const auto features = detect_scene_features(scene);
  EXPECT_TRUE(features.save_load);
  EXPECT_EQ(features.game_states, scene.game_states);
}

}  // namespace
}  // namespace vorn::codegen
