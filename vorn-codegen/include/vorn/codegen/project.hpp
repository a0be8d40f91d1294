// The project generation driver: turns a scene file into a complete game project on disk,
// rewriting the generated files and creating the developer's files only once.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "vorn/codegen/error.hpp"

namespace vorn::codegen {

struct ProjectConfig {
  std::string scene_path;
  std::string output_dir;
  std::string project_name;     // display name, as typed
  std::string vorn_debug_path;  // folder holding the vorn-debug crate
  std::string lang;             // "fr", "vi", "ja"; anything else is English
  std::optional<std::string> assets_source;
  std::optional<std::string> icon_path;
};

// Where the generated manifest takes the physics crate from: the copy in vendor/avian3d when one
// was found beside the debug plugin, else avian's published release for Bevy 0.18.
enum class AvianSource { None, Vendored, Registry };  // None: the scene needs no physics
inline constexpr std::string_view avian_registry_version = "0.5.0-rc.1";

struct ProjectFiles {
  std::filesystem::path root;
  std::filesystem::path lib_rs;
  std::filesystem::path desktop_rs;
  std::filesystem::path scene_rs;
  std::filesystem::path hooks_rs;
  std::filesystem::path build_rs;
  std::uint64_t entity_count = 0;
  std::uint64_t assets_copied = 0;
  bool lib_rs_created = false;  // src/lib.rs did not exist before
  bool hooks_created = false;   // src/gen/hooks.rs was created by this export
  AvianSource avian = AvianSource::None;
};

// The whole export. Files written before a failing step stay on disk.
std::expected<ProjectFiles, CodegenError> generate_project(const ProjectConfig& config);

// Recursive copy that replaces files of the same name; returns the number of files copied.
std::expected<std::uint64_t, CodegenError> copy_dir_all(const std::filesystem::path& source,
                                                        const std::filesystem::path& destination);

// The developer's lines under [dependencies] of Cargo.user.toml, without blank and comment
// lines, joined with "\n"; empty when the file cannot be read.
std::string extract_user_deps(const std::filesystem::path& cargo_user_toml);

// What the developer's hooks.rs offers beyond the fixed hooks.
struct HooksExtensions {
  bool has_build_fn = false;      // pub fn build(app: &mut App)
  bool has_hooks_plugin = false;  // pub struct HooksPlugin
  bool operator==(const HooksExtensions&) const = default;
};
HooksExtensions detect_hooks_extensions(std::string_view hooks_source);

}  // namespace vorn::codegen
