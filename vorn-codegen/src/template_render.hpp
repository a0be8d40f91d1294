// Fills the `@@name@@` slots of a template. Templates carry no logic: conditional parts are
// separate templates, or text built by the caller, passed in a slot.
#pragma once

#include <expected>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vorn::codegen {

struct Slot {
  std::string_view name;
  std::string_view value;
};

// Each `@@name@@` is replaced by its slot's value; values are not scanned again. A slot in the
// text without a value, a value whose slot is not in the text, or an unterminated `@@` is an error.
std::expected<std::string, std::string> render_template(std::string_view text, std::span<const Slot> slots);

// For the templates embedded in the build: a mismatch between a template and its caller is a
// defect of this program, reported on standard error before aborting (the tests render them all).
std::string fill(std::string_view text, std::initializer_list<Slot> slots = {});

}  // namespace vorn::codegen
