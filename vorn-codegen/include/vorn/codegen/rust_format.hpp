// Numbers and literals written the way the generated Rust source expects them: the project's
// format strings are Rust's, so floats print as Rust's "{}" and "{:.N}" would print them.
#pragma once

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
// characters escaped so that any text yields a valid literal.
std::string escape_str(std::string_view text);

// Text kept on a single line-comment line: line breaks and other control characters become spaces.
std::string one_line(std::string_view text);

}  // namespace vorn::codegen::rust
