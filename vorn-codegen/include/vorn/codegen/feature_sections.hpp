// Sections of src/gen/gameplay.rs built from the lists of SceneFeatures: HUD, paths, CPU
// particles, heightmap terrains, Gaussian splats and custom shaders.
//
// An empty list gives an empty text. With `declare_when_empty`, an empty list still gives the
// section's fixed types and systems: scene.rs tags an entity of the kind and lib.rs registers the
// section's systems even when no entity of the kind carries its record, so the module must
// declare them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vorn/codegen/features.hpp"
#include "vorn/motor/scene.hpp"

namespace vorn::codegen {

// Alphanumeric characters (Unicode letters and digits) kept, every other character an
// underscore, then lower-cased: "Player HP" -> "player_hp".
std::string sanitize_ident(std::string_view text);

// The HudState field of a bound text: sanitize_ident, made a valid Rust identifier when it is not
// one (a leading digit gets an underscore before it, a keyword becomes a raw identifier).
std::string hud_state_field(std::string_view bind_text);

std::string gen_hud_section(const std::vector<motor::HudData>& elements, bool declare_when_empty = false);

std::string gen_path_section(const std::vector<std::pair<std::string, motor::PathData>>& paths,
                             bool declare_when_empty = false);

std::string gen_particle_section(const std::vector<std::pair<std::string, motor::ParticleData>>& particles,
                                 bool declare_when_empty = false);

std::string gen_terrain_section(const std::vector<std::pair<std::string, motor::TerrainData>>& terrains,
                                bool declare_when_empty = false);

std::string gen_splat_section(const std::vector<std::pair<std::string, motor::GaussianSplatData>>& splats,
                              bool declare_when_empty = false);

std::string gen_custom_shader_section(const std::vector<ShaderGroup>& groups);

// A heightmap or texture path of a terrain as the game sees it: backslashes become slashes, a
// leading "assets/" is dropped, any other path goes through to_asset_relative. Not escaped.
std::string terrain_asset_path(std::string_view path);

}  // namespace vorn::codegen
