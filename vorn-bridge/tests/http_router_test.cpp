/*
 * Tests request routing and the access policy built on it. route_request maps a method and path to
 * a Route. access_refusal then takes that route, the request's source (peer, Origin, Host,
 * Sec-Fetch-Site, forwarded flag) and an AccessPolicy, and returns nothing or the JSON body of a
 * refusal. The HttpAccess fixture always routes before checking access, and working_dir_access is
 * checked against the same source rules.
 */
#include "http/access.hpp"
#include "http/router.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

// The table fixes precedence: OPTIONS is preflight on any path, even /fs ones. /sysinfo and
// /telemetry/sysinfo are host_info only for GET without a query; other methods fall to their
// prefix. Any path starting /telemetry, even /telemetryfoo, is telemetry. /api must be exact or
// followed by a slash, since /apix is a static file, and matching is case-sensitive.
// /api/play/status routes to play, yet /api/play/ does not.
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
  // Builds a source with no Sec-Fetch-Site that is not marked forwarded.
  std::optional<std::string> refusal(std::string_view method, std::string_view path, std::string_view peer,
                                     std::optional<std::string_view> origin = std::nullopt,
                                     std::optional<std::string_view> host = std::nullopt) const {
    return refusal_from(method, path, RequestSource{peer, origin, host, std::nullopt, false});
  }
  std::optional<std::string> refusal_from(std::string_view method, std::string_view path,
                                          const RequestSource& source) const {
    // Routes first, as dispatch would, so the policy judges the same Route the request would
    // reach.
    return access_refusal(route_request(method, path), method, path, source, policy);
  }
  // allow_remote starts false; tests set it true to show each refusal lifting. The listed origin,
  // and its host, are the extra ones the tests expect to be allowed.
  AccessPolicy policy{"127.0.0.1", {"http://devbox.lan:9801"}, false};
};

constexpr std::string_view remote_body =
    "{\"error\":\"Remote access to sensitive routes disabled. Pass --dangerously-allow-remote to the "
    "bridge if you understand the risk.\"}";

TEST_F(HttpAccess, RemotePeersAreKeptOffGuardedPaths) {
  EXPECT_EQ(remote_body.size(), 129u);
  // Guarded paths include /fs and /api prefixes and telemetry paths other than the public report
  // routes. An IPv4-mapped loopback peer counts as remote here.
  for (const auto* path : {"/fs//etc/hostname", "/fs?path=x", "/fsx", "/api/project", "/api",
                           "/telemetry/usage", "/telemetry/sysinfo", "/api/play"}) {
    EXPECT_EQ(refusal("GET", path, "192.168.1.9"), remote_body) << path;
    EXPECT_EQ(refusal("GET", path, "::ffff:127.0.0.1"), remote_body) << path;
    EXPECT_EQ(refusal("GET", path, "127.0.0.1"), std::nullopt) << path;
  }
  // Static files, /sysinfo and /apix are open to remote peers.
  for (const auto* path : {"/", "/index.html", "/sysinfo", "/apix"}) {
    EXPECT_EQ(refusal("GET", path, "192.168.1.9"), std::nullopt) << path;
  }
  // A preflight is never refused, whatever the peer or origin.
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
  // The literal origin "null" is refused like any foreign page, while localhost on any port and
  // the listed origin pass.
  EXPECT_TRUE(refusal("GET", "/api/project", "127.0.0.1", "null"));
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", "http://localhost:5173"));
  EXPECT_FALSE(refusal("GET", "/api/project", "127.0.0.1", "http://devbox.lan:9801"));
  EXPECT_FALSE(refusal("GET", "/index.html", "127.0.0.1", foreign));
  // Remote peers read host information with their own Host header, but not from foreign pages.
  EXPECT_FALSE(refusal("GET", "/sysinfo", "192.168.1.9", std::nullopt, "192.168.1.2:9801"));
  // A foreign Origin is refused on /sysinfo even from a remote peer whose own Host would otherwise
  // be accepted.
  EXPECT_TRUE(refusal("GET", "/sysinfo", "192.168.1.9", foreign));
}

TEST_F(HttpAccess, ReboundNamesAreRefused) {
  for (const auto* path : {"/fs//etc/passwd", "/api/project", "/telemetry/stats", "/sysinfo"}) {
    // On guarded routes and /sysinfo, a Host naming an unknown machine is refused even from
    // loopback. Loopback names, the listed origin's host and a missing Host pass, static files
    // ignore Host, and allow_remote lifts the check.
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
  // Open report routes are specific method and path pairs: the listed POSTs, plus GETs on
  // /telemetry, /telemetry/, health, uuid and paths under /telemetry/my/. The closed list shows
  // that a different method or an added query string closes them again.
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

TEST_F(HttpAccess, ForwardedRequestsAreRemoteExceptOnTheReportRoutes) {
  // A reverse proxy on this host is a loopback peer; the client it forwards is not.
  const auto forwarded = [](std::string_view header) {
    // Any of X-Forwarded-For, Forwarded or X-Real-IP, matched case-insensitively, marks the source
    // forwarded. X-Forwarded-Proto alone does not.
    return request_source("GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(header) + "\r\n", "127.0.0.1");
  };
  for (const auto* header : {"X-Forwarded-For: 203.0.113.7", "Forwarded: for=203.0.113.7", "x-real-ip: 203.0.113.7"}) {
    const auto source = forwarded(header);
    EXPECT_TRUE(source.forwarded) << header;
    for (const auto* path : {"/fs//etc/passwd", "/api/project", "/telemetry/stats", "/telemetry/sysinfo"}) {
      // A forwarded request from a loopback proxy gets the same refusal as a remote peer. Public
      // report routes stay open to it, and allow_remote lifts the refusal.
      EXPECT_EQ(refusal_from("GET", path, source), remote_body) << header << " " << path;
    }
    EXPECT_EQ(refusal_from("POST", "/telemetry/usage", source), std::nullopt) << header;
    EXPECT_EQ(refusal_from("GET", "/telemetry/health", source), std::nullopt) << header;
  }
  EXPECT_FALSE(forwarded("X-Forwarded-Proto: https").forwarded);
  policy.allow_remote = true;
  EXPECT_EQ(refusal_from("GET", "/api/project", forwarded("X-Real-IP: 203.0.113.7")), std::nullopt);
}

TEST_F(HttpAccess, CrossSiteRequestsWithoutOriginAreRefused) {
  struct Case {
    std::string_view method, path;
    std::optional<std::string_view> fetch_site, origin;
    bool refused;
  };
  // Without an Origin, Sec-Fetch-Site decides on guarded routes: cross-site or same-site, in any
  // case, is refused, while same-origin, none or no header passes. With an Origin present, only
  // the origin rule applies.
  const Case cases[] = {
      // An image or a link on another site: no Origin, but the browser says where it comes from.
      {"GET", "/api/project/delete?confirm=1", "cross-site", std::nullopt, true},
      {"GET", "/fs//etc/passwd", "same-site", std::nullopt, true},
      {"GET", "/telemetry/admin", "Cross-Site", std::nullopt, true},
      {"GET", "/api/project", "same-origin", std::nullopt, false},
      {"GET", "/api/project", "none", std::nullopt, false},  // typed in the address bar
      {"GET", "/api/project", std::nullopt, std::nullopt, false},
      // With an Origin the Origin decides: an allowed page on another site stays allowed.
      {"GET", "/api/project", "cross-site", "http://localhost:5173", false},
      {"POST", "/api/project", "same-site", "https://evil.example", true},
      // Public report routes and the web editor's files are open to any page.
      {"POST", "/telemetry/usage", "cross-site", std::nullopt, false},
      {"GET", "/index.html", "cross-site", std::nullopt, false},
  };
  for (const auto& c : cases) {
    // Loopback peer and no Host, so only the origin and fetch-site rules can refuse.
    const auto refused = refusal_from(c.method, c.path, RequestSource{"127.0.0.1", c.origin, std::nullopt, c.fetch_site, false});
    EXPECT_EQ(refused.has_value(), c.refused) << c.path << " " << c.fetch_site.value_or("-");
    if (refused && !c.origin) {
      EXPECT_TRUE(refused->starts_with("{\"error\":\"Cross-site request refused: a page on another site (Sec-Fetch-Site: "))
          << *refused;
    }
  }
}

TEST_F(HttpAccess, WorkingDirectoryFollowsTheFileRule) {
  struct Case {
    std::string_view peer;
    std::optional<std::string_view> origin, host, fetch_site;
    bool forwarded, trusted, refused;
  };
  // Trust and refusal are reported apart. A forwarded request and a remote peer are untrusted but
  // not refused, while a trusted loopback peer is still refused on a foreign origin, unknown host
  // or cross-site fetch. allow_remote makes a remote peer trusted.
  const Case cases[] = {
      {"127.0.0.1", std::nullopt, "127.0.0.1:9801", std::nullopt, false, true, false},
      {"127.0.0.1", "http://localhost:9801", std::nullopt, "same-origin", false, true, false},
      {"127.0.0.1", "https://evil.example", std::nullopt, std::nullopt, false, true, true},
      {"127.0.0.1", std::nullopt, "evil.example:9801", std::nullopt, false, true, true},
      {"127.0.0.1", std::nullopt, std::nullopt, "cross-site", false, true, true},
      {"127.0.0.1", std::nullopt, std::nullopt, std::nullopt, true, false, false},
      {"192.168.1.9", std::nullopt, std::nullopt, std::nullopt, false, false, false},
  };
  for (const auto& c : cases) {
    const auto access = working_dir_access(RequestSource{c.peer, c.origin, c.host, c.fetch_site, c.forwarded}, policy);
    EXPECT_EQ(access.peer_trusted, c.trusted) << c.peer << " " << c.origin.value_or("-") << c.host.value_or("-");
    EXPECT_EQ(access.refusal.has_value(), c.refused) << c.peer << " " << c.origin.value_or("-") << c.host.value_or("-");
  }
  policy.allow_remote = true;
  EXPECT_TRUE(working_dir_access(RequestSource{"192.168.1.9", std::nullopt, std::nullopt, std::nullopt, false}, policy)
                  .peer_trusted);
}

}  // namespace
}  // namespace vorn::bridge
