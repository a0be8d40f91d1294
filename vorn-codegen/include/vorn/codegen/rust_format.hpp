// Numbers and literals written the way the generated Rust source expects them: the project's
// format strings are Rust's, so floats print as Rust's "{}" and "{:.N}" would print them.
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>

namespace vorn::codegen::rust {

// "{}" of an f32: the shortest digits that read back as the same f32 (ties between two shortest
// candidates go to the upper one), never with an exponent; "-0", "NaN", "inf", "-inf".
std::string display(float value);
// "{}" of an f64, same rules at double precision.
std::string display(double value);

// "{:.N}" of an f32: the exact value of the float rounded to N decimals, ties to even.
std::string fixed(float value, int decimals);
// Appends fixed(value, decimals) to out without a temporary string.
void append_fixed(std::string& out, float value, int decimals);

// Body of a Rust string literal (without the quotes): backslash, double quote and control
// characters escaped, and the direction-changing code points that rustc rejects written as
// \u{...}, so that any text yields a valid literal.
std::string escape_str(std::string_view text);

// Text kept on a single line-comment line: line breaks and other control characters become
// spaces; direction-changing code points are written as \u{...}.
std::string one_line(std::string_view text);

// Writes "{:.N}" of value to out; see fixed.
template <typename Out>
Out format_fixed_to(Out out, float value, int decimals) {
  if (std::isnan(value)) return fmt::format_to(out, "NaN");
  if (std::isinf(value)) return fmt::format_to(out, "{}", value < 0 ? "-inf" : "inf");
  // fmt's "f" presentation rounds the exact binary value, ties to even, as Rust does.
  return fmt::format_to(out, "{:.{}f}", value, decimals);
}

// An f32 as a Rust expression: "{}" (decimals < 0) or "{:.N}" of the value followed by `suffix`
// ("_f32" makes a typed literal; "" where the type is already known), or f32::NAN, f32::INFINITY
// and f32::NEG_INFINITY, since Rust has no literal for these.
template <typename Out>
Out format_f32_expr_to(Out out, float value, int decimals, std::string_view suffix) {
  if (std::isnan(value)) return fmt::format_to(out, "f32::NAN");
  if (std::isinf(value)) return fmt::format_to(out, "{}", value < 0 ? "f32::NEG_INFINITY" : "f32::INFINITY");
  out = decimals < 0 ? fmt::format_to(out, "{}", display(value)) : format_fixed_to(out, value, decimals);
  return fmt::format_to(out, "{}", suffix);
}
std::string f32_expr(float value, int decimals, std::string_view suffix);

// Wrappers for fmt format strings that write Rust: "{}" and "{:.N}" of an F32 print a typed f32
// literal (what Rust's "{}_f32" or "{:.N}_f32" would print, or a named constant for NaN and the
// infinities); a StrLit prints the escaped body of a string literal; a LineText prints text kept
// on one comment line.
struct F32 {
  float value;
};
struct StrLit {
  std::string_view text;
};
struct LineText {
  std::string_view text;
};

}  // namespace vorn::codegen::rust

template <>
struct fmt::formatter<vorn::codegen::rust::F32> {
  int decimals = -1;  // -1: Display

  constexpr auto parse(format_parse_context& ctx) {
    auto it = ctx.begin();
    if (it != ctx.end() && *it == '.') {
      ++it;
      decimals = 0;
      while (it != ctx.end() && *it >= '0' && *it <= '9') decimals = decimals * 10 + (*it++ - '0');
    }
    if (it != ctx.end() && *it != '}') throw format_error("only {} and {:.N} apply to an F32");
    return it;
  }

  template <typename Context>
  auto format(vorn::codegen::rust::F32 number, Context& ctx) const {
    return vorn::codegen::rust::format_f32_expr_to(ctx.out(), number.value, decimals, "_f32");
  }
};

template <>
struct fmt::formatter<vorn::codegen::rust::StrLit> : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(vorn::codegen::rust::StrLit literal, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(vorn::codegen::rust::escape_str(literal.text), ctx);
  }
};

template <>
struct fmt::formatter<vorn::codegen::rust::LineText> : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(vorn::codegen::rust::LineText text, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(vorn::codegen::rust::one_line(text.text), ctx);
  }
};
