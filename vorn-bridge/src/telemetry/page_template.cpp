/*
 * Copies the page while replacing each @@name@@ marker with the value of the first slot of that
 * name.
 */
#include "telemetry/page_template.hpp"

namespace vorn::bridge {

std::string fill_page(std::string_view page, const PageSlots& slots) {
  std::string filled;
  filled.reserve(page.size() * 2);
  for (;;) {
    const auto open = page.find("@@");
    const auto close = open == std::string_view::npos ? open : page.find("@@", open + 2);
    if (close == std::string_view::npos) break;
    filled += page.substr(0, open);
    const auto name = page.substr(open + 2, close - open - 2);
    bool known = false;
    for (const auto& [slot, value] : slots) {
      if (slot == name) {
        filled += value;
        known = true;
        break;
      }
    }
    // An unknown marker is copied back with its @@ signs, and a lone @@ with no closing pair stays
    // as text. Inserted values are never scanned again. Example: "a@@x@@b" with x = "1" gives
    // "a1b".
    if (!known) filled += page.substr(open, close + 2 - open);
    page.remove_prefix(close + 2);
  }
  filled += page;
  return filled;
}

}  // namespace vorn::bridge
