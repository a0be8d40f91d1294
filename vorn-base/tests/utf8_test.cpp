/*
 * Tests the UTF-8 helpers. decode gives a code point, a length and a validity flag at an offset,
 * and sequence_length and is_valid must agree with it. to_lossy puts one replacement for each
 * maximal invalid prefix. next_code_point walks text, append encodes it, and prefix cuts at a byte
 * limit without splitting a character.
 */
#include "vorn/base/utf8.hpp"

#include <gtest/gtest.h>

namespace vorn::base::utf8 {
namespace {

// One decode expectation. An invalid case still has a length, which is the number of bytes one
// replacement covers, and its code_point is replacement_character.
struct DecodeCase {
  std::string_view bytes;
  char32_t code_point;
  std::size_t length;
  bool valid;
};

TEST(Utf8, DecodesWellFormedSequencesAndMeasuresInvalidOnes) {
  const DecodeCase cases[] = {
      {"A", U'A', 1, true},
      {"\xC3\xA9", U'é', 2, true},
      {"\xE2\x82\xAC", U'€', 3, true},
      {"\xF0\x9F\x98\x80", U'😀', 4, true},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, true},
      {"\x80", replacement_character, 1, false},          // lone continuation
      {"\xC0\xAF", replacement_character, 1, false},      // overlong lead
      {"\xE0\x80\xAF", replacement_character, 1, false},  // overlong three bytes
      {"\xED\xA0\x80", replacement_character, 1, false},  // surrogate
      {"\xF4\x90\x80\x80", replacement_character, 1, false},  // above U+10FFFF
      {"\xF5\x80", replacement_character, 1, false},
      {"\xE2\x82", replacement_character, 2, false},      // truncated: one replacement for both
      {"\xE2\x82" "A", replacement_character, 2, false},
      {"\xF0\x9F\x98", replacement_character, 3, false},
  };
  for (const auto& c : cases) {
    const Decoded decoded = decode(c.bytes, 0);
    EXPECT_EQ(decoded.code_point, c.code_point) << c.bytes;
    EXPECT_EQ(decoded.length, c.length) << c.bytes;
    EXPECT_EQ(decoded.valid, c.valid) << c.bytes;
    // sequence_length reports 0 for an invalid start, so it matches the decoded length only on
    // valid cases. For example, the truncated "\xE2\x82" decodes with length 2 but has sequence
    // length 0.
    EXPECT_EQ(sequence_length(c.bytes, 0), c.valid ? c.length : 0) << c.bytes;
    // Each case is a single sequence, so the whole input is valid only when the case is valid and
    // its length covers every byte.
    EXPECT_EQ(is_valid(c.bytes), c.valid && c.length == c.bytes.size()) << c.bytes;
  }
}

TEST(Utf8, LossyTextReplacesEachMaximalInvalidPrefixOnce) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE2\x82" "A", "\xEF\xBF\xBD" "A"},
      {"\xC3\xA9\x80\x80", "\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x98", "\xEF\xBF\xBD"},
  };
  // A truncated lead and its continuations become one replacement, while each stray continuation
  // after a complete character becomes a replacement of its own.
  for (const auto& [bytes, text] : cases) EXPECT_EQ(to_lossy(bytes), text) << bytes;
}

TEST(Utf8, ChecksAndLossyConversion) {
  EXPECT_TRUE(is_valid("plain é 日本 🎮"));
  EXPECT_FALSE(is_valid("\xff"));
  EXPECT_FALSE(is_valid("\xed\xa0\x80"));  // a surrogate
  EXPECT_FALSE(is_valid("\xc3"));          // cut short
  EXPECT_EQ(to_lossy("a\xff" "b"), "a\xEF\xBF\xBD" "b");
  // A truncated sequence is one replacement, then the next character.
  EXPECT_EQ(to_lossy("\xe6\x97" "x"), "\xEF\xBF\xBD" "x");
}

TEST(Utf8, WalksCodePoints) {
  const std::string_view text = "a\xC3\xA9\xFF\xE2\x82\xAC";
  std::u32string seen;
  // The loop ends only because next_code_point always moves pos forward, by one byte for the
  // invalid 0xFF.
  for (std::size_t pos = 0; pos < text.size();) seen += next_code_point(text, pos);
  EXPECT_EQ(seen, U"aé\uFFFD€");
}

TEST(Utf8, EncodesEveryLength) {
  for (const char32_t c : {U'A', U'é', U'€', U'😀', U'\U0010FFFF'}) {
    std::string encoded;
    append(encoded, c);
    std::size_t pos = 0;
    // This is a round trip: decoding must return the same code point and consume exactly the bytes
    // that append wrote.
    EXPECT_EQ(next_code_point(encoded, pos), c);
    EXPECT_EQ(pos, encoded.size());
  }
}

TEST(Utf8, CutsNeverSplitACharacter) {
  EXPECT_EQ(prefix("hello", 10), "hello");
  EXPECT_EQ(prefix("hello", 3), "hel");
  EXPECT_EQ(prefix("aé", 2), "a");    // "é" is two bytes
  EXPECT_EQ(prefix("a€b", 3), "a");   // "€" is three
  EXPECT_EQ(prefix("a€b", 4), "a€");
  // When the first character alone exceeds the limit, the result is empty: the four-byte character
  // does not fit in 3 bytes, so the x after it is never reached.
  EXPECT_EQ(prefix("😀x", 3), "");
  EXPECT_EQ(prefix("", 0), "");
}

}  // namespace
}  // namespace vorn::base::utf8
