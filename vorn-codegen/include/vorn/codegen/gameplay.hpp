// The gameplay module (src/gen/gameplay.rs) and the fixed splat renderer (src/gen/splat_compute.rs).
// The driver decides when they are written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vorn/codegen/features.hpp"
#include "vorn/motor/scene.hpp"

namespace vorn::codegen {

// The whole text of src/gen/gameplay.rs: banner, fixed header, the player and camera blocks in
// their physics or kinematic variant, then the sections the scene's features call for.
std::string gen_gameplay_rs(const motor::SavedScene& scene, const SceneFeatures& features, std::string_view lang);

// The glTF animation section, built from the entities that have a name, a mesh path and glTF
// animations. Without any, the text is empty, or with `declare_when_empty` the section with an
// empty ANIMATED_ENTITIES (lib.rs registers its systems for any entity with glTF animations).
std::string gen_gltf_animation_section(const std::vector<motor::SavedEntity>& entities,
                                       bool declare_when_empty = false);

// The variable bound to an animation's graph node: "node_" and the name lower-cased, every
// character other than an ASCII letter or digit an underscore ("Run Fast" -> node_run_fast).
std::string animation_node_variable(std::string_view animation_name);

std::string splat_compute_rs();

}  // namespace vorn::codegen
