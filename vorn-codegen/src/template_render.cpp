/*
 * Replaces @@name@@ slots in one pass from left to right, copying the text between markers and
 * each slot's value into the output. The check runs both ways: every slot in the text must have a
 * value, and every value must be used. fill wraps this for the embedded templates and aborts on
 * any error.
 */
#include "template_render.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vorn::codegen {
namespace {

constexpr std::string_view marker = "@@";

// Non-empty and made only of lower-case ASCII letters, digits and '_'. So "@@Foo@@" or "@@@@" is
// an error, as is any literal "@@" in the text that is not a slot.
bool is_slot_name(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

}  // namespace

std::expected<std::string, std::string> render_template(std::string_view text, std::span<const Slot> slots) {
  // One flag per slot. If two slots share a name, the lookup always finds the first, the second is
  // never marked, and rendering fails.
  std::vector<bool> used(slots.size(), false);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t open = text.find(marker, pos);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find(marker, open + marker.size());
    // The offset is the byte position of the opening "@@".
    if (close == std::string_view::npos) return std::unexpected("unterminated slot at offset " + std::to_string(open));
    const std::string_view name = text.substr(open + marker.size(), close - open - marker.size());
    if (!is_slot_name(name)) return std::unexpected("malformed slot name \"" + std::string(name) + "\"");
    std::size_t index = 0;
    while (index < slots.size() && slots[index].name != name) ++index;
    if (index == slots.size()) return std::unexpected("no value for slot " + std::string(name));
    used[index] = true;
    out.append(text.substr(pos, open - pos));
    out.append(slots[index].value);
    // The scan resumes after the closing marker, in the text and not in the output, so a value is
    // never rescanned. For example, "x@@a@@y" with a="1" gives "x1y".
    pos = close + marker.size();
  }
  out.append(text.substr(pos));
  // This runs only once the whole text has been rendered, so a missing value is reported before an
  // unused one.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!used[i]) return std::unexpected("slot " + std::string(slots[i].name) + " is not in the template");
  }
  return out;
}

// Does not return on error; it aborts after printing the message.
std::string fill(std::string_view text, std::initializer_list<Slot> slots) {
  auto rendered = render_template(text, std::span<const Slot>(slots.begin(), slots.size()));
  if (!rendered) {
    std::fprintf(stderr, "vorn-codegen: template defect: %s\n", rendered.error().c_str());
    std::abort();
  }
  return std::move(*rendered);
}

}  // namespace vorn::codegen
