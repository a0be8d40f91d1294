/*
 * Handles white space in UTF-8 text without converting it. Code points are decoded by hand, and
 * undecodable bytes count as single non-space characters, so they never merge into white space.
 * Leading space is skipped by decoding forward. Trailing space is removed by stepping back over
 * continuation bytes to a lead byte. All results are views into the caller's text, so that text
 * must outlive them.
 */
#include "unicode_space.hpp"

namespace vorn::bridge {
namespace {

// The code point at `i` and its length in bytes; invalid bytes count as one non-space byte.
std::pair<char32_t, std::size_t> decode_at(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  // The length comes from the lead byte alone. For example, 0xE3 gives 3, 0xC2 gives 2, and a
  // stray continuation byte such as 0x80 gives 1.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence cut off by the end of the text is treated as one invalid byte.
  if (i + length > text.size()) return {0xFFFD, 1};
  if (length == 1) return {lead < 0x80 ? lead : 0xFFFD, 1};
  // The mask keeps only the payload bits of the lead byte: for length 3, 0x7F >> 3 = 0x0F keeps 4
  // bits, and for length 2 it keeps 5.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) value = (value << 6) | (byte(k) & 0x3F);
  return {value, length};
}

// Length of the white-space character ending just before `end`, 0 when it is not one.
std::size_t space_before(std::string_view text, std::size_t end) {
  // The caller guarantees end > 0. At most three continuation bytes are stepped over. For "a"
  // followed by C2 A0 and end = 3, start moves from 2 to 1, which decodes U+00A0 with length 2;
  // since 1 + 2 = 3, the function returns 2.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  const auto [code_point, length] = decode_at(text, start);
  return start + length == end && is_unicode_space(code_point) ? length : 0;
}

}  // namespace

bool is_unicode_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

std::string_view trim_unicode_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto [code_point, length] = decode_at(text, begin);
    if (!is_unicode_space(code_point)) break;
    begin += length;
  }
  std::size_t end = text.size();
  // Stopping at `begin` means a text made only of spaces yields an empty view instead of a crossed
  // range.
  while (end > begin) {
    const auto length = space_before(text, end);
    if (length == 0) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> split_unicode_space(std::string_view text) {
  std::vector<std::string_view> pieces;
  // npos means the scan is currently between pieces.
  std::size_t piece_start = std::string_view::npos;
  for (std::size_t i = 0; i < text.size();) {
    const auto [code_point, length] = decode_at(text, i);
    if (is_unicode_space(code_point)) {
      if (piece_start != std::string_view::npos) pieces.push_back(text.substr(piece_start, i - piece_start));
      piece_start = std::string_view::npos;
    } else if (piece_start == std::string_view::npos) {
      piece_start = i;
    }
    i += length;
  }
  // The last piece runs to the end of the text when the text does not end in white space.
  if (piece_start != std::string_view::npos) pieces.push_back(text.substr(piece_start));
  return pieces;
}

}  // namespace vorn::bridge
