/*
 * Checks that parse_socket_address accepts only a numeric IPv4 address or a bracketed IPv6 address
 * followed by an explicit port up to 65535. It also checks that to_string prints the same text
 * back.
 */
#include "host/address.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

TEST(SocketAddress, NumericAddressesOnly) {
  struct Case {
    const char* text;
    const char* parsed;  // nullptr: refused
  };
  // Host names are never looked up and the short IPv4 form "127.1" is refused. Port 0 is accepted,
  // while an empty or missing port is not.
  const Case cases[] = {
      {"127.0.0.1:9800", "127.0.0.1:9800"},
      {"0.0.0.0:9801", "0.0.0.0:9801"},
      {"[::1]:9800", "[::1]:9800"},
      {"[::]:0", "[::]:0"},
      {"localhost:9800", nullptr},  // never resolved
      {"::1:9800", nullptr},        // IPv6 needs brackets
      {"127.0.0.1:65536", nullptr},
      {"127.0.0.1:", nullptr},
      {"127.0.0.1", nullptr},
      {"127.1:9800", nullptr},
      {"[::1]9800", nullptr},
      {":9800", nullptr},
  };
  for (const auto& c : cases) {
    const auto address = parse_socket_address(c.text);
    if (c.parsed == nullptr) {
      EXPECT_FALSE(address.has_value()) << c.text;
    } else {
      ASSERT_TRUE(address.has_value()) << c.text;
      EXPECT_EQ(to_string(*address), c.parsed);
    }
  }
}

}  // namespace
}  // namespace vorn::bridge
