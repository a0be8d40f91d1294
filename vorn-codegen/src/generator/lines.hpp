// Line output shared by the generators: each call formats one line of generated text and ends it
// with a line feed. An F32 argument prints a whole typed f32 (1.500_f32, or f32::NAN), so format
// strings carry no "_f32" suffix of their own (see rust_format.hpp for F32, StrLit and LineText).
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
