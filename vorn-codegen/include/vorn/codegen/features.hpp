// Summary of a scene: which optional parts of the generated project it needs, and the records
// that those parts are generated from.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vorn/motor/scene.hpp"

namespace vorn::codegen {

// Entities whose custom shader is the same file, named in scene order.
struct ShaderGroup {
  std::string shader_path;
  std::vector<std::string> entity_names;
  bool operator==(const ShaderGroup&) const = default;
};

struct SceneFeatures {
  bool needs_physics = false;
  bool has_player = false;
  bool has_gltf_animations = false;
  bool has_ocean = false;
  bool has_hud = false;
  bool has_triggers = false;
  bool has_paths = false;
  bool has_particles = false;
  bool save_load = false;
  bool has_navigation = false;
  bool has_terrain = false;
  bool has_splats = false;
  std::vector<motor::HudData> hud_elements;
  // (entity name or the kind's default name, record), in scene order.
  std::vector<std::pair<std::string, motor::TriggerData>> triggers;
  std::vector<std::pair<std::string, motor::PathData>> paths;
  std::vector<std::pair<std::string, motor::ParticleData>> particles;
  std::vector<std::pair<std::string, motor::NavigationData>> navigators;
  std::vector<ShaderGroup> shader_groups;  // sorted by shader path, byte order
  std::vector<std::pair<std::string, motor::TerrainData>> terrains;
  std::vector<std::pair<std::string, motor::GaussianSplatData>> splats;
  std::optional<motor::GameStatesConfig> game_states;
  bool operator==(const SceneFeatures&) const = default;
};

SceneFeatures detect_scene_features(const motor::SavedScene& scene);

}  // namespace vorn::codegen
