/*
 * Runs one export request from start to end. It logs the request, refuses any path that holds a
 * NUL, and looks for vorn-debug among three candidate folders. It then generates the project from
 * a copy of the request whose vorn-debug path is replaced by the folder found, and times that
 * step. Success and failure both come back as display text and also go to log.out or log.err;
 * generate_guarded turns both error values and exceptions into that text.
 */
#include "vorn/codegen/export.hpp"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <optional>

#include <vorn/base/regular_file.hpp>

#include "vorn/codegen/error.hpp"
#include "vorn/codegen/rust_format.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;

// Candidates are tried in order and the first that is a directory wins; an error while checking
// counts as not a directory.
std::optional<fs::path> first_directory(const std::vector<fs::path>& candidates) {
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (fs::is_directory(candidate, error)) return candidate;  // follows links
  }
  return std::nullopt;
}

std::string not_found_message(const std::vector<fs::path>& candidates) {
  // Reads indexes 0 to 2, so it needs the three entries that vorn_debug_candidates returns.
  return fmt::format(
      "vorn-debug not found (tried: \"{}\", {}, {}). Place `vendor/vorn-debug` next to `vorn-bridge.exe` or in CWD.",
      rust::escape_str(candidates[0].string()), candidates[1].string(), candidates[2].string());
}

// The export with its error as display text. The generator reports failures as values; an
// exception from below it (memory, a library) still ends this export, not the caller.
std::expected<ProjectFiles, std::string> generate_guarded(const ProjectConfig& config) {
  try {
    auto files = generate_project(config);
    if (!files) return std::unexpected(files.error().display());
    return std::move(*files);
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
}

// Which physics crate the manifest names, for projects that use one.
std::optional<std::string> avian_line(AvianSource source) {
  switch (source) {
    case AvianSource::None: return std::nullopt;
    case AvianSource::Vendored: return "[Codegen] avian3d : copie locale (vendor/avian3d)";
    case AvianSource::Registry:
      return fmt::format(
          "[Codegen] avian3d : version publiée {} (crates.io) — aucun dossier avian3d à côté de vorn-debug",
          avian_registry_version);
  }
  // Reached only for a value outside the enumerators; no line is logged.
  return std::nullopt;
}

// The system reads a path up to its first NUL: "out\0/../x" would be "out". Such paths,
// which only a request can carry, are refused before anything is looked up.
std::optional<std::string_view> path_with_nul(const ProjectConfig& request) {
  for (const std::string_view path : {std::string_view(request.scene_path), std::string_view(request.output_dir),
                                      std::string_view(request.vorn_debug_path)}) {
    if (base::holds_nul(path)) return path;
  }
  for (const auto* optional : {&request.assets_source, &request.icon_path}) {
    // The optional paths are checked only when set.
    if (*optional && base::holds_nul(**optional)) return std::string_view(**optional);
  }
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> vorn_debug_candidates(std::string_view requested, const fs::path& exe_dir) {
  // The order is the priority: the requested path, then vendor/vorn-debug next to the executable,
  // then vendor/vorn-debug under the working directory.
  return {fs::path(requested), exe_dir / "vendor" / "vorn-debug", fs::path("vendor") / "vorn-debug"};
}

fs::path executable_dir() {
  std::error_code error;
  // On Linux /proc/self/exe links to the running binary, e.g. /opt/tool/vorn-bridge gives
  // /opt/tool; if the link cannot be read, "." is used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || !exe.has_parent_path()) return ".";
  return exe.parent_path();
}

std::expected<std::string, std::string> run_export(const ProjectConfig& request, const fs::path& exe_dir,
                                                   const ExportLog& log) {
  log.out(fmt::format("[Codegen] scene={} output={} name={}", request.scene_path, request.output_dir,
                      request.project_name));
  if (const auto path = path_with_nul(request)) {
    const auto refused = io_error(std::string(*path), base::FileRefusal::nul_in_path);
    // Nothing has run yet, hence the fixed 0 ms.
    std::string message = fmt::format("Codegen error after 0 ms: {}", refused.display());
    log.err(fmt::format("[Codegen] ❌ {}", message));
    return std::unexpected(std::move(message));
  }
  const auto candidates = vorn_debug_candidates(request.vorn_debug_path, exe_dir);
  const auto found = first_directory(candidates);
  if (!found) {
    std::string message = not_found_message(candidates);
    log.err(fmt::format("[Codegen] {}", message));
    return std::unexpected(std::move(message));
  }
  log.out(fmt::format("[Codegen] vorn-debug found: {}", found->string()));
  // The request stays untouched; only the copy handed to the generator gets the resolved folder.
  ProjectConfig config = request;
  config.vorn_debug_path = found->string();
  // The clock starts after the lookup, so the reported time covers generation alone.
  const auto start = std::chrono::steady_clock::now();
  log.out("[Codegen] → generating…");

  const auto files = generate_guarded(config);
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  if (!files) {
    std::string message = fmt::format("Codegen error after {} ms: {}", elapsed, files.error());
    log.err(fmt::format("[Codegen] ❌ {}", message));
    return std::unexpected(std::move(message));
  }
  // The physics line is logged only when the project uses a physics source.
  if (const auto avian = avian_line(files->avian)) log.out(*avian);
  std::string summary = fmt::format("Codegen OK en {} ms — {} entités, {} assets copiés", elapsed,
                                    files->entity_count, files->assets_copied);
  log.out(fmt::format("[Codegen] ✓ {}", summary));
  return summary;
}

}  // namespace vorn::codegen
