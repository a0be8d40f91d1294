#include "file_io.hpp"
#include "vorn/codegen/project.hpp"

namespace vorn::codegen {
namespace {

// White space as Rust's str::trim sees it, restricted to what appears in TOML files.
std::string_view trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::string extract_user_deps(const std::filesystem::path& cargo_user_toml) {
  const auto text = read_text_file(cargo_user_toml);
  if (!text) return {};
  std::string kept;
  bool in_dependencies = false;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view trimmed = trim(line);
    if (trimmed.starts_with('[') && trimmed.ends_with(']')) {
      in_dependencies = trimmed == "[dependencies]";
      continue;
    }
    if (!in_dependencies || trimmed.empty() || trimmed.starts_with('#')) continue;
    if (!kept.empty()) kept += '\n';
    kept += line;
  }
  return kept;
}

}  // namespace vorn::codegen
