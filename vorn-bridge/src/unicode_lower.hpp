// Full Unicode lower-casing, independent of the process locale ("Ä" -> "ä", final sigma).
#pragma once

#include <string>
#include <string_view>

namespace vorn::bridge {

// `text` must be UTF-8; invalid sequences come back as U+FFFD.
std::string to_lower_unicode(std::string_view text);

}  // namespace vorn::bridge
