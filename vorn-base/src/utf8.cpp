/*
 * Strict UTF-8 decoding and encoding. lead_rule gives, for each lead byte, the sequence length,
 * its payload bits and the allowed range of the second byte; decode applies it and reports the
 * code point, how many bytes it consumed and whether they were valid. The other readers are loops
 * over decode: validation, stepping, and lossy repair that replaces each invalid stretch with the
 * replacement bytes. append encodes a code point, and prefix cuts text at a character boundary.
 */
#include "vorn/base/utf8.hpp"

namespace vorn::base::utf8 {
namespace {

struct LeadRule {
  std::size_t length = 0;               // 0: not a lead byte
  char32_t bits = 0;                    // the lead byte's payload
  unsigned char second_low = 0x80;      // range of the second byte, which excludes
  unsigned char second_high = 0xBF;     // overlong forms, surrogates and > U+10FFFF
};

LeadRule lead_rule(unsigned char lead) {
  // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu};
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After 0xE0 the second byte must be at least 0xA0, which rules out overlong forms; after 0xED
    // at most 0x9F, which rules out the surrogates U+D800 to U+DFFF.
    return {3, lead & 0x0Fu, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // 0xF0 needs at least 0x90 against overlong forms; 0xF4 allows at most 0x8F, capping at
    // U+10FFFF; 0xF5 and above fall through as invalid.
    return {4, lead & 0x07u, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
  }
  return {};
}

}  // namespace

Decoded decode(std::string_view text, std::size_t i) {
  // Precondition i < text.size(); bytes past the lead are bounds-checked in the loop before
  // byte(k) is read.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  const LeadRule rule = lead_rule(lead);
  // A stray continuation byte or a bad lead consumes one byte.
  if (rule.length == 0) return {replacement_character, 1, false};
  char32_t code_point = rule.bits;
  for (std::size_t k = 1; k < rule.length; ++k) {
    // A cut-off sequence reports k bytes, the lead and the continuations read so far, so the next
    // decode starts at the missing spot.
    if (i + k >= text.size()) return {replacement_character, k, false};
    const unsigned char next = byte(k);
    const unsigned char low = k == 1 ? rule.second_low : 0x80;
    const unsigned char high = k == 1 ? rule.second_high : 0xBF;
    // Here too only the k good bytes are consumed: for 0xE2 followed by 'A', length is 1 and 'A'
    // decodes next.
    if (next < low || next > high) return {replacement_character, k, false};
    // For é, bytes C3 A9: payload 0x03, then (0x03 << 6) | 0x29 gives 0xE9.
    code_point = (code_point << 6) | (next & 0x3Fu);
  }
  return {code_point, rule.length, true};
}

std::size_t sequence_length(std::string_view text, std::size_t i) {
  const Decoded decoded = decode(text, i);
  return decoded.valid ? decoded.length : 0;
}

// Advances pos by at least one byte and yields U+FFFD for invalid input.
char32_t next_code_point(std::string_view text, std::size_t& pos) {
  const Decoded decoded = decode(text, pos);
  pos += decoded.length;
  return decoded.code_point;
}

bool is_valid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Decoded decoded = decode(text, i);
    if (!decoded.valid) return false;
    i += decoded.length;
  }
  return true;
}

std::string to_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t run_start = 0;  // valid bytes are copied in runs
  for (std::size_t i = 0; i < bytes.size();) {
    const Decoded decoded = decode(bytes, i);
    if (decoded.valid) {
      i += decoded.length;
      continue;
    }
    // Each invalid stretch reported by decode becomes one replacement, after the valid run before
    // it is copied.
    text.append(bytes.substr(run_start, i - run_start));
    text.append(replacement_bytes);
    i += decoded.length;
    run_start = i;
  }
  // Copies the valid run after the last invalid stretch, or the whole input when none was found.
  text.append(bytes.substr(run_start));
  return text;
}

void append(std::string& out, char32_t cp) {
  const auto put = [&](char32_t v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    // For U+00E9: 0xC0 | 0x03 is 0xC3, then 0x80 | 0x29 is 0xA9.
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

std::string_view prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // If text[max_bytes] starts a character the cut stays at max_bytes; for "aé" with max_bytes 2,
  // text[2] is the second byte of é, so only "a" is kept.
  std::size_t end = max_bytes;
  // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace vorn::base::utf8
