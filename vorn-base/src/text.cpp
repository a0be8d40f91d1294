/*
 * ASCII-only text helpers: trimming strips the characters in ascii_space, case-insensitive
 * comparison folds only A to Z, and Lines hands out one line at a time as views into the caller's
 * text, which must outlive the cursor.
 */
#include "vorn/base/text.hpp"

namespace vorn::base::text {
namespace {

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool is_ascii_space(char c) { return ascii_space.find(c) != std::string_view::npos; }

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(ascii_space);
  if (first == std::string_view::npos) return {};
  // first found a non-space, so a last one exists too; for "  ab " first is 2 and last is 3,
  // giving a length of 2.
  return text.substr(first, text.find_last_not_of(ascii_space) - first + 1);
}

std::string_view trim_end(std::string_view text) {
  const auto last = text.find_last_not_of(ascii_space);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

bool iequals(std::string_view a, std::string_view b) {
  // Equal sizes turn the prefix test into a whole-string comparison.
  return a.size() == b.size() && istarts_with(a, b);
}

bool istarts_with(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lower_ascii(text[i]) != lower_ascii(prefix[i])) return false;
  }
  return true;
}

std::optional<std::string_view> Lines::next() {
  if (rest_.empty()) return std::nullopt;
  const auto end = rest_.find('\n');
  auto line = rest_.substr(0, end);
  // A final newline leaves rest_ empty, so "a\n" yields only "a" and no empty last line.
  rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
  // Drops one carriage return so CRLF text gives the same lines as LF text.
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace vorn::base::text
