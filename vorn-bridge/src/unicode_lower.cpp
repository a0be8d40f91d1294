/*
 * Lower-cases text with ICU. The text is first made into valid UTF-8, then converted to UTF-16,
 * lower-cased and converted back. Each conversion is done twice: a first call with no buffer
 * measures the size, and a second call fills a buffer of that size. Any ICU failure returns the
 * repaired input unchanged rather than a partial result.
 */
#include "unicode_lower.hpp"

#include <unicode/ustring.h>

#include <vector>

#include "process/line_reader.hpp"

namespace vorn::bridge {

std::string to_lower_unicode(std::string_view text) {
  const std::string valid = to_utf8_lossy(text);
  UErrorCode status = U_ZERO_ERROR;
  int32_t utf16_length = 0;
  // With a null buffer and zero capacity, ICU only reports the needed length, and it sets an
  // overflow status. That is why the status is reset before the real call.
  u_strFromUTF8(nullptr, 0, &utf16_length, valid.data(), static_cast<int32_t>(valid.size()), &status);
  std::vector<UChar> utf16(static_cast<std::size_t>(utf16_length) + 1);
  status = U_ZERO_ERROR;
  u_strFromUTF8(utf16.data(), static_cast<int32_t>(utf16.size()), nullptr, valid.data(),
                static_cast<int32_t>(valid.size()), &status);
  if (U_FAILURE(status)) return valid;

  // The root locale: never the environment's (a Turkish locale would change "I").
  std::vector<UChar> lower(utf16.size() * 3 + 1);
  status = U_ZERO_ERROR;
  // Lower-casing can lengthen the text, so the buffer above allows three UTF-16 units per input
  // unit. `lower_length` is the number of units actually written.
  const int32_t lower_length = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), utf16.data(),
                                            utf16_length, "", &status);
  if (U_FAILURE(status)) return valid;

  int32_t utf8_length = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8(nullptr, 0, &utf8_length, lower.data(), lower_length, &status);
  // The string gets exactly `utf8_length` bytes, because std::string keeps its own terminator.
  std::string result(static_cast<std::size_t>(utf8_length), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8(result.data(), utf8_length, nullptr, lower.data(), lower_length, &status);
  if (U_FAILURE(status)) return valid;
  return result;
}

}  // namespace vorn::bridge
