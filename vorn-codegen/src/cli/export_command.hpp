// `vorn-codegen export`: the editor's export run offline, for build pipelines.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace vorn::codegen::cli {

struct ExportOptions {
  std::string scene;
  std::string out;
  std::string name;
  std::string lang = "en";
  std::optional<std::string> assets;
  std::optional<std::string> icon;
  std::string vorn_debug;  // empty: look beside the executable, then in the working directory
};

// Prints the export's console lines; exit status 0 on success, 1 on failure.
int run_export_command(const ExportOptions& options, const std::filesystem::path& executable_dir,
                       std::ostream& out, std::ostream& err);

}  // namespace vorn::codegen::cli
