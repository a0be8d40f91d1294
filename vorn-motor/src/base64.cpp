/*
 * Standard base64, using the +/ alphabet with '=' padding: one encoder and two decoders. The
 * encoder writes in place into a buffer sized by base64_encoded_size. The strict decoder accepts
 * only canonical, padded text with no whitespace, and names the first bad character and its
 * offset. The lenient decoder skips whitespace, stops at the first '=', and returns an empty
 * result on any other foreign byte. Both decoders share a 256-entry table, built at compile time,
 * that maps each byte to a digit value or a class.
 */
#include "vorn/motor/base64.hpp"

#include <array>
#include <fmt/format.h>

namespace vorn::motor {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decoding classes above the 64 digit values.
constexpr std::uint8_t white_space = 0xFD;
// All three classes are at least 0xC0, so the strict decoder can reject any non-digit by testing
// the top two bits of the OR of the table values.
constexpr std::uint8_t padding = 0xFE;
constexpr std::uint8_t foreign = 0xFF;

// Every byte that is not in the alphabet, whitespace or '=' stays foreign.
constexpr std::array<std::uint8_t, 256> decode_table = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(foreign);
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
  }
  for (char c : {' ', '\t', '\n', '\f', '\r'}) table[static_cast<unsigned char>(c)] = white_space;
  table['='] = padding;
  return table;
}();

// The cast to unsigned char makes bytes above 0x7F index entries 128 to 255 rather than a negative
// position.
std::uint8_t digit(char c) { return decode_table[static_cast<unsigned char>(c)]; }

bool is_digit(std::uint8_t value) { return value < 64; }

// Printable non-space ASCII is shown in backticks; anything else is shown in hex, so a tab appears
// as "byte 0x09".
std::string describe_char(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte > 0x20 && byte < 0x7F) return fmt::format("`{}`", c);
  return fmt::format("byte 0x{:02X}", byte);
}

std::string bad_char_error(std::string_view text, std::size_t offset) {
  // An '=' inside the data is reported as misplaced padding rather than as a foreign character.
  if (text[offset] == '=') return fmt::format("invalid base64 padding at offset {}", offset);
  return fmt::format("invalid base64 character {} at offset {}", describe_char(text[offset]),
                     offset);
}

// Reports the first character of a 4-character group that is not a digit.
std::string bad_group_error(std::string_view text, std::size_t start, std::size_t count) {
  // The generic message is returned only when every character in the range decodes as a digit.
  for (std::size_t i = start; i < start + count; ++i) {
    if (!is_digit(digit(text[i]))) return bad_char_error(text, i);
  }
  return "invalid base64";
}

// out needs room for four characters per started three-byte group. Each three bytes form 24 bits,
// which split into four 6-bit indexes: 0x4D 0x61 0x6E gives 0x4D616E and then "TWFu".
void encode_into(char* out, std::span<const std::uint8_t> bytes) {
  const std::uint8_t* in = bytes.data();
  std::size_t full = bytes.size() / 3 * 3;
  for (std::size_t i = 0; i < full; i += 3) {
    std::uint32_t group = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    out[0] = alphabet[group >> 18];
    out[1] = alphabet[group >> 12 & 0x3F];
    out[2] = alphabet[group >> 6 & 0x3F];
    out[3] = alphabet[group & 0x3F];
    out += 4;
  }
  // A one-byte tail gives two characters plus "==", and a two-byte tail gives three characters
  // plus "=": 0x4D alone becomes "TQ==".
  std::size_t rest = bytes.size() - full;
  if (rest == 0) return;
  std::uint32_t group = std::uint32_t{in[full]} << 16;
  if (rest == 2) group |= std::uint32_t{in[full + 1]} << 8;
  out[0] = alphabet[group >> 18];
  out[1] = alphabet[group >> 12 & 0x3F];
  out[2] = rest == 2 ? alphabet[group >> 6 & 0x3F] : '=';
  out[3] = '=';
}

}  // namespace

void append_base64(std::string& out, std::span<const std::uint8_t> bytes) {
  std::size_t old_size = out.size();
  std::size_t new_size = old_size + base64_encoded_size(bytes.size());
  // resize_and_overwrite grows the string without zero-filling it and keeps the existing prefix,
  // so the encoder writes directly after old_size.
  out.resize_and_overwrite(new_size, [&](char* data, std::size_t) {
    encode_into(data + old_size, bytes);
    return new_size;
  });
}

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  std::string out;
  append_base64(out, bytes);
  return out;
}

std::expected<Bytes, std::string> decode_base64_strict(std::string_view text) {
  std::size_t size = text.size();
  // Whitespace or missing padding makes the length wrong here, or else fails the group checks
  // below.
  if (size % 4 != 0) {
    return std::unexpected(fmt::format("invalid base64 length {}: not a multiple of 4", size));
  }
  if (size == 0) return Bytes{};
  // Only the last two characters set the padding count. An earlier '=', as in "T===", reaches the
  // digit checks and is reported there as invalid padding at offset 1.
  std::size_t pad = text[size - 1] != '=' ? 0 : text[size - 2] != '=' ? 1 : 2;
  std::size_t full_groups = size / 4 - (pad == 0 ? 0 : 1);

  // Three bytes per group minus the padding count: "TWFu" gives 3 and "TQ==" gives 1.
  Bytes out(size / 4 * 3 - pad);
  std::uint8_t* dst = out.data();
  const char* src = text.data();
  for (std::size_t g = 0; g < full_groups; ++g, src += 4, dst += 3) {
    std::uint8_t a = digit(src[0]), b = digit(src[1]), c = digit(src[2]), d = digit(src[3]);
    // Any class value sets a bit in 0xC0, so this one test covers all four characters.
    if (((a | b | c | d) & 0xC0) != 0) return std::unexpected(bad_group_error(text, g * 4, 4));
    std::uint32_t group = std::uint32_t{a} << 18 | std::uint32_t{b} << 12 | std::uint32_t{c} << 6 | d;
    dst[0] = static_cast<std::uint8_t>(group >> 16);
    dst[1] = static_cast<std::uint8_t>(group >> 8);
    dst[2] = static_cast<std::uint8_t>(group);
  }
  if (pad == 0) return out;

  std::size_t start = full_groups * 4;
  std::size_t data_chars = 4 - pad;
  std::uint8_t a = digit(src[0]), b = digit(src[1]), c = pad == 1 ? digit(src[2]) : 0;
  if (((a | b | c) & 0xC0) != 0) return std::unexpected(bad_group_error(text, start, data_chars));
  // Canonical form: the bits beyond the last whole byte must be zero.
  std::uint8_t unused = pad == 1 ? (c & 0x03) : (b & 0x0F);
  // "TR==" fails here: 'R' decodes to 17, and 17 & 0x0F is 1, so the error names offset 1.
  if (unused != 0) {
    return std::unexpected(fmt::format(
        "invalid base64: non-zero unused bits in the last character at offset {}",
        start + data_chars - 1));
  }
  dst[0] = static_cast<std::uint8_t>(a << 2 | b >> 4);
  if (pad == 1) dst[1] = static_cast<std::uint8_t>((b & 0x0F) << 4 | c >> 2);
  return out;
}

Bytes decode_base64_lenient(std::string_view text) {
  // Sized for the case where every character is a digit; the final resize trims the vector to what
  // was written.
  Bytes out(text.size() / 4 * 3 + 3);
  std::size_t written = 0;
  std::uint32_t bits = 0;
  int bit_count = 0;
  for (char ch : text) {
    std::uint8_t value = digit(ch);
    if (is_digit(value)) {
      // Keeping the low 24 bits is enough, because at most 12 bits are ever pending.
      bits = (bits << 6 | value) & 0xFFFFFF;
      bit_count += 6;
      if (bit_count >= 8) {
        bit_count -= 8;
        // Emits the top eight pending bits. Leftover bits are dropped, so "TQ" gives the single
        // byte 0x4D.
        out[written++] = static_cast<std::uint8_t>(bits >> bit_count);
      }
    } else if (value == padding) {
      // Everything after the first '=' is ignored, whatever it contains.
      break;
    } else if (value != white_space) {
      // A foreign byte returns an empty vector, the same result as empty input.
      return {};
    }
  }
  out.resize(written);
  return out;
}

}  // namespace vorn::motor
