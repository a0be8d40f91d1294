// Standard base64 (RFC 4648 alphabet with '+' and '/', '=' padding).
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::motor {

using Bytes = std::vector<std::uint8_t>;

// Number of characters the padded encoding of `byte_count` bytes takes.
constexpr std::size_t base64_encoded_size(std::size_t byte_count) {
  return (byte_count + 2) / 3 * 4;
}

// Padded encoding.
std::string encode_base64(std::span<const std::uint8_t> bytes);

// Appends the padded encoding to `out`, so a caller building a larger text avoids a copy.
void append_base64(std::string& out, std::span<const std::uint8_t> bytes);

// Canonical decoding: the length is a multiple of 4, padding is present where needed, no
// character outside the alphabet, and the unused bits of the last character are zero.
std::expected<Bytes, std::string> decode_base64_strict(std::string_view text);

// Forgiving decoding for bodies that other programs produced: ASCII white space is skipped,
// decoding stops at the first '=', leftover bits are dropped, and any character outside the
// alphabet makes the whole result empty.
Bytes decode_base64_lenient(std::string_view text);

}  // namespace vorn::motor
