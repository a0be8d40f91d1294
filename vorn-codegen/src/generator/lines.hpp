// Line output shared by the generators: each call formats one line of generated text and ends it
// with a line feed. Format strings are written as the generated project's Rust format strings
// (see rust_format.hpp for the F32, StrLit and LineText wrappers).
#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <utility>

#include "vorn/codegen/rust_format.hpp"

namespace vorn::codegen {

template <typename... Args>
void line(std::string& out, fmt::format_string<Args...> format, Args&&... args) {
  fmt::format_to(std::back_inserter(out), format, std::forward<Args>(args)...);
  out += '\n';
}

using rust::F32;
using rust::LineText;
using rust::StrLit;

}  // namespace vorn::codegen
