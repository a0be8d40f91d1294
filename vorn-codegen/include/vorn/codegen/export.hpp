// One export as the editor's export request and the command-line tool run it: find the
// vorn-debug crate, generate the project, time it and sum it up in one line.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/codegen/project.hpp"

namespace vorn::codegen {

// Where an installation keeps the vorn-debug crate, relative to the folder of its executables
// (`<prefix>/bin` -> `<prefix>/share/vorn-bridge/vendor/vorn-debug`).
inline constexpr std::string_view installed_vorn_debug_dir = "../share/vorn-bridge/vendor/vorn-debug";

// Where the vorn-debug crate is looked for, in order: the requested folder, "vendor/vorn-debug"
// beside the executable, "vendor/vorn-debug" in the working directory, then the installed copy.
std::vector<std::filesystem::path> vorn_debug_candidates(std::string_view requested,
                                                         const std::filesystem::path& executable_dir);

// The folder of the running executable, or "." when it cannot be determined.
std::filesystem::path executable_dir();

// Console lines of an export: progress and errors.
struct ExportLog {
  std::function<void(std::string_view)> out;
  std::function<void(std::string_view)> err;
};

// `request.vorn_debug_path` is the requested folder (candidate 1). The result is the summary
// "Codegen OK en … ms — … entités, … assets copiés", or the message of the failure.
std::expected<std::string, std::string> run_export(const ProjectConfig& request,
                                                   const std::filesystem::path& executable_dir,
                                                   const ExportLog& log);

}  // namespace vorn::codegen
