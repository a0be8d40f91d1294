// Texts and lists written the way the log shows values: inside double quotes, with
// quotes, backslashes, control characters and invalid UTF-8 bytes escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn::bridge {

// "a \"b\"\n" for a "b" and a line feed; invalid bytes as \xNN.
std::string quoted_form(std::string_view text);

// ["build", "--release"]
std::string list_form(const std::vector<std::string>& items);

}  // namespace vorn::bridge
