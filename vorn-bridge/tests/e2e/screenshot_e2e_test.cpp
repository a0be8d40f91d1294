// Game screenshots through the real binary and a fake debug plugin on the fixed port
// 127.0.0.1:9090 (these tests hold that port; they are skipped when it is taken).
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "fake_game_plugin.hpp"
#include "harness.hpp"
#include "http_client.hpp"

namespace vorn::e2e {
namespace {

using testing::FakeGamePlugin;
using testing::http_get;
using testing::http_request;

constexpr unsigned short plugin_port = 9090;

// Why the plugin's fixed port cannot be had (another program, a running game), or nothing.
std::optional<std::string> plugin_port_unavailable() {
  try {
    FakeGamePlugin probe(plugin_port, FakeGamePlugin::Behaviour::silent);
    return std::nullopt;
  } catch (const std::exception& error) {
    return std::string(error.what());
  }
}

// Every test needs the fixed port; when it is taken the suite is skipped and says so.
class GameScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto reason = plugin_port_unavailable()) {
      GTEST_SKIP() << "127.0.0.1:" << plugin_port << " is taken (" << *reason
                   << "); the debug-link tests need that fixed port";
    }
  }
};

testing::HttpReply post_capture(const Bridge& bridge) {
  return http_request(bridge.http_port(), "POST", "/api/screenshot/game", "");
}

// Polls until the capture has finished.
testing::HttpReply settled_image(const Bridge& bridge) {
  testing::HttpReply reply;
  for (int i = 0; i < 300; ++i) {
    reply = http_get(bridge.http_port(), "/api/screenshot/game");
    if (reply.status != 503) break;
    std::this_thread::sleep_for(50ms);
  }
  return reply;
}

TEST_F(GameScreenshot, CaptureFromTheRunningGame) {
  const std::string png("\x89PNG\r\n\x1a\n\0\0image", 15);
  FakeGamePlugin plugin(plugin_port, FakeGamePlugin::Behaviour::answer, png);
  Bridge bridge;

  const auto before = http_get(bridge.http_port(), "/api/screenshot/game");
  EXPECT_EQ(before.status, 404);
  EXPECT_EQ(before.body,
            "{\"error\":\"No game screenshot available. POST /api/screenshot/game first, then GET.\",\"status\":\"error\"}");

  const auto requested = post_capture(bridge);
  EXPECT_EQ(requested.status, 200);
  EXPECT_TRUE(requested.body == "{\"message\":\"Screenshot requested via vorn-debug\",\"pending\":true,\"status\":\"ok\"}" ||
              requested.body == "{\"message\":\"Screenshot requested via vorn-debug\",\"pending\":false,\"status\":\"ok\"}")
      << requested.body;
  const auto image = settled_image(bridge);
  EXPECT_EQ(image.status, 200);
  EXPECT_NE(image.head.find("\r\nContent-Type: image/png\r\nContent-Length: 15\r\n"), std::string::npos) << image.head;
  EXPECT_EQ(image.body, png);
  EXPECT_EQ(plugin.received(), std::vector<std::string>{R"({"type":"TakeScreenshot"})"});

  // While a capture hangs, a second request is refused, and the old image is still served.
  plugin.set_behaviour(FakeGamePlugin::Behaviour::silent);
  EXPECT_EQ(post_capture(bridge).status, 200);
  for (int i = 0; i < 100 && plugin.connections() < 2; ++i) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(post_capture(bridge).body,
            "{\"message\":\"A previous screenshot is still in flight\",\"pending\":true,\"status\":\"pending\"}");
  EXPECT_EQ(http_get(bridge.http_port(), "/api/screenshot/game").body, png);
  EXPECT_EQ(plugin.connections(), 2);
}

TEST_F(GameScreenshot, NoGameRunning) {
  Bridge bridge;
  EXPECT_EQ(post_capture(bridge).status, 200);
  const auto failed = settled_image(bridge);
  EXPECT_EQ(failed.status, 404);
  EXPECT_EQ(failed.body,
            "{\"error\":\"Connect vorn-debug at ws://127.0.0.1:9090: Connection refused (os error 111)\","
            "\"status\":\"error\"}");
  EXPECT_TRUE(bridge.process().err().wait_for(
      "[bridge] game screenshot error: Connect vorn-debug at ws://127.0.0.1:9090: Connection refused", 2s));
}

// The game accepts the connection and never answers: after the 10 s limit the capture says so.
TEST_F(GameScreenshot, SilentGameTimesOut) {
  FakeGamePlugin plugin(plugin_port, FakeGamePlugin::Behaviour::silent);
  Bridge bridge;
  EXPECT_EQ(post_capture(bridge).status, 200);
  const auto failed = settled_image(bridge);
  EXPECT_EQ(failed.status, 404);
  EXPECT_EQ(failed.body, "{\"error\":\"Timeout waiting for ScreenshotData\",\"status\":\"error\"}");
  EXPECT_TRUE(bridge.process().err().wait_for("[bridge] game screenshot error: Timeout waiting for ScreenshotData", 2s));
  EXPECT_EQ(plugin.received(), std::vector<std::string>{R"({"type":"TakeScreenshot"})"});
}

TEST_F(GameScreenshot, PendingWhileTheGameThinks) {
  FakeGamePlugin plugin(plugin_port, FakeGamePlugin::Behaviour::silent);
  Bridge bridge;
  EXPECT_EQ(post_capture(bridge).body,
            "{\"message\":\"Screenshot requested via vorn-debug\",\"pending\":true,\"status\":\"ok\"}");
  const auto pending = http_get(bridge.http_port(), "/api/screenshot/game");
  EXPECT_EQ(pending.status, 503);
  EXPECT_EQ(pending.body, "{\"message\":\"Screenshot in flight — retry in a moment\",\"status\":\"pending\"}");
}

}  // namespace
}  // namespace vorn::e2e
