/*
 * Implements Unicode lower-casing, the alphanumeric test and the ASCII base lookup with ICU, plus
 * a hand-written UTF-8 decoder. The functions share no state. When ICU fails, lower-casing returns
 * the input unchanged and the ASCII base is 0.
 */
#include "unicode_text.hpp"

#include <unicode/uchar.h>
#include <unicode/ucasemap.h>
#include <unicode/unorm2.h>

#include <climits>
#include <memory>

namespace vorn::codegen {
namespace {

// Deleter for the unique_ptr, so the case map is closed on every return path.
struct CaseMapCloser {
  void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

}  // namespace

std::string unicode_lower(std::string_view utf8) {
  // Keeps the capacity of size * 3 + 4 bytes within int32_t, since size * 3 + 4 stays below
  // INT32_MAX for any size up to INT32_MAX / 4. Longer input is returned unchanged.
  if (utf8.size() > INT32_MAX / 4) return std::string(utf8);
  UErrorCode status = U_ZERO_ERROR;
  // "" is the root locale; a null locale would take the environment's.
  const std::unique_ptr<UCaseMap, CaseMapCloser> map(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
  if (U_FAILURE(status)) return std::string(utf8);
  const auto length = static_cast<int32_t>(utf8.size());
  // Lower-casing grows UTF-8 text by at most a factor of 3 (İ, 2 bytes, becomes 3 bytes).
  std::string out(utf8.size() * 3 + 4, '\0');
  const int32_t written = ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                               utf8.data(), length, &status);
  if (U_FAILURE(status)) return std::string(utf8);
  // ICU reports the length of the result; the resize drops the unused zero bytes. A result too
  // large for the buffer sets a failure status and returns the input.
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// Examples: '٣' (Nd), 'Ⅻ' (Nl) and '½' (No) give true; '_' and '-' give false.
bool is_unicode_alphanumeric(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(code, UCHAR_ALPHABETIC)) return true;
  const auto type = static_cast<UCharCategory>(u_charType(code));
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// Every ASCII value, control characters included, is returned unchanged.
char ascii_base(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  if (U_FAILURE(status)) return 0;
  // An 8-unit buffer. A longer decomposition fails, and so does a code point with none, since its
  // length is not positive; both give 0. Only the first unit is checked, so 'ñ' gives 'n'.
  UChar decomposition[8];
  const int32_t length = unorm2_getDecomposition(nfd, static_cast<UChar32>(c), decomposition, 8, &status);
  if (U_FAILURE(status) || length <= 0 || decomposition[0] >= 0x80) return 0;
  return static_cast<char>(decomposition[0]);
}

// Precondition: pos < utf8.size(), because byte(pos) is not bounds-checked. Example: "\xC3\xA9"
// gives lead 0xC3, c = 0x03, then (0x03 << 6) | 0x29 = 0xE9, and pos advances by 2.
char32_t next_code_point(std::string_view utf8, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // Lead byte: length and smallest code point of the sequence (overlong forms are invalid).
  std::size_t length = 0;
  char32_t c = 0, minimum = 0;
  // Leads C0, C1 and F5 to FF, and continuation bytes used as a lead, are not accepted; they fall
  // through with length 0.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1Fu, minimum = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0Fu, minimum = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07u, minimum = 0x10000;
  // A sequence truncated at the end moves forward one byte only, so each following continuation
  // byte is then read as its own U+FFFD.
  if (length == 0 || pos + length > utf8.size()) {
    ++pos;
    return U'\uFFFD';
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0u) != 0x80u) {
      ++pos;
      return U'\uFFFD';
    }
    c = (c << 6) | (next & 0x3Fu);
  }
  // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values above U+10FFFF, and surrogates
  // (ED A0 80 gives D800).
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return U'\uFFFD';
  }
  pos += length;
  return c;
}

}  // namespace vorn::codegen
