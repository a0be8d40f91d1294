// Generation of src/gen/scene.rs: one startup system that spawns every entity of the scene with its
// components, in the scene's parent-child hierarchy.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/motor/scene.hpp"

namespace vorn::codegen {

// For each entity index p, the indices of the entities whose parent_index is p, in scene order.
using ChildrenMap = std::vector<std::vector<std::size_t>>;
ChildrenMap build_children_map(const std::vector<motor::SavedEntity>& entities);

// The whole text of src/gen/scene.rs, banner in the export's language. The scene path is not
// part of the text.
std::string gen_scene_rs(const motor::SavedScene& scene, std::string_view scene_path, std::string_view lang);

// What an entity's lines depend on beyond the entity and its children.
struct SpawnContext {
  std::optional<std::size_t> listener;  // the camera that carries the spatial-audio listener
};

// Appends the lines of entity `index` and of its descendants to `out`, each ending with a line
// feed, at nesting depth `depth` (four spaces a level) with `spawner` ("commands" or "parent").
void gen_entity_recursive(std::size_t index, const std::vector<motor::SavedEntity>& entities,
                          const ChildrenMap& children, std::size_t depth, std::string_view spawner,
                          std::string& out, const SpawnContext& context = {});

// Component lines of one kind of entity, appended to `out` at indentation `indent`.
void gen_camera3d(std::string_view indent, const motor::CameraSettings& camera, std::string& out);
void gen_directional_light(std::string_view indent, const motor::LightData& light, std::string& out);
void gen_point_light(std::string_view indent, const motor::LightData& light, std::string& out);
void gen_spot_light(std::string_view indent, const motor::LightData& light, std::string& out);
void gen_audio_source(std::string_view indent, const motor::AudioData& audio, std::string& out);

// The light of a light entity that carries no settings, and the sound of a sound entity likewise.
motor::LightData default_light();
motor::AudioData default_audio();

// A path as the game's asset server wants it: backslashes become slashes, and whatever precedes
// the last "/assets/" is dropped.
std::string to_asset_relative(std::string_view path);

}  // namespace vorn::codegen
