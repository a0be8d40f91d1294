// Pieces of an entity's spawn tuple, shared by the scene generator's files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vorn/codegen/scene_gen.hpp"
#include "vorn/motor/scene.hpp"

namespace vorn::codegen {

// The mesh of a built-in primitive and its StandardMaterial.
void gen_primitive_mesh(std::string_view ind, const motor::SavedEntity& entity, std::string& out);

// The player marker and, in physics mode, its body settings.
void gen_player_marker(std::string_view ind, std::size_t index, const std::vector<motor::SavedEntity>& entities,
                       const ChildrenMap& children, std::string& out);

// Rigid body, collider, sensor and collision layers.
void gen_physics(std::string_view ind, std::size_t index, const std::vector<motor::SavedEntity>& entities,
                 const ChildrenMap& children, std::string& out);

// The first child flagged as a collider node, if any.
const motor::SavedEntity* first_collider_node(std::size_t index, const std::vector<motor::SavedEntity>& entities,
                                              const ChildrenMap& children);

}  // namespace vorn::codegen
