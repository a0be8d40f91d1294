// The generated project's fixed and parameterised files other than the scene code: the Cargo
// manifest, the library crate that wires every module, the desktop entry point and build.rs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vorn/codegen/features.hpp"
#include "vorn/codegen/project.hpp"
#include "vorn/motor/scene.hpp"

namespace vorn::codegen {

// Names derived from the project name (My Cool_Game: my-cool-game, my_cool_game, my_cool_game),
// each valid for its use whatever the user typed: the package name as cargo wants it, the library
// name (equal to the crate identifier) an ASCII identifier, the binary's name what the play route
// looks for (my-cool-game) with only letters, digits, '-' and '_'.
std::string package_name(std::string_view project_name);
std::string library_name(std::string_view project_name);
std::string crate_identifier(std::string_view project_name);
std::string binary_name(std::string_view project_name);

struct CargoOptions {
  bool needs_physics = false;
  bool has_ocean = false;
  bool save_load = false;
  bool has_terrain = false;
  // Used when the physics crate is a dependency (needs_physics or has_terrain).
  bool avian_vendored = true;
};

std::string cargo_toml(std::string_view project_name, const CargoOptions& options, std::string_view user_deps,
                       std::string_view lang);

// The ocean of the scene: the first Ocean entity's record (absent: defaults) and its height.
struct OceanSettings {
  std::optional<motor::OceanData> ocean;
  float height = 0.0f;
};

// Whether src/gen/gameplay.rs is generated for these features.
bool needs_gameplay_module(const SceneFeatures& features);

std::string lib_rs(std::string_view project_name, const SceneFeatures& features, const OceanSettings& ocean,
                   const HooksExtensions& hooks, std::string_view lang);

std::string main_rs_thin(std::string_view crate_ident, std::string_view lang);

std::string build_rs();

}  // namespace vorn::codegen
