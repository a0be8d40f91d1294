/*
 * Tests the strict JSON reader and writer. parse_strict must refuse duplicate object members at
 * any depth, comparing names after unescaping. It must give 1-based line and column positions in
 * its errors and cap nesting depth. The typed readers and field helpers then turn a parsed value
 * into results or error texts: absent, null and wrong-typed members each get their own message.
 * Writer and quoted are checked for separators, escapes and replacement of invalid UTF-8, and
 * every quoted output must itself parse strictly.
 */
#include "vorn/motor/json.hpp"
#include "vorn/motor/json_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorn::motor::json {
namespace {

// Gives "(parsed)" on success, so a case that should fail shows up as a mismatch against the
// expected error.
std::string parse_error(std::string_view text) {
  auto value = parse_strict(text);
  return value ? "(parsed)" : value.error();
}

TEST(JsonStrict, FindsDuplicateMembersAtAnyDepth) {
  struct Case {
    std::string_view text;
    std::string_view error;
  };
  const Case cases[] = {
      {R"({"a":1,"a":1})", "duplicate field `a` at line 1 column 10"},
      {R"({"x":[{"b":1,"c":2,"b":3}]})", "duplicate field `b` at line 1 column 22"},
      {R"({"a":1,"\u0061":2})", "duplicate field `a` at line 1 column 15"},
      {"{\n  \"a\": 1,\n  \"a\": 2\n}", "duplicate field `a` at line 3 column 5"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(parse_error(text), error) << text;
}

TEST(JsonStrict, ComparesLongEscapedNamesWhole) {
  // Long names with escapes reach the parser's handler in several parts.
  std::string escaped, plain;
  // 5000 escapes make 30000 bytes of name text that decode to 5000 letters, long enough to arrive
  // at the handler in parts.
  for (int i = 0; i < 5000; ++i) {
    escaped += "\\u0061";
    plain += 'a';
  }
  std::string same = "{\"" + escaped + "\":1,\"" + plain + "\":2}";
  // Only the message start is compared, since the rest holds the long name and a position.
  EXPECT_EQ(parse_error(same).substr(0, 17), "duplicate field `");
  // The names differ only in their last character, so only a comparison of the whole joined name
  // tells them apart.
  std::string different = "{\"" + escaped + "\":1,\"" + plain + "b\":2}";
  EXPECT_TRUE(parse_strict(different).has_value());
}

TEST(JsonStrict, SameNameInDifferentObjectsIsFine) {
  for (std::string_view text :
       {R"([{"a":1},{"a":2}])", R"({"a":{"a":{"a":1}},"b":{"a":2}})", R"({"a":1,"A":2,"a ":3})"}) {
    EXPECT_TRUE(parse_strict(text).has_value()) << text;
  }
}

TEST(JsonStrict, FindsDuplicatesInLargeObjects) {
  std::string object = "{";
  // Each member is followed by a comma, so the object needs one more member to close.
  for (int i = 0; i < 200; ++i) object += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  std::string unique = object + "\"last\":0}";
  auto parsed = parse_strict(unique);
  ASSERT_TRUE(parsed.has_value()) << parsed.error();
  // 200 generated members plus "last".
  EXPECT_EQ(parsed->as_object().size(), 201u);

  std::string repeated = object + "\"k3\":0}";
  // k3 repeats as the final member and must still be found among 200 others.
  EXPECT_EQ(parse_error(repeated).substr(0, 21), "duplicate field `k3` ");
}

TEST(JsonStrict, ReportsSyntaxErrorsWithTheirPosition) {
  EXPECT_EQ(parse_error("{\"a\":\n  tru}"), "syntax error at line 2 column 3");
  // "[1,2" has 4 characters, so end of input is reported at column 5.
  EXPECT_EQ(parse_error("[1,2"), "unexpected end of input at line 1 column 5");
  EXPECT_EQ(parse_error("{} []"), "trailing characters at line 1 column 4");
  // Comments are not JSON, so the first character is already an error.
  EXPECT_EQ(parse_error("// note\n{}"), "syntax error at line 1 column 1");
  // 129 nested arrays are refused while 100 pass, so the depth limit lies from 100 to 128.
  EXPECT_EQ(parse_error(std::string(129, '[') + std::string(129, ']')).substr(0, 17),
            "nesting too deep ");
  EXPECT_TRUE(parse_strict(std::string(100, '[') + std::string(100, ']')).has_value());
}

TEST(JsonStrict, ReadsUnsignedIntegersOnlyInRange) {
  struct Case {
    std::string_view text;
    std::string_view u16;  // result of as_u16, or its error
    std::string_view u64;
  };
  // "-0" reads as 0 for both types. 65536 is one past the u16 range, and 18446744073709551615 is
  // the largest u64. Each error names what it found and the type it wanted.
  const Case cases[] = {
      {"0", "0", "0"},
      {"-0", "0", "0"},
      {"65535", "65535", "65535"},
      {"65536", "invalid value: integer `65536`, expected u16", "65536"},
      {"-1", "invalid value: integer `-1`, expected u16", "invalid value: integer `-1`, expected u64"},
      {"18446744073709551615", "invalid value: integer `18446744073709551615`, expected u16",
       "18446744073709551615"},
      {"2.5", "invalid type: floating point `2.5`, expected u16",
       "invalid type: floating point `2.5`, expected u64"},
      {"true", "invalid type: boolean `true`, expected u16",
       "invalid type: boolean `true`, expected u64"},
      {"null", "invalid type: null, expected u16", "invalid type: null, expected u64"},
      {"{}", "invalid type: object, expected u16", "invalid type: object, expected u64"},
  };
  // Shows either the number or the error text, so one string comparison covers both outcomes.
  auto shown = [](const auto& result) {
    return result ? std::to_string(*result) : result.error();
  };
  for (const auto& [text, u16, u64] : cases) {
    auto value = parse_strict(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(shown(as_u16(*value)), u16) << text;
    EXPECT_EQ(shown(as_u64(*value)), u64) << text;
  }
}

TEST(JsonStrict, FieldReadersTellMissingNullAndWrongType) {
  // One member of each kind, to probe every helper against absent, null and wrong-typed members.
  auto value = parse_strict(R"({"name":"n","none":null,"flag":false,"list":["a","b"],"obj":{"k":1}})");
  ASSERT_TRUE(value.has_value());
  const auto& object = value->as_object();

  EXPECT_EQ(required_text(object, "name"), "n");
  // For a required field, an absent member and a null member give different errors.
  EXPECT_EQ(required_text(object, "nope").error(), "missing field `nope`");
  EXPECT_EQ(required_text(object, "none").error(), "invalid type: null, expected a string");
  EXPECT_EQ(optional_text(object, "none").value(), std::nullopt);
  // For an optional field, both absent and null read as nullopt.
  EXPECT_EQ(optional_text(object, "nope").value(), std::nullopt);
  EXPECT_EQ(optional_text(object, "name").value(), "n");
  // An optional reader still refuses a present value of the wrong type.
  EXPECT_EQ(optional_text(object, "flag").error(), "invalid type: boolean `false`, expected a string");
  EXPECT_EQ(required_bool(object, "flag"), false);
  EXPECT_EQ(optional_bool(object, "none").value(), std::nullopt);
  EXPECT_EQ(required_text_list(object, "list"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(required_text_list(object, "name").error(), "invalid type: string \"n\", expected an array");
  // required_object yields something whose get() gives the nested object, which required_u32 then
  // reads.
  EXPECT_EQ(required_u32(required_object(object, "obj")->get(), "k"), 1u);
  // Null gives a successful result holding an empty optional.
  EXPECT_FALSE(optional_object(object, "none")->has_value());
  EXPECT_EQ(optional_object(object, "list").error(), "invalid type: array, expected an object");
}

TEST(JsonStrict, ErrorTextsShowOnlyTheStartOfLongStrings) {
  auto value = parse_strict("\"" + std::string(1000, 'x') + "\"");
  ASSERT_TRUE(value.has_value());
  // Only the first 40 characters are shown, followed by a closing quote and an ellipsis.
  EXPECT_EQ(describe(*value), "string \"" + std::string(40, 'x') + "\"…");
  // A cut never splits a UTF-8 sequence.
  auto accented = parse_strict("\"" + std::string(39, 'x') + "éééé\"");
  // The 40-byte limit falls inside the first two-byte character, so the cut moves back to 39
  // bytes.
  EXPECT_EQ(describe(*accented), "string \"" + std::string(39, 'x') + "\"…");
}

TEST(JsonStrict, FindsTheVariantNamedByTheTag) {
  constexpr std::string_view names[] = {"Hello", "Bye"};
  auto value = parse_strict(R"({"kind":"Bye","type":"Hello"})");
  ASSERT_TRUE(value.has_value());
  // Any member can act as the tag. The index is the position of its string in names.
  EXPECT_EQ(variant_index(value->as_object(), "type", names), 0u);
  EXPECT_EQ(variant_index(value->as_object(), "kind", names), 1u);
  EXPECT_EQ(variant_index(value->as_object(), "tag", names).error(), "missing field `tag`");
  auto unknown = parse_strict(R"({"type":"Hi"})");
  // The error lists every accepted name in order.
  EXPECT_EQ(variant_index(unknown->as_object(), "type", names).error(),
            "unknown variant `Hi`, expected one of `Hello`, `Bye`");
}

TEST(JsonWriter, SeparatesMembersAndElements) {
  Writer writer;
  // Commas are inserted by the writer itself, and each call returns the writer so calls chain.
  writer.begin_object().key("a").begin_array().number(std::uint64_t{1}).begin_object().key("b").null();
  writer.end_object().begin_array().end_array().end_array();
  // Two bytes encode to three base64 characters plus one '=' of padding.
  writer.key("c").number(std::int64_t{-5}).key("d").boolean(true).key("e").base64(
      std::vector<std::uint8_t>{'h', 'i'});
  writer.end_object();
  EXPECT_EQ(writer.text(), R"({"a":[1,{"b":null},[]],"c":-5,"d":true,"e":"aGk="})");
}

TEST(JsonWriter, QuotesTextAndReplacesInvalidUtf8) {
  struct Case {
    std::string_view text;
    std::string_view json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"\"\\/", R"("\"\\/")"},
      {"\b\f\n\r\t\x01\x1f\x7f", R"("\b\f\n\r\t\u0001\u001f)" "\x7f\""},
      {std::string_view("a\0b", 3), R"("a\u0000b")"},
      {"é€😀", "\"é€😀\""},
      {"\xff", "\"\xEF\xBF\xBD\""},                                  // never valid
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong
      {"\xE2\x82", "\"\xEF\xBF\xBD\""},                              // cut short at the end
      {"\xE2\x82x", "\"\xEF\xBF\xBDx\""},                            // cut short before ASCII
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // UTF-16 surrogate
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // > U+10FFFF
      {"\xF0\x9F\x98" "A", "\"\xEF\xBF\xBD" "A\""},
  };
  for (const auto& [text, json] : cases) {
    std::string out = quoted(text);
    EXPECT_EQ(out, json);
    // Every output must also parse strictly, so the writer never emits text the reader would
    // refuse.
    EXPECT_TRUE(parse_strict(out).has_value()) << out;
  }
}

}  // namespace
}  // namespace vorn::motor::json
