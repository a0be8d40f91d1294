/*
 * Tests for the ICU-backed text helpers: locale-independent lower-casing, trimming and splitting
 * on Unicode white space, list splitting with trimmed pieces, the alphanumeric test and the ASCII
 * base of decomposable letters.
 */
#include "vorn/base/unicode.hpp"

#include <gtest/gtest.h>

namespace vorn::base::unicode {
namespace {

TEST(UnicodeText, LowerCaseIndependentOfLocale) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"My Game", "my game"},
      {"ÜBER", "über"},
      {"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},  // final sigma
      {"İ", "i\xCC\x87"},
      {"I", "i"},
      {"\xFF", "\xEF\xBF\xBD"},
      {"", ""},
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(to_lower(text), lower) << text;
}

TEST(UnicodeText, WhiteSpaceBeyondAscii) {
  // Space beyond ASCII is trimmed from both ends, while a lone two-byte letter stays.
  EXPECT_EQ(trim_white_space("\xE3\x80\x80 a b\t\xC2\xA0"), "a b");
  EXPECT_EQ(trim_white_space(" \xC2\xA0 "), "");
  EXPECT_EQ(trim_white_space("\xC3\xA9"), "\xC3\xA9");
  EXPECT_EQ(split_white_space("a\xE2\x80\x83"
                              "b  c\xC2\x85"),
            (std::vector<std::string_view>{"a", "b", "c"}));
  EXPECT_TRUE(split_white_space(" \t ").empty());
}

TEST(UnicodeText, ListsSplitAtTheSeparatorAndTrimmed) {
  using Pieces = std::vector<std::string_view>;
  // A no-break space after the comma is trimmed away, and empty pieces are dropped.
  EXPECT_EQ(split_trimmed(" http://a/ ,\xC2\xA0http://b ", ','), (Pieces{"http://a/", "http://b"}));
  EXPECT_EQ(split_trimmed("a,,b,", ','), (Pieces{"a", "b"}));
  EXPECT_TRUE(split_trimmed(" , ", ',').empty());
  EXPECT_TRUE(split_trimmed("", ',').empty());
}

TEST(UnicodeText, InvalidBytesAreNeverWhiteSpace) {
  // An overlong form of " " and a lone continuation byte stay in the text.
  EXPECT_EQ(trim_white_space(" \xC0\xA0x\x80 "), "\xC0\xA0x\x80");
  // The invalid bytes keep a and z together in one piece.
  EXPECT_EQ(split_white_space("a\xC0\xA0z"), (std::vector<std::string_view>{"a\xC0\xA0z"}));
}

TEST(UnicodeText, AlphanumericAsRustSeesIt) {
  const std::pair<char32_t, bool> cases[] = {
      {U'a', true}, {U'Z', true}, {U'7', true}, {U'é', true}, {U'ж', true}, {U'漢', true},
      {U'Ⅻ', true},  // letter number
      {U'½', true},  // other number
      {U'_', false}, {U'-', false}, {U' ', false}, {U'\uFFFD', false}, {U'😀', false},
  };
  for (const auto& [c, alphanumeric] : cases) {
    // The replacement character and the emoji are neither letters nor numbers.
    EXPECT_EQ(is_alphanumeric(c), alphanumeric) << static_cast<unsigned>(c);
  }
}

TEST(UnicodeText, AsciiBaseOfDecomposableLetters) {
  const std::pair<char32_t, char> cases[] = {
      {U'a', 'a'}, {U'é', 'e'}, {U'Å', 'A'}, {U'ç', 'c'}, {U'ß', 0}, {U'ゲ', 0}, {U'😀', 0},
  };
  for (const auto& [c, base] : cases) {
    // 0 means no ASCII base: ß has no decomposition, and ゲ decomposes to a non-ASCII base.
    EXPECT_EQ(ascii_base(c), base) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace vorn::base::unicode
