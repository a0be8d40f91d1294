#include <vorn/base/file_io.hpp>
#include <vorn/base/text.hpp>

#include "vorn/codegen/project.hpp"

namespace vorn::codegen {

std::string extract_user_deps(const std::filesystem::path& cargo_user_toml) {
  const auto text = base::read_file(cargo_user_toml.string());
  if (!text) return {};
  std::string kept;
  bool in_dependencies = false;
  for (base::text::Lines lines(*text); const auto line = lines.next();) {
    // White space as Rust's str::trim sees it, restricted to what appears in TOML files.
    const std::string_view trimmed = base::text::trim(*line);
    if (trimmed.starts_with('[') && trimmed.ends_with(']')) {
      in_dependencies = trimmed == "[dependencies]";
      continue;
    }
    if (!in_dependencies || trimmed.empty() || trimmed.starts_with('#')) continue;
    if (!kept.empty()) kept += '\n';
    kept += *line;
  }
  return kept;
}

}  // namespace vorn::codegen
