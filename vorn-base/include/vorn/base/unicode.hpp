// Unicode rules beyond decoding, with Rust's semantics where the generated games or the
// editor compare texts: `str::to_lowercase`, `char::is_alphanumeric`, `char::is_whitespace`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn::base::unicode {

// Full lower-casing by the root locale, never the process's (final sigma, "İ" -> "i̇");
// invalid UTF-8 becomes U+FFFD first.
std::string to_lower(std::string_view utf8);

// Alphabetic property, or a numeric general category (Nd, Nl, No).
bool is_alphanumeric(char32_t code_point);

// The ASCII character that `code_point` is or that its canonical decomposition starts with
// (é gives e, Å gives A), or 0 when there is none (ß, ゲ, an emoji).
char ascii_base(char32_t code_point);

// The White_Space property.
bool is_white_space(char32_t code_point);

// Without leading and trailing white space; invalid bytes are not white space.
std::string_view trim_white_space(std::string_view text);

// The non-empty pieces between runs of white space.
std::vector<std::string_view> split_white_space(std::string_view text);

// The pieces between `separator`s, trimmed of white space, empty ones left out
// (" a, ,b " -> "a", "b").
std::vector<std::string_view> split_trimmed(std::string_view text, char separator);

}  // namespace vorn::base::unicode
