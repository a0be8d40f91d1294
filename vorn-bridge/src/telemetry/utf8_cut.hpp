// Byte-length cuts of UTF-8 text that never split a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace vorn::bridge {

// The longest prefix of at most `max_bytes` bytes that ends on a character boundary.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

}  // namespace vorn::bridge
