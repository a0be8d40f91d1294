#include <array>
#include <vector>

#include <vorn/base/utf8.hpp>
#include <vorn/base/unicode.hpp>

#include "vorn/codegen/project.hpp"

namespace vorn::codegen {
namespace {

// Length of the character literal at `i` ('x', '\'', '\u{e9}', 'é'), or 0 when the quote opens a
// lifetime instead. Without this, '"' would be taken for the start of a string.
std::size_t char_literal_length(std::string_view source, std::size_t i) {
  std::size_t j = i + 1;
  if (j >= source.size()) return 0;
  if (source[j] == '\\') {
    const auto close = source.find('\'', j + 2);
    return close != std::string_view::npos && close - j <= 10 ? close + 1 - i : 0;
  }
  base::utf8::next_code_point(source, j);
  return j < source.size() && source[j] == '\'' ? j + 1 - i : 0;
}

// The code outside comments and literals: each comment, string or character literal becomes a
// space, so neither a commented-out signature nor one quoted in a string counts, and comment
// markers inside strings do not start comments.
std::string code_outside_comments_and_literals(std::string_view source) {
  std::string out;
  out.reserve(source.size());
  std::size_t i = 0;
  while (i < source.size()) {
    if (source.compare(i, 2, "//") == 0) {
      const auto end = source.find('\n', i);
      i = end == std::string_view::npos ? source.size() : end;
    } else if (source.compare(i, 2, "/*") == 0) {
      const auto end = source.find("*/", i + 2);
      i = end == std::string_view::npos ? source.size() : end + 2;
      out += ' ';
    } else if (const auto length = source[i] == '\'' ? char_literal_length(source, i) : 0; length > 0) {
      out += ' ';
      i += length;
    } else if (source[i] == '"') {
      ++i;
      while (i < source.size() && source[i] != '"') i += source[i] == '\\' ? 2 : 1;
      i = std::min(i + 1, source.size());
      out += ' ';
    } else {
      out += source[i++];
    }
  }
  return out;
}

// Maximal runs of Unicode letters, digits and underscores.
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> found;
  std::string current;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t c = base::utf8::next_code_point(text, pos);
    if (c == U'_' || base::unicode::is_alphanumeric(c)) {
      current.append(text.substr(start, pos - start));
    } else if (!current.empty()) {
      found.push_back(std::move(current));
      current.clear();
    }
  }
  if (!current.empty()) found.push_back(std::move(current));
  return found;
}

bool has_build_fn(const std::vector<std::string>& t) {
  constexpr std::size_t window = 9;
  for (std::size_t i = 0; i + window <= t.size(); ++i) {
    if (t[i] != "pub" || t[i + 1] != "fn" || t[i + 2] != "build") continue;
    bool app = false, app_type = false;
    for (std::size_t j = i; j < i + window; ++j) {
      app = app || t[j] == "app";
      app_type = app_type || t[j] == "App";
    }
    if (app && app_type) return true;
  }
  return false;
}

bool has_hooks_plugin(const std::vector<std::string>& t) {
  for (std::size_t i = 0; i + 3 <= t.size(); ++i) {
    if (t[i] == "pub" && t[i + 1] == "struct" && t[i + 2] == "HooksPlugin") return true;
  }
  return false;
}

}  // namespace

HooksExtensions detect_hooks_extensions(std::string_view hooks_source) {
  const auto words = tokens(code_outside_comments_and_literals(hooks_source));
  return {.has_build_fn = has_build_fn(words), .has_hooks_plugin = has_hooks_plugin(words)};
}

}  // namespace vorn::codegen
