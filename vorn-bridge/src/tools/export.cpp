/*
 * Copies the CodegenExport fields into a codegen::ProjectConfig, runs the export with its log
 * lines routed to the bridge's out and err logs, and answers either the error text or a finished,
 * successful BuildOutput.
 */
#include "tools/export.hpp"

#include <vorn/codegen/export.hpp>

#include "app/log.hpp"

namespace vorn::bridge {

motor::BridgeResponse codegen_export(const motor::request::CodegenExport& request,
                                     const std::filesystem::path& executable_dir) {
  const codegen::ProjectConfig config{.scene_path = request.scene_path,
                                      .output_dir = request.output_dir,
                                      .project_name = request.project_name,
                                      .vorn_debug_path = request.vorn_debug_path,
                                      .lang = request.lang,
                                      .assets_source = request.assets_source,
                                      .icon_path = request.icon_path};
  const codegen::ExportLog log{.out = [](std::string_view line) { log_out(line); },
                               .err = [](std::string_view line) { log_err(line); }};
  auto summary = codegen::run_export(config, executable_dir, log);
  if (!summary) return motor::response::Error{std::move(summary).error()};
  // The export's summary text is carried in stderr_text, and stdout_text stays empty.
  return motor::response::BuildOutput{
      .stdout_text = {}, .stderr_text = std::move(*summary), .finished = true, .success = true};
}

}  // namespace vorn::bridge
