/*
 * Unicode-aware text helpers built on ICU and the utf8 decoder. Lower-casing first repairs invalid
 * UTF-8, then lets ICU's root-locale case map fill a buffer sized for the worst growth, falling
 * back to the repaired text on any failure. White-space trimming and splitting walk the text with
 * utf8::decode, so only well-formed sequences whose code point is_white_space accepts count as
 * space, and invalid bytes stay inside a piece. split_trimmed cuts at a single ASCII separator
 * byte and trims each piece with the same rule.
 */
#include "vorn/base/unicode.hpp"

#include <unicode/uchar.h>
#include <unicode/ucasemap.h>
#include <unicode/unorm2.h>

#include <climits>
#include <memory>

#include "vorn/base/utf8.hpp"

namespace vorn::base::unicode {
namespace {

// Deleter that lets unique_ptr close the ICU case map on every return path of to_lower.
struct CaseMapCloser {
  void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

// Length of the white-space character that ends just before `end`, 0 when it is not one.
std::size_t space_before(std::string_view text, std::size_t end) {
  // Precondition end > 0. Steps back over at most three continuation bytes, the most one sequence
  // carries; for a two-byte character ending at end, start lands on its lead byte at end - 2.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  const auto decoded = utf8::decode(text, start);
  // The decoded sequence must end exactly at end; otherwise the bytes before end are not one whole
  // character and count as no space.
  return decoded.valid && start + decoded.length == end && is_white_space(decoded.code_point) ? decoded.length
                                                                                               : 0;
}

// length is set even when the answer is false, so callers can always step past the sequence;
// decode reports at least one byte.
bool space_at(std::string_view text, std::size_t i, std::size_t& length) {
  const auto decoded = utf8::decode(text, i);
  length = decoded.length;
  return decoded.valid && is_white_space(decoded.code_point);
}

}  // namespace

std::string to_lower(std::string_view utf8) {
  // Invalid bytes become U+FFFD first, so ICU sees only well-formed UTF-8.
  const std::string valid = utf8::to_lossy(utf8);
  // Lower-casing grows UTF-8 text by at most a factor of 3 ("İ", 2 bytes, becomes 3).
  if (valid.size() > INT32_MAX / 4) return valid;
  UErrorCode status = U_ZERO_ERROR;
  // "" is the root locale; a null locale would take the environment's (Turkish "I").
  const std::unique_ptr<UCaseMap, CaseMapCloser> map(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
  if (U_FAILURE(status)) return valid;
  // Sized for the worst growth so one call suffices; if ICU still runs short it reports a failure
  // status and the repaired input is returned.
  std::string out(valid.size() * 3 + 4, '\0');
  const int32_t written = ucasemap_utf8ToLower(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                               valid.data(), static_cast<int32_t>(valid.size()), &status);
  if (U_FAILURE(status)) return valid;
  // written is the byte count ICU produced, which cuts the oversized buffer down.
  out.resize(static_cast<std::size_t>(written));
  return out;
}

bool is_alphanumeric(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  // Alphabetic covers letters; the three number categories add digits, letter numbers such as
  // Roman numerals and other numbers such as fractions.
  if (u_hasBinaryProperty(code, UCHAR_ALPHABETIC)) return true;
  const auto type = static_cast<UCharCategory>(u_charType(code));
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

char ascii_base(char32_t c) {
  // ASCII is its own base.
  if (c < 0x80) return static_cast<char>(c);
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  if (U_FAILURE(status)) return 0;
  UChar decomposition[8];
  const int32_t length = unorm2_getDecomposition(nfd, static_cast<UChar32>(c), decomposition, 8, &status);
  // NFD puts the base character first, so é gives 'e' followed by a combining accent; a negative
  // length means no decomposition, and a non-ASCII first unit gives 0.
  if (U_FAILURE(status) || length <= 0 || decomposition[0] >= 0x80) return 0;
  return static_cast<char>(decomposition[0]);
}

bool is_white_space(char32_t c) {
  // The code points of the Unicode White_Space property, listed directly without asking ICU.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t begin = 0;
  // Stops at the first character that is not space, invalid bytes included; each pass moves begin
  // by at least one byte.
  for (std::size_t length = 0; begin < text.size() && space_at(text, begin, length);) begin += length;
  std::size_t end = text.size();
  // end > begin keeps the two scans from crossing and keeps end at least 1, as space_before needs.
  while (end > begin) {
    const auto length = space_before(text, end);
    if (length == 0) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> pieces;
  // npos means no piece is open.
  std::size_t piece_start = std::string_view::npos;
  // i moves by the decoded length, so invalid bytes, which space_at rejects, are kept inside a
  // piece rather than splitting it.
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    if (space_at(text, i, length)) {
      if (piece_start != std::string_view::npos) pieces.push_back(text.substr(piece_start, i - piece_start));
      piece_start = std::string_view::npos;
    } else if (piece_start == std::string_view::npos) {
      piece_start = i;
    }
  }
  // A piece still open at the end runs to the end of the text.
  if (piece_start != std::string_view::npos) pieces.push_back(text.substr(piece_start));
  return pieces;
}

std::vector<std::string_view> split_trimmed(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    // Without a further separator, substr(0, npos) takes the rest and this is the last pass;
    // "a,,b," yields "a" and "b" because empty pieces are dropped.
    const auto end = text.find(separator);
    const auto piece = trim_white_space(text.substr(0, end));
    if (!piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace vorn::base::unicode
