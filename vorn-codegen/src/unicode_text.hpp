// The two Unicode rules the generator needs, with the standard library's semantics for Rust:
// `str::to_lowercase` and `char::is_alphanumeric`.
#pragma once

#include <string>
#include <string_view>

namespace vorn::codegen {

// Lower case by the root locale's full mappings (final sigma included); invalid UTF-8 becomes U+FFFD.
std::string unicode_lower(std::string_view utf8);

// Alphabetic property, or a numeric general category (Nd, Nl, No).
bool is_unicode_alphanumeric(char32_t c);

// The ASCII character that `c` is or that its canonical decomposition starts with (é gives e,
// Å gives A), or 0 when there is none (ß, ゲ, an emoji).
char ascii_base(char32_t c);

// Decodes one code point at `pos` and advances it; an invalid sequence gives U+FFFD and one byte.
char32_t next_code_point(std::string_view utf8, std::size_t& pos);

}  // namespace vorn::codegen
