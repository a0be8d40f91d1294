/*
 * Copies the command-line options into a ProjectConfig and runs the shared export, sending its
 * console lines to the given streams. The status is 0 when run_export succeeds and 1 otherwise.
 */
#include "cli/export_command.hpp"

#include <ostream>

#include "vorn/codegen/export.hpp"

namespace vorn::codegen::cli {

int run_export_command(const ExportOptions& options, const std::filesystem::path& executable_dir,
                       std::ostream& out, std::ostream& err) {
  const ProjectConfig request{.scene_path = options.scene,
                              .output_dir = options.out,
                              .project_name = options.name,
                              .vorn_debug_path = options.vorn_debug,
                              .lang = options.lang,
                              .assets_source = options.assets,
                              .icon_path = options.icon};
  // Each line is flushed at once, so progress shows while the export runs; the lambdas hold the
  // streams by reference and live only for this call.
  const ExportLog log{.out = [&](std::string_view line) { out << line << '\n' << std::flush; },
                      .err = [&](std::string_view line) { err << line << '\n' << std::flush; }};
  // Only success or failure decides the status; the summary or message that run_export returns is
  // not printed here.
  return run_export(request, executable_dir, log) ? 0 : 1;
}

}  // namespace vorn::codegen::cli
