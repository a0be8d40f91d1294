#include "http/access.hpp"
#include "http/router.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

TEST(HttpRouter, DispatchOrder) {
  struct Case {
    std::string_view method;
    std::string_view path;
    Route route;
  };
  const Case cases[] = {
      {"OPTIONS", "/api/project", Route::preflight},
      {"OPTIONS", "/fs//etc/passwd", Route::preflight},
      {"GET", "/sysinfo", Route::host_info},
      {"GET", "/telemetry/sysinfo", Route::host_info},
      {"POST", "/sysinfo", Route::static_file},
      {"GET", "/sysinfo?x=1", Route::static_file},
      {"POST", "/telemetry/sysinfo", Route::telemetry},
      {"GET", "/telemetry", Route::telemetry},
      {"GET", "/telemetryfoo", Route::telemetry},
      {"DELETE", "/api/play", Route::play},
      {"GET", "/api/play/status", Route::play},
      {"POST", "/api/play/", Route::editor_api},
      {"GET", "/api/play?x", Route::editor_api},
      {"GET", "/api/screenshot/game", Route::game_screenshot},
      {"POST", "/api/screenshot/game", Route::game_screenshot},
      {"PUT", "/api/screenshot/game", Route::editor_api},
      {"GET", "/api/screenshot/game?x", Route::editor_api},
      {"GET", "/api", Route::editor_api},
      {"GET", "/api/project", Route::editor_api},
      {"GET", "/apix", Route::static_file},
      {"GET", "/API/project", Route::static_file},
      {"GET", "/fs//etc/hostname", Route::static_file},
      {"GET", "/", Route::static_file},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(route_request(c.method, c.path), c.route) << c.method << " " << c.path;
  }
}

class HttpAccess : public ::testing::Test {
 protected:
  std::optional<std::string> refusal(std::string_view method, std::string_view path, std::string_view peer,
                                     std::optional<std::string_view> origin = std::nullopt,
                                     std::optional<std::string_view> host = std::nullopt) const {
    return access_refusal(route_request(method, path), method, path, RequestSource{peer, origin, host}, policy);
  }
  AccessPolicy policy{"127.0.0.1", {"http://devbox.lan:9801"}, false};
};

constexpr std::string_view remote_body =
    "{\"error\":\"Remote access to sensitive routes disabled. Pass --dangerously-allow-remote to the "
    "bridge if you understand the risk.\"}";

TEST_F(HttpAccess, RemotePeersAreKeptOffGuardedPaths) {
  EXPECT_EQ(remote_body.size(), 129u);
  for (const auto* path : {"/fs//etc/hostname", "/fs?path=x", "/fsx", "/api/project", "/api",
                           "/telemetry/usage", "/telemetry/sysinfo", "/api/play"}) {
    EXPECT_EQ(refusal("GET", path, "192.168.1.9"), remote_body) << path;
    EXPECT_EQ(refusal("GET", path, "::ffff:127.0.0.1"), remote_body) << path;
    EXPECT_EQ(refusal("GET", path, "127.0.0.1"), std::nullopt) << path;
  }
  for (const auto* path : {"/", "/index.html", "/sysinfo", "/apix"}) {
    EXPECT_EQ(refusal("GET", path, "192.168.1.9"), std::nullopt) << path;
  }
  EXPECT_EQ(refusal("OPTIONS", "/api/project", "192.168.1.9", "https://evil.example"), std::nullopt);
  policy.allow_remote = true;
  EXPECT_EQ(refusal("GET", "/api/project", "192.168.1.9"), std::nullopt);
}

TEST_F(HttpAccess, ForeignPagesAreKeptOffGuardedPathsAndHostInformation) {
  const std::string_view foreign = "https://evil.example";
  for (const auto* path : {"/fs//etc/passwd", "/api/project", "/api/play", "/telemetry/admin",
                           "/telemetry/sysinfo", "/sysinfo"}) {
    const auto refused = refusal("GET", path, "127.0.0.1", foreign);
    ASSERT_TRUE(refused) << path;
    EXPECT_TRUE(refused->starts_with("{\"error\":\"Cross-origin request refused: origin https://evil.example"))
        << *refused;
  }
  EXPECT_TRUE(refusal("GET", "/api/project", "127.0.0.1", "null"));
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", "http://localhost:5173"));
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", "http://devbox.lan:9801"));
  EXPECT_FALSE(refusal("GET", "/index.html", "127.0.0.1", foreign));
  // Remote peers read host information with their own Host header, but not from foreign pages.
  EXPECT_FALSE(refusal("GET", "/sysinfo", "192.168.1.9", std::nullopt, "192.168.1.2:9801"));
  EXPECT_TRUE(refusal("GET", "/sysinfo", "192.168.1.9", foreign));
}

TEST_F(HttpAccess, ReboundNamesAreRefused) {
  for (const auto* path : {"/fs//etc/passwd", "/api/project", "/telemetry/stats", "/sysinfo"}) {
    const auto refused = refusal("GET", path, "127.0.0.1", std::nullopt, "evil.example:9801");
    ASSERT_TRUE(refused) << path;
    EXPECT_TRUE(refused->starts_with("{\"error\":\"Request refused: host evil.example:9801")) << *refused;
  }
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", std::nullopt, "localhost:9801"));
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", std::nullopt, "[::1]:9801"));
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", std::nullopt, "devbox.lan"));
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1"));
  EXPECT_FALSE(refusal("GET", "/index.html", "127.0.0.1", std::nullopt, "evil.example"));
  policy.allow_remote = true;
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", std::nullopt, "evil.example"));
}

TEST_F(HttpAccess, PublicTelemetryReportRoutesAcceptAnyPage) {
  const std::pair<std::string_view, std::string_view> open[] = {
      {"POST", "/telemetry/usage"}, {"POST", "/telemetry/machine"}, {"POST", "/telemetry/feedback"},
      {"GET", "/telemetry"},        {"GET", "/telemetry/"},        {"GET", "/telemetry/health"},
      {"GET", "/telemetry/uuid"},   {"GET", "/telemetry/my/abc"},
  };
  for (const auto& [method, path] : open) {
    EXPECT_FALSE(refusal(method, path, "127.0.0.1", "https://site.example", "site.example")) << path;
    // ... but the loopback rule still applies to them.
    EXPECT_TRUE(refusal(method, path, "192.168.1.9")) << path;
  }
  const std::pair<std::string_view, std::string_view> closed[] = {
      {"GET", "/telemetry/usage"}, {"GET", "/telemetry/feedback"}, {"POST", "/telemetry/reply/1"},
      {"GET", "/telemetry/stats"}, {"GET", "/telemetry/uuid?x"},   {"POST", "/telemetry/health"},
  };
  for (const auto& [method, path] : closed) {
    EXPECT_TRUE(refusal(method, path, "127.0.0.1", "https://site.example")) << method << " " << path;
  }
}

}  // namespace
}  // namespace vorn::bridge
