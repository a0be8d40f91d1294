/*
 * Implements the check subcommand. It reads the scene file, parses it with motor::parse_scene, and
 * prints either the whole scene as JSON or a one-line count per entity kind. A read or parse
 * failure is written to err, and the status is 1.
 */
#include "cli/check_command.hpp"

#include <fmt/format.h>

#include <array>
#include <ostream>

#include <vorn/base/file_io.hpp>

#include "cli/scene_json.hpp"
#include "vorn/motor/scene_schema.hpp"

namespace vorn::codegen::cli {

namespace {

// The problem is the system's message alone ("No such file or directory").
bool read_file(const std::filesystem::path& path, std::string& text, std::string& problem) {
  // The error's message() is the system's text, which run_check prints after the path.
  auto content = base::read_file(path.string());
  if (!content) {
    problem = content.error().message();
    return false;
  }
  text = std::move(*content);
  return true;
}

}  // namespace

std::string summarize(const motor::SavedScene& scene) {
  constexpr auto& kinds = motor::RonSchema<motor::EntityKind>::variants;
  std::array<std::size_t, kinds.size()> counts{};
  // The kind's numeric value indexes counts, so this is right only while EntityKind's values run
  // from 0 upward in the order of RonSchema's variants.
  for (const auto& entity : scene.entities) ++counts[static_cast<std::size_t>(entity.kind)];
  // One entity gives "1 entity"; an empty scene gives "0 entities" with no colon, since every
  // count is zero.
  std::string line = fmt::format("{} {}", scene.entities.size(), scene.entities.size() == 1 ? "entity" : "entities");
  // The first listed kind follows ": " and later ones follow ", ", for example "3 entities: 2
  // Empty, 1 Camera3d".
  const char* separator = ": ";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (counts[i] == 0) continue;
    line += fmt::format("{}{} {}", separator, counts[i], kinds[i]);
    separator = ", ";
  }
  return line;
}

int run_check(const CheckOptions& options, std::ostream& out, std::ostream& err) {
  std::string text, problem;
  if (!read_file(options.file, text, problem)) {
    err << fmt::format("error: cannot read {}: {}\n", options.file.string(), problem);
    return 1;
  }
  const auto scene = motor::parse_scene(text);
  if (!scene) {
    err << fmt::format("error: line {}, column {}: {}\n", scene.error().line, scene.error().column,
                       scene.error().message);
    return 1;
  }
  // Either form ends with one line feed, and out receives nothing on failure.
  out << (options.json ? scene_to_json(*scene) : summarize(*scene)) << '\n';
  return 0;
}

}  // namespace vorn::codegen::cli
