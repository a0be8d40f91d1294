/*
 * Tests the host facts and the public address lookup. It checks the JSON form of SystemInfo, which
 * host facts get filled in, and where the profile directory comes from. It also checks how a
 * lookup reply body is trimmed and length-checked, how VORN_PUBLIC_IP_URLS picks the services, and
 * how fetch_public_ip asks each service in turn until one answers usably. The environment tests
 * call setenv and unsetenv, which change the process environment for any test run after them.
 */
#include "host/public_ip.hpp"
#include "host/sysinfo.hpp"

#include <cstdlib>

#include <gtest/gtest.h>

#include "echo_server.hpp"

namespace vorn::bridge {
namespace {

TEST(SystemInfo, MembersInDeclarationOrder) {
  // The CPU text holds double quotes, so the expected JSON shows them backslash-escaped while the
  // members keep declaration order.
  const SystemInfo info{"ana", "/home/ana", "box", "Debian GNU/Linux 12", "Some CPU \"X\"", 8, 15923, "203.0.113.9"};
  EXPECT_EQ(to_json(info),
            R"({"username":"ana","user_profile":"/home/ana","hostname":"box","os":"Debian GNU/Linux 12",)"
            R"("cpu":"Some CPU \"X\"","cpu_cores":8,"ram_mb":15923,"external_ip":"203.0.113.9"})");
}

TEST(SystemInfo, HostFactsAreFilledIn) {
  const auto info = collect_host_facts();
  EXPECT_FALSE(info.username.empty());
  EXPECT_FALSE(info.os.empty());
  EXPECT_GT(info.cpu_cores, 0u);
  EXPECT_GT(info.ram_mb, 0u);
  EXPECT_EQ(info.external_ip, "");
}

TEST(SystemInfo, UserProfileFromTheEnvironment) {
  ::setenv("USERPROFILE", "C:\\Users\\ana", 1);
  // HOME may still hold a value from the environment here, and USERPROFILE wins over it.
  EXPECT_EQ(collect_host_facts().user_profile, "C:\\Users\\ana");
  ::unsetenv("USERPROFILE");
  ::setenv("HOME", "/home/ana", 1);
  EXPECT_EQ(collect_host_facts().user_profile, "/home/ana");
  ::unsetenv("HOME");
  // With both variables removed the profile is an empty string, not an error. HOME stays unset for
  // the rest of the process.
  EXPECT_EQ(collect_host_facts().user_profile, "");
}

TEST(PublicIp, UsableAnswers) {
  // Surrounding spaces and newlines are trimmed and blank bodies give nullopt. A 63-character body
  // is taken while 64 characters is refused, so a long page is not mistaken for an address.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"203.0.113.9\n", "203.0.113.9"},
      {"  2001:db8::1 ", "2001:db8::1"},
      {"", std::nullopt},
      {" \n", std::nullopt},
      {std::string_view("123456789012345678901234567890123456789012345678901234567890123"),
       "123456789012345678901234567890123456789012345678901234567890123"},
      {std::string_view("1234567890123456789012345678901234567890123456789012345678901234"), std::nullopt},
  };
  for (const auto& [body, address] : cases) EXPECT_EQ(usable_public_ip(body), address) << body;
}

TEST(PublicIp, ServicesFromTheSetting) {
  ::unsetenv("VORN_PUBLIC_IP_URLS");
  // With the variable unset, two built-in HTTPS services come back: the first path ends in "/" and
  // the second in "/ip".
  const auto defaults = public_ip_urls_from_env();
  ASSERT_EQ(defaults.size(), 2u);
  EXPECT_TRUE(defaults[0].starts_with("https://") && defaults[0].ends_with("/"));
  EXPECT_TRUE(defaults[1].starts_with("https://") && defaults[1].ends_with("/ip"));
  ::setenv("VORN_PUBLIC_IP_URLS", "http://127.0.0.1:1/a, http://127.0.0.1:2/ip,,", 1);
  EXPECT_EQ(public_ip_urls_from_env(), (std::vector<std::string>{"http://127.0.0.1:1/a", "http://127.0.0.1:2/ip"}));
  ::unsetenv("VORN_PUBLIC_IP_URLS");
}

TEST(PublicIp, TheFirstUsableServiceWins) {
  init_http_client();
  // A 200 reply of 64 characters is one too long, so this service is unusable despite its success
  // status.
  vorn::testing::EchoServer error_page(200, std::string(64, 'x'));
  // A 500 status is refused even though the body looks like an address.
  vorn::testing::EchoServer failing(500, "10.0.0.1");
  vorn::testing::EchoServer good(200, "198.51.100.7\n");
  vorn::testing::EchoServer unused(200, "192.0.2.1");
  // Services are tried in list order and the third answers after trimming. The hit counts below
  // show the first two were asked once each and the fourth never.
  EXPECT_EQ(fetch_public_ip({error_page.url(), failing.url("/ip"), good.url("/ip"), unused.url()}), "198.51.100.7");
  EXPECT_EQ(error_page.hits(), 1);
  EXPECT_EQ(failing.hits(), 1);
  EXPECT_EQ(good.hits(), 1);
  EXPECT_EQ(unused.hits(), 0);
  // When no service answers usably, including an unreachable port, the result is an empty string,
  // and so it is for an empty list.
  EXPECT_EQ(fetch_public_ip({error_page.url(), "http://127.0.0.1:1/"}), "");
  EXPECT_EQ(fetch_public_ip({}), "");
}

}  // namespace
}  // namespace vorn::bridge
