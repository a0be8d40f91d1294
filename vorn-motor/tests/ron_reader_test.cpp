// Token-level behaviour of the RON reader: numbers, strings, comments, skipping, positions.
#include <gtest/gtest.h>

#include <cmath>
#include <expected>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "vorn/motor/ron.hpp"

namespace vorn::motor {
namespace {

// Reads one value with `read` and requires the rest of the text to be empty.
template <class T, class Read>
std::expected<T, RonError> read_whole(std::string_view text, Read read) {
  // read_extensions runs first, so a leading #![enable(...)] attribute is consumed before the
  // value is read.
  RonReader reader(text);
  T value{};
  // The && chain stops at the first failing step, so reader.error() holds that step's error.
  if (reader.read_extensions() && read(reader, value) && reader.finish()) return value;
  return std::unexpected(reader.error());
}

std::expected<std::uint32_t, RonError> u32(std::string_view text) {
  return read_whole<std::uint32_t>(text, [](RonReader& r, std::uint32_t& v) { return r.read_u32(v); });
}
std::expected<std::int32_t, RonError> i32(std::string_view text) {
  return read_whole<std::int32_t>(text, [](RonReader& r, std::int32_t& v) { return r.read_i32(v); });
}
std::expected<std::uint64_t, RonError> u64(std::string_view text) {
  return read_whole<std::uint64_t>(text, [](RonReader& r, std::uint64_t& v) { return r.read_u64(v); });
}
std::expected<float, RonError> f32(std::string_view text) {
  return read_whole<float>(text, [](RonReader& r, float& v) { return r.read_f32(v); });
}
std::expected<std::string, RonError> str(std::string_view text) {
  return read_whole<std::string>(text, [](RonReader& r, std::string& v) { return r.read_string(v); });
}
std::expected<bool, RonError> skipped(std::string_view text) {
  // Stores skip_value's result in v, so the skip's success becomes the helper's result.
  return read_whole<bool>(text, [](RonReader& r, bool& v) { return v = r.skip_value(); });
}

// Error cases: the message must contain `message` and point at `column` of line 1.
struct Failure {
  std::string_view text;
  std::size_t column;
  std::string_view message;
};

template <class Result>
void expect_failure(const Result& result, const Failure& c) {
  ASSERT_FALSE(result.has_value()) << c.text;
  EXPECT_EQ(result.error().line, 1u) << c.text;
  EXPECT_EQ(result.error().column, c.column) << c.text << ": " << result.error().message;
  // The message is matched as a substring, so each case pins only its essential words.
  EXPECT_NE(result.error().message.find(c.message), std::string::npos) << c.text << ": " << result.error().message;
}

// ---------------------------------------------------------------- integers

TEST(RonIntegers, AcceptRonLiterals) {
  const struct {
    std::string_view text;
    std::uint32_t value;
  } cases[] = {
      {"0", 0},           {"42", 42},         {"+7", 7},         {"-0", 0},           {"0x1F", 31},
      {"0xff_ff", 65535}, {"0o17", 15},       {"0b1010", 10},    {"1_000", 1000},     {"1__0_", 10},
      {"007", 7},         {"4294967295", 4294967295u},            {"0xFFFF_FFFF", 4294967295u},
      {"7u32", 7},        {" /* c */ 9 ", 9},
  };
  for (const auto& c : cases) {
    const auto result = u32(c.text);
    ASSERT_TRUE(result.has_value()) << c.text << ": " << result.error().message;
    EXPECT_EQ(*result, c.value) << c.text;
  }
  // The minimum reads although its magnitude exceeds the largest i32, in decimal and in signed hex
  // alike.
  EXPECT_EQ(i32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(i32("-0x8000_0000"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(i32("2147483647"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(u64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
}

TEST(RonIntegers, RefuseOutOfRangeAndMalformedLiterals) {
  // Range and type errors point at the start of the literal, while digit and suffix errors point
  // at the bad character. For example, in "0x_1" column 3 is the underscore, and in "12abc" it is
  // the 'a'. "_1" is taken as a word rather than a number, and "-1" is out of range rather than
  // malformed.
  const Failure u32_cases[] = {
      {"4294967296", 1, "out of range for u32"},
      {"-1", 1, "out of range for u32"},
      {"99999999999999999999999", 1, "out of range for u32"},
      {"1.0", 1, "found a floating-point number"},
      {"1e3", 1, "found a floating-point number"},
      {"0x_1", 3, "expected a base-16 digit"},
      {"_1", 1, "expected an integer of type `u32`, found `_1`"},
      {"0b102", 5, "digit `2` is not valid in a base-2 number"},
      {"0o8", 3, "expected a base-8 digit"},
      {"12abc", 3, "unexpected `a` after a number"},
      {"7u8", 1, "a `u8` literal cannot be read as u32"},
      {"7i32", 1, "a `i32` literal cannot be read as u32"},
      {"7u7", 2, "invalid suffix `u7`"},
      {"- 1", 1, "expected an integer"},
      {"true", 1, "expected an integer of type `u32`, found `true`"},
      {"", 1, "found end of text"},
  };
  for (const auto& c : u32_cases) expect_failure(u32(c.text), c);
  expect_failure(i32("2147483648"), {"2147483648", 1, "out of range for i32"});
  expect_failure(i32("-2147483649"), {"-2147483649", 1, "out of range for i32"});
  // One past the largest u64 is refused rather than wrapped.
  expect_failure(u64("18446744073709551616"), {"18446744073709551616", 1, "out of range for u64"});
  expect_failure(u64("-5"), {"-5", 1, "out of range for u64"});
}

// ---------------------------------------------------------------- floats

TEST(RonFloats, AcceptRonLiterals) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    std::string_view text;
    float value;
  } cases[] = {
      {"30", 30.0f},       {"1.5", 1.5f},          {"-2.5e3", -2500.0f},  {".5", 0.5f},
      {"+.25", 0.25f},     {"5.", 5.0f},           {"1.e2", 100.0f},      {"1e-3", 0.001f},
      {"1E+2", 100.0f},    {"1_000.5", 1000.5f},   {"1e1_0", 1e10f},      {"1.5f32", 1.5f},
      {"2f32", 2.0f},      {"inf", inf},           {"+inf", inf},         {"-inf", -inf},
      {"0.1", 0.1f},       {"16777217", 16777216.0f},
      {"3.4028235e38", std::numeric_limits<float>::max()},
      // Above the largest float but below the rounding midpoint to infinity: rounds down.
      {"3.40282356e38", std::numeric_limits<float>::max()},
      {"1e-45", std::numeric_limits<float>::denorm_min()},
      {"1e-50", 0.0f},     {"-1e-400", -0.0f},
  };
  for (const auto& c : cases) {
    const auto result = f32(c.text);
    ASSERT_TRUE(result.has_value()) << c.text << ": " << result.error().message;
    EXPECT_EQ(*result, c.value) << c.text;
  }
  // Zero's sign is checked apart from the table, because -0.0 == 0.0 under EXPECT_EQ.
  EXPECT_TRUE(std::signbit(*f32("-0")));
  EXPECT_TRUE(std::signbit(*f32("-1e-400")));
  // NaN never equals itself, so isnan is used; "-NaN" must also keep its sign bit.
  EXPECT_TRUE(std::isnan(*f32("NaN")));
  EXPECT_TRUE(std::isnan(*f32("-NaN")));
  EXPECT_TRUE(std::signbit(*f32("-NaN")));
}

TEST(RonFloats, RefuseOutOfRangeAndMalformedLiterals) {
  // Hex is refused for floats, and only the spellings "inf" and "NaN" are accepted. In "1e+_" an
  // underscore alone gives no exponent digits, and the error points past it at column 5. In
  // "1.5.2" the number ends at the second '.', where end of text was expected.
  const Failure cases[] = {
      {"1e39", 1, "out of range for f32"},
      {"3.4028236e38", 1, "out of range for f32"},  // past the midpoint: would round to infinity
      {"-3.5e38", 1, "out of range for f32"},
      {"1e400", 1, "out of range for f32"},
      {"0x10", 1, "expected a decimal number (f32)"},
      {"1.5f64", 1, "a `f64` literal cannot be read as f32"},
      {"3u32", 1, "a `u32` literal cannot be read as f32"},
      {"1e", 3, "expected digits in the exponent"},
      {"1e+_", 5, "expected digits in the exponent"},
      {"infinity", 1, "found `infinity`"},
      {"nan", 1, "found `nan`"},
      {".", 1, "expected a number of type `f32`"},
      {"1._5", 3, "unexpected `_` after a number"},
      {"1.5.2", 4, "expected end of text"},
  };
  for (const auto& c : cases) expect_failure(f32(c.text), c);
}

// ---------------------------------------------------------------- strings

TEST(RonStrings, DecodeEscapesAndRawStrings) {
  const struct {
    std::string_view text;
    std::string_view value;
  } cases[] = {
      {R"("plain")", "plain"},
      {R"("")", ""},
      {R"("q\" b\\")", "q\" b\\"},
      {R"("\b\f\n\r\t\0\'")", std::string_view("\b\f\n\r\t\0'", 7)},
      {R"("\x41\x7f")", "A\x7f"},
      {R"("\u00e9\u{1F600}")", "\u00e9\U0001F600"},
      {R"("\uD83D\uDE00")", "\U0001F600"},
      {"\"é ü 漢\"", "é ü 漢"},
      {"\"two\nlines\"", "two\nlines"},
      {R"(r"a\b")", R"(a\b)"},
      {R"(r#"say "hi""#)", R"(say "hi")"},
      {R"(r##"a"#b"##)", R"(a"#b)"},
  };
  for (const auto& c : cases) {
    const auto result = str(c.text);
    ASSERT_TRUE(result.has_value()) << c.text << ": " << result.error().message;
    EXPECT_EQ(*result, c.value) << c.text;
  }
}

TEST(RonStrings, RefuseBadEscapesAndUnterminatedStrings) {
  // Escape errors point at the backslash, for example column 3 in "a\/b". Unterminated strings
  // report the end of text and where the string opened. A b"..." byte string is not accepted as a
  // string.
  const Failure cases[] = {
      {R"("a\/b")", 3, "unknown escape `\\/`"},
      {R"("a\qb")", 3, "unknown escape `\\q`"},
      {R"("\x80")", 2, "above 0x7F"},
      {R"("\x4")", 2, "two hex digits"},
      {R"("\u12")", 2, "four hex digits"},
      {R"("\uDE00")", 2, "unpaired low surrogate"},
      {R"("\uD83Dx")", 2, "unpaired high surrogate"},
      {R"("\u{110000}")", 2, "not a Unicode scalar value"},
      {R"("\u{D800}")", 2, "not a Unicode scalar value"},
      {R"("\u{}")", 2, "1 to 6 hex digits"},
      {R"("abc)", 5, "unterminated string (opened at line 1, column 1)"},
      {R"("abc\)", 6, "unterminated string"},
      {R"(r#"abc")", 8, "unterminated raw string"},
      {"b\"bytes\"", 1, "expected a string"},
      {"42", 1, "expected a string, found `4`"},
  };
  for (const auto& c : cases) expect_failure(str(c.text), c);
}

TEST(RonText, RefusesInvalidUtf8WhereverItStands) {
  // The column is the first bad byte, counted in characters: "ab\xff" after the quote gives column
  // 4. The check applies in raw strings, in comments and outside any token.
  const Failure cases[] = {
      {"\"ab\xff\"", 4, "invalid UTF-8"},
      {"\"\xc3\x28\"", 2, "invalid UTF-8"},                 // bad continuation
      {"\"\xe0\x80\x80\"", 2, "invalid UTF-8"},             // overlong
      {"\"\xed\xa0\x80\"", 2, "invalid UTF-8"},             // UTF-16 surrogate
      {"\"\xf4\x90\x80\x80\"", 2, "invalid UTF-8"},         // above U+10FFFF
      {"\"\xe2\x82\"", 2, "invalid UTF-8"},                 // truncated
      {"r\"\xff\"", 3, "invalid UTF-8"},
      {"/* \xff */ \"x\"", 4, "invalid UTF-8"},
      {"// \xff\n\"x\"", 4, "invalid UTF-8"},
      {"\xff", 1, "invalid UTF-8"},
      {"\"x\" \xc0", 5, "invalid UTF-8"},
  };
  for (const auto& c : cases) expect_failure(str(c.text), c);
}

// ---------------------------------------------------------------- layout

TEST(RonLayout, SkipsCommentsAndRonWhiteSpace) {
  const std::string_view texts[] = {
      "// line\n\"x\"",
      "/* block */ \"x\" /* after */",
      "/* outer /* inner */ still comment */ \"x\"",
      "/*/ not closed by the slash */ \"x\"",
      "\t\r\n\v\f \"x\" \n",
      "\u2028\u2029\u0085\u200e\u200f\"x\"",
      "\"x\" // closing comment\n",
  };
  for (auto text : texts) {
    const auto result = str(text);
    ASSERT_TRUE(result.has_value()) << text << ": " << result.error().message;
    EXPECT_EQ(*result, "x");
  }
}

TEST(RonLayout, RefusesUnterminatedComments) {
  // A final line comment without a newline fails at end of text, column 18 after 17 characters. In
  // the nested case the outer comment never closes, so the error is at end of text and names where
  // it opened.
  const Failure cases[] = {
      {"\"x\" // no newline", 18, "line comment not terminated by a newline"},
      {"/* a /* b */ \"x\"", 17, "unterminated block comment (opened at line 1, column 1)"},
      {"/ \"x\"", 1, "expected a string, found `/`"},
      {"\"x\" \u00a0", 5, "expected end of text after the value, found `\u00a0`"},  // no-break space is not RON white space
  };
  for (const auto& c : cases) expect_failure(str(c.text), c);
}

TEST(RonLayout, ReportsLinesAndColumnsInCharacters) {
  // Reading fails at the 7 because it is not a string; lines advance on each newline.
  const auto result = str("// é\n\n  /* ü漢 */ 7");
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().line, 3u);
  EXPECT_EQ(result.error().column, 12u);  // after 11 characters, 14 bytes
}

// ---------------------------------------------------------------- skipping

TEST(RonSkip, SkipsEveryKindOfValue) {
  // skip_value accepts forms no typed reader here takes: byte strings, chars, structs, maps, enum
  // variants and raw identifiers. The last text checks that field names starting with b or r are
  // not taken for byte or raw string prefixes.
  const std::string_view texts[] = {
      "42", "-1.5e3", "+inf", "-NaN", "0xff_u8", "true", "None", "Unit", "r#raw_ident",
      R"("s\n")", R"(r#"raw"#)", R"(b"by\xfftes")", R"(br"raw bytes")", "'c'", R"('\'')", R"('\u{e9}')", "'é'",
      "()", "(1, \"two\", (3,),)", "(a: 1, b: [1, 2, {3: \"x\", \"k\": (y: 2)}],)",
      "Some(Foo(x: 'c', y: Bar(1, 2)))", "Variant (named: None)", "[[], [[]], {}]",
      "(brightness: 5, bravo: b\"x\", raw: r\"y\")",
  };
  for (auto text : texts) {
    const auto result = skipped(text);
    EXPECT_TRUE(result.has_value()) << text << ": " << result.error().message;
  }
}

TEST(RonSkip, ValidatesWhatItSkips) {
  // Skipping still checks structure: mixing named and positional fields fails either way, and the
  // column points at the token that broke the rule.
  const Failure cases[] = {
      {"(a: 1, 2)", 8, "expected a field name"},
      {"(1, a: 2)", 6, "named field in a tuple"},
      {"(a: 1, b 2)", 10, "expected `:` after a field name"},
      {"[1 2]", 4, "expected `,` or `]`"},
      {"{1}", 3, "expected `:` after a map key"},
      {"{1: 2", 6, "expected `,` or `}`, found end of text"},
      {"(a: 1", 6, "expected `,` or `)`, found end of text"},
      {"''", 1, "invalid character literal"},
      {"'ab'", 1, "invalid character literal"},
      {"@", 1, "expected a value, found `@`"},
      {"[,]", 2, "expected a value, found `,`"},
      {"\x01", 1, "found control character U+0001"},
  };
  for (const auto& c : cases) expect_failure(skipped(c.text), c);
}

TEST(RonSkip, LimitsNestingWithoutExhaustingTheStack) {
  auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // Exactly max_depth levels pass. One more fails at the first bracket past the limit, column
  // max_depth + 1.
  EXPECT_TRUE(skipped(nested(RonReader::max_depth)).has_value());
  const auto too_deep = skipped(nested(RonReader::max_depth + 1));
  ASSERT_FALSE(too_deep.has_value());
  EXPECT_EQ(too_deep.error().column, RonReader::max_depth + 1);
  EXPECT_EQ(too_deep.error().message, "nesting deeper than 128 levels");
  // Far deeper input fails at the same point, long before the stack could run out.
  const auto very_deep = skipped(std::string(1'000'000, '(') );
  ASSERT_FALSE(very_deep.has_value());
  EXPECT_EQ(very_deep.error().column, RonReader::max_depth + 1);
  // Levels are released when brackets close: many shallow siblings are fine.
  std::string siblings = "[";
  // 1000 siblings each two levels deep stay well under the limit because depth is released on each
  // close.
  for (int i = 0; i < 1000; ++i) siblings += "[[]],";
  EXPECT_TRUE(skipped(siblings + "]").has_value());
}

// ---------------------------------------------------------------- extensions

TEST(RonExtensionsAttribute, ReadsKnownExtensions) {
  // Several attributes may follow one another, spacing inside them is free, and the list may end
  // with a comma. The value 5 is left unread.
  RonReader reader("#![enable(implicit_some)] # ! [ enable ( unwrap_newtypes , explicit_struct_names , ) ] 5");
  ASSERT_TRUE(reader.read_extensions());
  EXPECT_TRUE(reader.extensions().implicit_some);
  EXPECT_TRUE(reader.extensions().unwrap_newtypes);
  EXPECT_TRUE(reader.extensions().explicit_struct_names);
  // Extensions that are not named stay off.
  EXPECT_FALSE(reader.extensions().unwrap_variant_newtypes);
}

TEST(RonExtensionsAttribute, RefusesUnknownOrMalformedAttributes) {
  const Failure cases[] = {
      {"#![enable(teleport)] 1", 11, "unknown extension `teleport`"},
      {"#![allow(implicit_some)] 1", 4, "unknown attribute `allow`"},
      {"#![enable()] 1", 11, "expected an extension name, found `)`"},
      {"#![enable(implicit_some] 1", 24, "expected `,` or `)`"},
      {"#[enable(implicit_some)] 1", 2, "expected `!`"},
      {"1 #![enable(implicit_some)]", 3, "expected end of text"},
  };
  // The last case fails in finish: the value has been read, so a following attribute is just
  // unexpected text at column 3.
  for (const auto& c : cases) expect_failure(u32(c.text), c);
}

}  // namespace
}  // namespace vorn::motor
