/*
 * Checks the Rust-style float and text formatting against cases where Rust and C++ print
 * differently and against a table recorded from Rust. `display` gives the shortest text that reads
 * back as the same value, never in exponent form. `fixed` rounds the exact binary value to a fixed
 * number of decimals, with ties going to even. The `F32` format wrapper turns either result into a
 * typed `_f32` literal, and it writes non-finite values as named constants. `escape_str` builds
 * string-literal bodies, and `one_line` flattens text so that it stays inside a `//` comment.
 */
#include "vorn/codegen/rust_format.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace vorn::codegen::rust {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct DisplayCase {
  float value;
  const char* text;
};

TEST(RustDisplay, MatchesRustForTheCasesThatDifferFromCxx) {
  const DisplayCase cases[] = {
      {59.5078125f, "59.507813"},  // two shortest candidates at the same distance: the upper one
      {1e20f, "100000000000000000000"},
      {1e-7f, "0.0000001"},
      {0.00001f, "0.00001"},
      {-0.0f, "-0"},
      {0.0f, "0"},
      {nan, "NaN"},
      {-nan, "NaN"},
      {inf, "inf"},
      {-inf, "-inf"},
      {1.0f, "1"},
      {-1.5f, "-1.5"},
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {100.0f, "100"},
      {16777216.0f, "16777216"},
      {90.0f * 0.017453292f, "1.5707964"},
      {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000"},
      {std::numeric_limits<float>::min(), "0.000000000000000000000000000000000000011754944"},
      {std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001"},
  };
  // The bit pattern goes into the failure message because two different floats can look alike when
  // a stream prints them.
  for (const auto& c : cases) EXPECT_EQ(display(c.value), c.text) << std::bit_cast<std::uint32_t>(c.value);
}

TEST(RustDisplay, F64UsesDoublePrecisionDigits) {
  EXPECT_EQ(display(0.1), "0.1");
  // Widening 0.1f to double keeps its exact binary value, so seventeen significant digits appear
  // instead of "0.1".
  EXPECT_EQ(display(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(display(1e20), "100000000000000000000");
  EXPECT_EQ(display(-0.0), "-0");
  // The smallest subnormal double comes out in full positional form: "0.", then 323 zeros, then 5.
  EXPECT_EQ(display(5e-324), "0." + std::string(323, '0') + "5");
}

struct FixedCase {
  float value;
  int decimals;
  const char* text;
};

// 0.125 and 59.5078125 are exact ties at 2 and 6 decimals, so they round to even ("0.12",
// "59.507812"). `display` instead picks the upper candidate "59.507813". 1e20f prints its exact
// binary value, and a negative value that rounds to zero keeps its sign.
TEST(RustFixed, RoundsTheExactBinaryValueTiesToEven) {
  const FixedCase cases[] = {
      {0.5f, 0, "0"},       {1.5f, 0, "2"},        {2.5f, 0, "2"},         {-1.5f, 0, "-2"},
      {0.125f, 2, "0.12"},  {0.375f, 2, "0.38"},   {59.5078125f, 6, "59.507812"},
      {1.005f, 2, "1.00"},  // 1.005f is 1.00499999523...
      {0.1f, 6, "0.100000"}, {1.5f, 3, "1.500"},    {1.7f, 3, "1.700"},
      {90.0f * 0.017453292f, 6, "1.570796"},
      {1e20f, 1, "100000002004087734272.0"},
      {-0.0f, 3, "-0.000"},  {-0.0001f, 3, "-0.000"}, {0.0f, 1, "0.0"},
      {nan, 3, "NaN"},       {inf, 6, "inf"},         {-inf, 1, "-inf"},
      {4294967295.0f, 0, "4294967296"},
  };
  for (const auto& c : cases) EXPECT_EQ(fixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

// A precision in the format spec selects `fixed`, and an empty spec selects `display`. Both get
// the `_f32` suffix.
TEST(RustFixed, FormatWrapperPrintsATypedLiteral) {
  EXPECT_EQ(fmt::format("{:.3}", F32{1.5f}), "1.500_f32");
  EXPECT_EQ(fmt::format("{:.6}, {:.1}", F32{0.2f}, F32{-0.0f}), "0.200000_f32, -0.0_f32");
  EXPECT_EQ(fmt::format("{}", F32{59.5078125f}), "59.507813_f32");
  // Rust has no literal for these: "NaN_f32" or "inf_f32" would not compile.
  constexpr float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(fmt::format("{:.3} {} {:.1}", F32{std::numeric_limits<float>::quiet_NaN()}, F32{infinity}, F32{-infinity}),
            "f32::NAN f32::INFINITY f32::NEG_INFINITY");
  EXPECT_EQ(f32_expr(0.5f, 3, ""), "0.500");
  EXPECT_EQ(f32_expr(-infinity, 3, ""), "f32::NEG_INFINITY");
  std::string out = "x=";
  // 2.25 is an exact tie at one decimal, so it rounds to the even digit: "2.2".
  append_fixed(out, 2.25f, 1);
  EXPECT_EQ(out, "x=2.2");
}

// Thousands of values printed by Rust itself (tests/tools/refresh_rust_float_table.sh).
TEST(RustFormat, AgreesWithRustOnARecordedTable) {
  // Each line holds a type and the hex bit pattern. An f64 line adds its shortest text. An f32
  // line adds its shortest text and then `fixed` at 0, 1, 3, 4 and 6 decimals.
  std::ifstream in(VORN_RUST_FLOAT_TABLE);
  ASSERT_TRUE(in) << VORN_RUST_FLOAT_TABLE;
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string type, bits;
    fields >> type >> bits;
    // `stoull` reads base 16 and throws on a field it cannot parse, which fails the test.
    const auto pattern = std::stoull(bits, nullptr, 16);
    if (type == "f64") {
      std::string expected;
      fields >> expected;
      EXPECT_EQ(display(std::bit_cast<double>(pattern)), expected) << line;
    } else {
      // f32 patterns are cut to 32 bits before the bit cast.
      const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(pattern));
      std::string shortest, f0, f1, f3, f4, f6;
      fields >> shortest >> f0 >> f1 >> f3 >> f4 >> f6;
      EXPECT_EQ(display(value), shortest) << line;
      EXPECT_EQ(fixed(value, 0), f0) << line;
      EXPECT_EQ(fixed(value, 1), f1) << line;
      EXPECT_EQ(fixed(value, 3), f3) << line;
      EXPECT_EQ(fixed(value, 4), f4) << line;
      EXPECT_EQ(fixed(value, 6), f6) << line;
    }
    ++checked;
  }
  // A missing or truncated table would otherwise pass with few or no checks.
  EXPECT_GT(checked, 3000);
}

struct TextCase {
  std::string input;
  std::string escaped;
  std::string flattened;
};

TEST(RustText, EscapesLiteralsAndKeepsCommentsOnOneLine) {
  const TextCase cases[] = {
      {"Player", "Player", "Player"},
      {"The \"Boss\"", "The \\\"Boss\\\"", "The \"Boss\""},
      {"a\\b", "a\\\\b", "a\\b"},
      {"two\nlines\r\n", "two\\nlines\\r\\n", "two lines  "},
      {"tab\there", "tab\\there", "tab here"},
      {std::string("nul\0x", 5), "nul\\0x", "nul x"},
      {"bell\x07 del\x7f", "bell\\u{7} del\\u{7f}", "bell  del "},
      {"Café ☕ 日本", "Café ☕ 日本", "Café ☕ 日本"},
      {"bidi \u202Etxt \u2066x\u2069", "bidi \\u{202e}txt \\u{2066}x\\u{2069}",
       "bidi \\u{202e}txt \\u{2066}x\\u{2069}"},
      {"\u2028 stays", "\u2028 stays", "\u2028 stays"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escape_str(c.input), c.escaped) << c.input;
    EXPECT_EQ(one_line(c.input), c.flattened) << c.input;
    // The `StrLit` and `LineText` wrappers must give the same text as the functions they wrap.
    EXPECT_EQ(fmt::format("\"{}\"", StrLit{c.input}), "\"" + c.escaped + "\"");
    EXPECT_EQ(fmt::format("// {}", LineText{c.input}), "// " + c.flattened);
  }
}

}  // namespace
}  // namespace vorn::codegen::rust
