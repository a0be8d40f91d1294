/*
 * Tests json_body output: compact text with object members sorted by byte value at every depth,
 * escaped strings with invalid UTF-8 replaced by U+FFFD, and exact integers, with doubles always
 * showing a fraction or exponent.
 */
#include "http/json_body.hpp"

#include <limits>

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

// Byte order puts "B" and "Z" before lowercase letters and the two-byte é after all ASCII names,
// whatever order the members were inserted in.
TEST(JsonBody, CompactWithMembersInByteOrder) {
  boost::json::object nested;
  nested["b"] = 1;
  nested["B"] = 2;
  nested["a"] = nullptr;
  boost::json::object body;
  body["status"] = "ok";
  body["pid"] = 42;
  body["args"] = boost::json::array{"x", "y \"q\"", nested};
  body["cwd"] = nullptr;
  body["\xC3\xA9"] = true;
  body["Z"] = -1;
  body["log_path"] = "/tmp/g\n.log";
  EXPECT_EQ(json_body(body),
            "{\"Z\":-1,\"args\":[\"x\",\"y \\\"q\\\"\",{\"B\":2,\"a\":null,\"b\":1}],\"cwd\":null,"
            "\"log_path\":\"/tmp/g\\n.log\",\"pid\":42,\"status\":\"ok\",\"\xC3\xA9\":true}");
}

TEST(JsonBody, Scalars) {
  const std::pair<boost::json::value, std::string_view> cases[] = {
      {boost::json::value(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {boost::json::value(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {boost::json::value(1.0), "1.0"},
      {boost::json::value(0.25), "0.25"},
      {boost::json::value(1e300), "1e300"},
      {boost::json::value(false), "false"},
      {boost::json::value("\x01"), "\"\\u0001\""},
      {boost::json::value("\xFF"), "\"\xEF\xBF\xBD\""},
      {boost::json::array{}, "[]"},
      {boost::json::object{}, "{}"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(json_body(value), text);
}

}  // namespace
}  // namespace vorn::bridge
