/*
 * Checks the three gates of an AccessPolicy built from a bind address, an allow-list of origins
 * and a remote flag. origin_allowed covers the Origin header, host_allowed covers the Host header,
 * and peer_allowed covers the connecting address. Each case table runs in a loop that streams the
 * input into the failure message, so a broken row names itself.
 */
#include "http/access_policy.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

// Bound to loopback, with one extra allowed origin and remote peers off. The tests reuse it as the
// strict baseline.
const AccessPolicy local{"127.0.0.1", {"http://devbox.lan:9801"}, false};

TEST(AccessPolicy, OriginsFromLoopbackOrTheAllowListOnly) {
  struct Case {
    const char* origin;
    bool allowed;
  };
  // Loopback is matched on the parsed host, not on a text prefix, so "127.0.0.1.evil.example" and
  // "localhost.evil.example" are refused. Origins with user info before the host are refused, as
  // are the literal "null" and the empty string. Scheme and host case do not matter, and any
  // 127.x.y.z address counts as loopback.
  const Case cases[] = {
      {"http://127.0.0.1:9801", true},
      {"http://127.4.5.6", true},
      {"http://localhost:3000", true},
      {"https://LOCALHOST", true},
      {"http://[::1]:9801", true},
      {"http://devbox.lan:9801", true},   // exact allow-list entry
      {"http://devbox.lan:9802", false},  // same host, other port: not the allowed origin
      {"https://evil.example", false},
      {"http://127.0.0.1.evil.example", false},
      {"http://localhost.evil.example", false},
      {"null", false},
      {"http://user@127.0.0.1", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(origin_allowed(local, c.origin), c.allowed) << c.origin;
  }
}

TEST(AccessPolicy, HostHeaderMustNameThisBridge) {
  struct Case {
    const char* host;
    bool allowed;
  };
  // devbox.lan passes as a Host only because it is the host of an allowed origin. The Host port is
  // not compared against the origin's port here.
  const Case cases[] = {
      {"127.0.0.1:9800", true}, {"localhost:9800", true}, {"localhost", true},
      {"[::1]:9800", true},     {"devbox.lan:9800", true},  // host of an allowed origin
      {"evil.example:9800", false}, {"192.168.1.20:9800", false},
  };
  for (const auto& c : cases) EXPECT_EQ(host_allowed(local, c.host), c.allowed) << c.host;

  // A non-loopback bind address is itself an acceptable Host. Any other name is still refused,
  // even if it resolves to that address.
  const AccessPolicy lan{"192.168.1.20", {}, false};
  EXPECT_TRUE(host_allowed(lan, "192.168.1.20:9800"));  // the bind address itself
  EXPECT_FALSE(host_allowed(lan, "rebound.example:9800"));

  // With the remote flag set, any Host is accepted.
  const AccessPolicy remote{"0.0.0.0", {}, true};
  EXPECT_TRUE(host_allowed(remote, "anything.example"));
}

TEST(AccessPolicy, RemotePeersNeedTheFlag) {
  const auto lan_peer = boost::asio::ip::make_address("192.168.1.7");
  EXPECT_FALSE(peer_allowed(local, lan_peer));
  EXPECT_TRUE(peer_allowed(local, boost::asio::ip::make_address("127.0.0.1")));
  EXPECT_TRUE(peer_allowed(local, boost::asio::ip::make_address("::1")));
  // An IPv4-mapped IPv6 address counts as loopback only when the embedded IPv4 address is
  // loopback.
  EXPECT_TRUE(peer_allowed(local, boost::asio::ip::make_address("::ffff:127.0.0.1")));
  EXPECT_FALSE(peer_allowed(local, boost::asio::ip::make_address("::ffff:10.0.0.1")));
  EXPECT_TRUE(peer_allowed(AccessPolicy{"0.0.0.0", {}, true}, lan_peer));
}

}  // namespace
}  // namespace vorn::bridge
