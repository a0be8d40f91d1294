// White space in the Unicode sense (the White_Space property), for texts that are
// already valid UTF-8: request lines and header values are split and trimmed this way.
#pragma once

#include <string_view>
#include <vector>

namespace vorn::bridge {

bool is_unicode_space(char32_t code_point);

// Without leading and trailing white space.
std::string_view trim_unicode_space(std::string_view text);

// The non-empty pieces between runs of white space.
std::vector<std::string_view> split_unicode_space(std::string_view text);

}  // namespace vorn::bridge
