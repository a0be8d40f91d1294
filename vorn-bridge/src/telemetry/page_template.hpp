// Fills the fixed page files: each "@@name@@" slot takes the value given for it. Values
// are inserted as they are; the page code escapes what it inserts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn::bridge {

using PageSlots = std::vector<std::pair<std::string_view, std::string>>;

// A slot without a value stays as it is, so that a page test sees it.
std::string fill_page(std::string_view page, const PageSlots& slots);

}  // namespace vorn::bridge
