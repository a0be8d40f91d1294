// Small ASCII text helpers: trimming, case-insensitive comparison, line splitting.
#pragma once

#include <optional>
#include <string_view>

namespace vorn::base::text {

// " \t\n\v\f\r", the C locale's white space.
inline constexpr std::string_view ascii_space = " \t\n\v\f\r";

bool is_ascii_space(char c);

// Without leading and trailing ASCII white space.
std::string_view trim(std::string_view text);
std::string_view trim_end(std::string_view text);

// Equal when ASCII letters are compared without case.
bool iequals(std::string_view a, std::string_view b);
bool istarts_with(std::string_view text, std::string_view prefix);

// The lines of a text, split at "\n" with a "\r" before it dropped; a last line without
// "\n" counts, an empty text has none:
//   for (Lines lines(text); auto line = lines.next();) ...
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> next();
  // What follows the last line returned.
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace vorn::base::text
