/*
 * Tests base64 encoding against two decoders. The strict decoder returns an exact error message
 * for any non-canonical input. The lenient one skips white space, stops at the first '=' and
 * returns empty bytes when it meets a foreign character. Round trips cover each remainder of the
 * length modulo 3. The error strings pin which check fires first and the offset it reports.
 */
#include "vorn/motor/base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorn::motor {
namespace {

// Copies a view's characters into Bytes, so text literals can stand in for byte values.
Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct Vector {
  std::string_view plain;
  std::string_view encoded;
};

// RFC 4648 section 10.
constexpr Vector rfc_vectors[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  for (const auto& [plain, encoded] : rfc_vectors) {
    EXPECT_EQ(encode_base64(bytes_of(plain)), encoded);
    auto decoded = decode_base64_strict(encoded);
    ASSERT_TRUE(decoded.has_value()) << encoded << ": " << decoded.error();
    EXPECT_EQ(*decoded, bytes_of(plain)) << encoded;
  }
}

// The full table holds bytes 255 down to 0, so every value occurs. Sizes 253 to 256 leave
// remainders 1, 2, 0 and 1 modulo 3. For 253 bytes that means 85 groups, i.e. 340 characters. The
// '+' and '/' checks show the two highest symbols really appear in the output.
TEST(Base64, RoundTripsEveryByteValueAtEveryRemainder) {
  Bytes all(256);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(255 - i);
  for (std::size_t size : {253u, 254u, 255u, 256u}) {
    Bytes prefix(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(size));
    std::string encoded = encode_base64(prefix);
    EXPECT_EQ(encoded.size(), base64_encoded_size(size));
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(decode_base64_strict(encoded), prefix) << size;
  }
}

// The encoding is appended, so existing content stays in front of it.
TEST(Base64, AppendKeepsWhatIsAlreadyThere) {
  std::string out = "data:";
  append_base64(out, bytes_of("foob"));
  EXPECT_EQ(out, "data:Zm9vYg==");
}

struct StrictFailure {
  std::string_view input;
  std::string_view error;
};

// Length is checked before characters, so even a stray line feed is reported as a length error. A
// misplaced '=' is reported at its own offset; for example, 'Zg==Zg==' fails at 2 because padding
// may only end the input. A printable foreign character is quoted, while other bytes are shown in
// hex. Non-zero leftover bits in the last data character are refused.
TEST(Base64, StrictDecodingRefusesAnythingNonCanonical) {
  const StrictFailure cases[] = {
      {"Zg", "invalid base64 length 2: not a multiple of 4"},
      {"Zm9vYg", "invalid base64 length 6: not a multiple of 4"},
      {"Zm9vYg=", "invalid base64 length 7: not a multiple of 4"},
      {"Zm9v\n", "invalid base64 length 5: not a multiple of 4"},
      {"Z===", "invalid base64 padding at offset 1"},
      {"Zg=a", "invalid base64 padding at offset 2"},
      {"=Zg=", "invalid base64 padding at offset 0"},
      {"Zg==Zg==", "invalid base64 padding at offset 2"},
      {"Zm9!", "invalid base64 character `!` at offset 3"},
      {"Zm9 ", "invalid base64 character byte 0x20 at offset 3"},
      {"Zm-_", "invalid base64 character `-` at offset 2"},
      {"Zm\xC3\xA9", "invalid base64 character byte 0xC3 at offset 2"},
      {"Zm9vYm!=", "invalid base64 character `!` at offset 6"},
      {"Zh==", "invalid base64: non-zero unused bits in the last character at offset 1"},
      {"Zm9=", "invalid base64: non-zero unused bits in the last character at offset 2"},
  };
  for (const auto& [input, error] : cases) {
    auto decoded = decode_base64_strict(input);
    ASSERT_FALSE(decoded.has_value()) << input;
    EXPECT_EQ(decoded.error(), error) << input;
  }
}

struct LenientCase {
  std::string_view input;
  std::string_view plain;
};

// Only whole bytes are kept. 'Zm9vY' holds 5 × 6 = 30 bits, which gives 3 bytes with 6 bits
// dropped.
TEST(Base64, LenientDecodingSkipsWhiteSpaceStopsAtPaddingAndDropsLeftoverBits) {
  const LenientCase cases[] = {
      {"", ""},
      {"Zm9vYmFy", "foobar"},
      {"Zm9v\r\nYmFy", "foobar"},
      {" Zm\t9v\fYm\nFy ", "foobar"},
      {"Zm9vYg", "foob"},             // no padding
      {"Zm9vY", "foo"},               // six bits left over
      {"Zg==", "f"},
      {"Zg==!!not base64", "f"},      // everything after '=' is ignored
      {"Zm9v=YmFy", "foo"},
      {"=Zm9v", ""},
      {"Zh==", "f"},                  // unused bits need not be zero
  };
  for (const auto& [input, plain] : cases) {
    EXPECT_EQ(decode_base64_lenient(input), bytes_of(plain)) << input;
  }
}

// \v is not among the skipped white-space characters, and NUL is foreign too. The explicit length
// 5 keeps the NUL inside the view.
TEST(Base64, LenientDecodingGivesNothingForAForeignCharacter) {
  for (std::string_view input : {"Zm9v-YmFy", "Zm9v_", "Zm9v\vYmFy", "Zm9v\xC3\xA9"}) {
    EXPECT_TRUE(decode_base64_lenient(input).empty()) << input;
  }
  EXPECT_TRUE(decode_base64_lenient(std::string_view("Zm9v\0", 5)).empty());
}

// 1000 bytes encode to 1336 characters, split into 18 lines of at most 76. The 36 added CRLF bytes
// make 1372, which is still a multiple of 4. So strict decoding fails on the carriage return at
// offset 76, not on length.
TEST(Base64, LenientDecodingReadsMimeStyleLines) {
  Bytes body(1000);
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(i * 31 + 7);
  std::string encoded = encode_base64(body);
  std::string wrapped;
  for (std::size_t i = 0; i < encoded.size(); i += 76) {
    wrapped += encoded.substr(i, 76);
    wrapped += "\r\n";
  }
  EXPECT_EQ(decode_base64_lenient(wrapped), body);
  EXPECT_FALSE(decode_base64_strict(wrapped).has_value());
}

}  // namespace
}  // namespace vorn::motor
