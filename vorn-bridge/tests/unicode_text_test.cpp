/*
 * Checks that to_lower_unicode lower-cases without depending on the locale and replaces bytes it
 * cannot decode. Also checks that trim_unicode_space and split_unicode_space treat non-ASCII white
 * space like ASCII white space.
 */
#include "unicode_lower.hpp"
#include "unicode_space.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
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
  // Streaming `text` into the failure names the input that went wrong.
  for (const auto& [text, lower] : cases) EXPECT_EQ(to_lower_unicode(text), lower) << text;
}

TEST(UnicodeText, WhiteSpaceBeyondAscii) {
  // Only leading and trailing white space is removed; the space between a and b stays.
  EXPECT_EQ(trim_unicode_space("\xE3\x80\x80 a b\t\xC2\xA0"), "a b");
  EXPECT_EQ(trim_unicode_space(" \xC2\xA0 "), "");
  // A multibyte character that is not white space must come back unchanged, not have its bytes
  // trimmed.
  EXPECT_EQ(trim_unicode_space("\xC3\xA9"), "\xC3\xA9");
  EXPECT_EQ(split_unicode_space("a\xE2\x80\x83"
                                "b  c\xC2\x85"),
            (std::vector<std::string_view>{"a", "b", "c"}));
  // Input made only of white space yields no fields, not empty ones.
  EXPECT_TRUE(split_unicode_space(" \t ").empty());
}

}  // namespace
}  // namespace vorn::bridge
