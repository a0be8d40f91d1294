/*
 * Scans a saved scene once to find which optional parts the generated game needs. Each entity sets
 * boolean flags and adds the records of its kind, paired with its name, plus a navigation agent
 * when it has one; shader groups, the save/load switch and the game states are taken from the
 * whole scene. Flags are only ever switched on, so entity order does not change them, while the
 * record lists follow entity order.
 */
#include "vorn/codegen/features.hpp"

#include <algorithm>
#include <map>

namespace vorn::codegen {
namespace {

using motor::EntityKind;
using motor::SavedEntity;

// Unnamed entities get the kind's fallback, so several entries can share a name such as "Trigger".
std::string name_or(const SavedEntity& entity, const char* fallback) {
  return entity.name ? *entity.name : std::string(fallback);
}

// The mode must be exactly "Physics"; any other spelling counts as a non-physics player.
bool is_physics_player(const SavedEntity& entity) {
  return entity.player_controller && entity.player_controller->mode == "Physics";
}

void note_flags(const SavedEntity& entity, SceneFeatures& features) {
  // Each flag is ORed with its current value, so a single matching entity turns it on for the
  // whole scene; physics is needed by colliders, physics players and triggers.
  features.needs_physics = features.needs_physics || entity.collider || is_physics_player(entity) ||
                           entity.kind == EntityKind::Trigger;
  features.has_player = features.has_player || entity.player_controller || entity.camera_follow;
  features.has_gltf_animations = features.has_gltf_animations || !entity.gltf_animations.empty();
  features.has_ocean = features.has_ocean || entity.kind == EntityKind::Ocean;
  features.has_hud = features.has_hud || entity.kind == EntityKind::Hud;
  features.has_triggers = features.has_triggers || entity.kind == EntityKind::Trigger;
  features.has_paths = features.has_paths || entity.kind == EntityKind::Path;
  features.has_particles = features.has_particles || entity.kind == EntityKind::Particle;
  features.has_navigation = features.has_navigation || entity.navigation;
  features.has_terrain = features.has_terrain || entity.kind == EntityKind::Terrain;
  features.has_splats = features.has_splats || entity.kind == EntityKind::GaussianSplat;
}

void collect_records(const SavedEntity& entity, SceneFeatures& features) {
  switch (entity.kind) {
    case EntityKind::Hud:
      // An entity of a listed kind without its record adds nothing here, but note_flags has still
      // set the kind's flag.
      if (entity.hud) features.hud_elements.push_back(*entity.hud);
      break;
    case EntityKind::Trigger:
      if (entity.trigger) features.triggers.emplace_back(name_or(entity, "Trigger"), *entity.trigger);
      break;
    case EntityKind::Path:
      if (entity.path) features.paths.emplace_back(name_or(entity, "Path"), *entity.path);
      break;
    case EntityKind::Particle:
      if (entity.particle) features.particles.emplace_back(name_or(entity, "Particle"), *entity.particle);
      break;
    case EntityKind::Terrain:
      if (entity.terrain) features.terrains.emplace_back(name_or(entity, "Terrain"), *entity.terrain);
      break;
    case EntityKind::GaussianSplat:
      if (entity.splat) features.splats.emplace_back(name_or(entity, "GaussianSplat"), *entity.splat);
      break;
    default:
      break;
  }
  // Navigation does not depend on the kind, so an entity of any kind can add an agent as well as
  // its kind record.
  if (entity.navigation) features.navigators.emplace_back(name_or(entity, "Agent"), *entity.navigation);
}

// Named entities with a custom shader, grouped by shader path; std::map keeps the paths in byte order.
std::vector<ShaderGroup> shader_groups(const std::vector<SavedEntity>& entities) {
  std::map<std::string, std::vector<std::string>> by_path;
  for (const auto& entity : entities) {
    // Unnamed entities are skipped even when they have a custom shader, so a shader used only by
    // them gets no group.
    if (entity.name && entity.material && entity.material->custom_shader_path) {
      by_path[*entity.material->custom_shader_path].push_back(*entity.name);
    }
  }
  std::vector<ShaderGroup> groups;
  groups.reserve(by_path.size());
  // The name lists are moved out, since by_path is dropped on return.
  for (auto& [path, names] : by_path) groups.push_back({path, std::move(names)});
  return groups;
}

}  // namespace

SceneFeatures detect_scene_features(const motor::SavedScene& scene) {
  SceneFeatures features;
  for (const auto& entity : scene.entities) {
    note_flags(entity, features);
    collect_records(entity, features);
  }
  features.save_load = scene.save_load_enabled;
  features.shader_groups = shader_groups(scene.entities);
  features.game_states = scene.game_states;
  return features;
}

}  // namespace vorn::codegen
