// Text placed into the administrator's pages comes from anybody who can post a report:
// every inserted value goes through here, in element content and in attributes alike.
#pragma once

#include <string>
#include <string_view>

namespace vorn::bridge {

// `&`, `<`, `>`, `"` and `'` as character references.
std::string escape_html(std::string_view text);

}  // namespace vorn::bridge
