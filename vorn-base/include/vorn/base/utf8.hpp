// UTF-8 decoding and validation, the one implementation every part uses. An invalid
// sequence is replaced by one U+FFFD for its maximal invalid prefix (as Rust's
// from_utf8_lossy and the Unicode standard's recommended practice do).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn::base::utf8 {

inline constexpr char32_t replacement_character = U'\uFFFD';
inline constexpr std::string_view replacement_bytes = "\xEF\xBF\xBD";

struct Decoded {
  char32_t code_point = replacement_character;
  std::size_t length = 0;  // bytes consumed: the sequence, or the invalid prefix (at least 1)
  bool valid = false;
};

// The code point at byte `i` (< text.size()). Overlong forms, surrogates, values above
// U+10FFFF, stray continuation bytes and truncated sequences are invalid.
Decoded decode(std::string_view text, std::size_t i);

// Length of the well-formed sequence at `i` (1 for ASCII), or 0 when the bytes there do
// not form one.
std::size_t sequence_length(std::string_view text, std::size_t i);

// Decodes the code point at `pos` and moves `pos` past it; invalid bytes give U+FFFD.
char32_t next_code_point(std::string_view text, std::size_t& pos);

bool is_valid(std::string_view text);

// `bytes` with every invalid sequence replaced by U+FFFD.
std::string to_lossy(std::string_view bytes);

// Appends the encoding of a Unicode scalar value.
void append(std::string& out, char32_t code_point);

// The longest prefix of at most `max_bytes` bytes that does not split a character.
std::string_view prefix(std::string_view text, std::size_t max_bytes);

}  // namespace vorn::base::utf8
