// The administrator pages in headless Chromium, driven by a small Node script. Chromium and
// the script's packages are installed by scripts/install-deps.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "http_client.hpp"
#include "process/child_process.hpp"
#include "recording_server.hpp"
#include "telemetry/sqlite.hpp"

namespace vorn::e2e {
namespace {

using testing::CannedAnswer;
using testing::http_request;
using testing::RecordingServer;
namespace fs = std::filesystem;

// The directory holding the Node packages: VORN_BROWSER_TOOLS when it is set, else the build-time
// default.
fs::path browser_tools() {
  const char* set = std::getenv("VORN_BROWSER_TOOLS");
  return set != nullptr ? fs::path(set) : fs::path(VORN_DEFAULT_BROWSER_TOOLS);
}

// The browser binary: the CHROMIUM variable when it is set, else /usr/bin/chromium. The same value
// is passed on to the script.
std::string chromium() {
  const char* set = std::getenv("CHROMIUM");
  return set != nullptr ? set : "/usr/bin/chromium";
}

// Places three documentation addresses, two of them a short distance apart in Paris and one in
// Lyon. Every other address is answered as a failed lookup.
CannedAnswer geo_answer(const std::string& target, const std::string&) {
  if (target.starts_with("/json/198.51.100.7?")) {
    return {200, "application/json", R"({"status":"success","country":"France","city":"Paris","lat":48.85,"lon":2.35})"};
  }
  if (target.starts_with("/json/198.51.100.8?")) {
    return {200, "application/json", R"({"status":"success","country":"France","city":"Paris","lat":48.86,"lon":2.36})"};
  }
  if (target.starts_with("/json/203.0.113.9?")) {
    return {200, "application/json", R"({"status":"success","country":"France","city":"Lyon","lat":45.76,"lon":4.84})"};
  }
  return {200, "application/json", R"({"status":"fail"})"};
}

// A transparent 1×1 PNG.
const std::string tiny_png(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\nIDATx\x9c"
    "c\0\x01\0\0\x05\0\x01\r\n-\xb4\0\0\0\0IEND\xae\x42`\x82",
    67);

TEST(TelemetryBrowser, DashboardAndMachinePageWorkInChromium) {
  // A missing browser or package fails the test with instructions to install it, rather than
  // skipping it.
  ASSERT_TRUE(fs::exists(chromium())) << chromium() << " is missing: run scripts/install-deps";
  for (const char* package : {"playwright-core", "leaflet"}) {
    ASSERT_TRUE(fs::exists(browser_tools() / "node_modules" / package))
        << package << " is missing from " << browser_tools() << ": run scripts/install-deps";
  }
  RecordingServer geo(geo_answer);
  // Every tile request gets the same tiny PNG, so the map can load without a real tile server.
  RecordingServer tiles([](const std::string&, const std::string&) { return CannedAnswer{200, "image/png", tiny_png}; });
  // The pages are driven as through a reverse proxy on this host, which forwards remote
  // clients: the bridge runs with remote access, as it does behind such a proxy.
  Bridge bridge(Bridge::Options{{"--dangerously-allow-remote"},
                                {{"VORN_GEOIP_URL", geo.base_url()},
                                 {"VORN_TILE_URLS", tiles.base_url() + "," + tiles.base_url()},
                                 {"VORN_ADMIN_TOKEN", "browser-token"},
                                 {"PATH", "/nonexistent"}},
                                {"NOTIFY_TO", "NOTIFY_FROM", "NOTIFY_CONTAINER"}});
  // PATH points nowhere and the notification variables are unset, so posted feedback cannot start
  // a mail tool from the host.
  const auto port = bridge.http_port();
  for (const auto* address : {"198.51.100.7", "198.51.100.8", "203.0.113.9"}) {
    // The first address reports as m1, which owns the tickets posted below. The other machines get
    // uuids built from their address.
    const auto uuid = std::string(address) == "198.51.100.7" ? std::string("m1") : std::string("m-") + address;
    ASSERT_EQ(http_request(port, "POST", "/telemetry/machine", R"({"uuid":")" + uuid + R"(","os":"Linux"})",
                           std::string("X-Forwarded-For: ") + address + "\r\n")
                  .status,
              200);
  }
  // Three tickets from m1, posted in order, so they get ids 1 to 3.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_EQ(http_request(port, "POST", "/telemetry/feedback",
                           R"({"uuid":"m1","category":"bug","description":"ticket )" + std::to_string(i) + R"("})")
                  .status,
              200);
  }

  bridge::SpawnOptions options;
  options.argv = {"node", VORN_BROWSER_CHECK_SCRIPT, "http://127.0.0.1:" + std::to_string(port) + "/telemetry",
                  "browser-token"};
  options.env_set = {{"VORN_BROWSER_TOOLS", browser_tools().string()}, {"CHROMIUM", chromium()}};
  // The script receives the page URL and the admin token. A failed check inside the script shows
  // in its exit status, with its output attached to the failure.
  const auto run = bridge::run_to_completion(options);
  ASSERT_TRUE(run) << run.error();
  EXPECT_TRUE(run->status.success()) << run->out << run->err;
  // The script's output is echoed into the test log.
  std::cout << run->out;

  // What the clicks did, read back from the database.
  auto db = bridge::sqlite::Connection::open((bridge.cwd() / "vorn_telemetry.db").string());
  ASSERT_TRUE(db);
  auto rows = db->prepare("SELECT id, archived FROM feedback ORDER BY id");
  std::vector<std::pair<std::int64_t, std::int64_t>> tickets;
  while (*rows->step()) tickets.emplace_back(rows->column_int(0), rows->column_int(1));
  // Ticket 1 is gone, and tickets 2 and 3 remain unarchived after the script's clicks.
  EXPECT_EQ(tickets, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 0}, {3, 0}}));
  auto replies = db->prepare("SELECT feedback_id, author, message FROM feedback_replies ORDER BY id");
  std::vector<std::string> texts;
  while (*replies->step()) {
    texts.push_back(std::to_string(replies->column_int(0)) + " " + replies->column_text(1) + " " +
                    replies->column_text(2));
  }
  // Both replies went to ticket 3 under the author admin: one from the dashboard and one from the
  // machine page.
  EXPECT_EQ(texts, (std::vector<std::string>{"3 admin réponse du tableau de bord", "3 admin depuis la page machine"}));
}

}  // namespace
}  // namespace vorn::e2e
