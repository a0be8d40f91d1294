/*
 * Checks the screenshot link to the game's debug plugin against a fake plugin on a local port. The
 * fixture runs one io_context on its own thread, kept alive by a work guard. Tests either run
 * take_screenshot_once to completion through a future or drive GameDebugState, whose triggers
 * start a capture in the background. They then poll until no capture is pending. Failures are
 * compared by their error text.
 */
#include "play/game_debug.hpp"

#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_future.hpp>
#include <gtest/gtest.h>

#include "fake_game_plugin.hpp"

namespace vorn::bridge {
namespace {

using namespace std::chrono_literals;
using Plugin = vorn::testing::FakeGamePlugin;
using Behaviour = Plugin::Behaviour;

class GameDebugLink : public ::testing::Test {
 protected:
  // io_ is declared before work_ and thread_, so the context exists before the guard and the
  // thread that runs it.
  GameDebugLink() : work_(io_.get_executor()), thread_([this] { io_.run(); }) {}
  ~GameDebugLink() override {
    // Releasing the guard and stopping the context lets run() return, so the join does not block.
    work_.reset();
    io_.stop();
    thread_.join();
  }
  // Short limits keep the timeouts quick; the texts are the same.
  DebugLinkSettings settings(unsigned short port) const { return {"127.0.0.1", port, 300ms, 400ms}; }
  // Blocks the test thread until the coroutine finishes on the io thread; it must not be called
  // from that thread.
  std::expected<std::string, std::string> take(unsigned short port) {
    const auto link = settings(port);
    return boost::asio::co_spawn(io_, take_screenshot_once(link), boost::asio::use_future).get();
  }
  bool settled(GameDebugState& state) {
    // Polls up to 500 times, 10 ms apart, about five seconds in all.
    for (int i = 0; i < 500 && state.is_pending(); ++i) std::this_thread::sleep_for(10ms);
    return !state.is_pending();
  }
  boost::asio::io_context io_;

 private:
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

TEST_F(GameDebugLink, ScreenshotAfterOtherMessages) {
  Plugin plugin(0, Behaviour::answer, std::string("\x89PNG\0data", 9));
  const auto png = take(plugin.port());
  ASSERT_TRUE(png) << png.error();
  EXPECT_EQ(*png, std::string("\x89PNG\0data", 9));
  // Exactly one message reaches the plugin.
  EXPECT_EQ(plugin.received(), std::vector<std::string>{R"({"type":"TakeScreenshot"})"});
}

TEST_F(GameDebugLink, EveryFailureHasItsText) {
  // Opens a fake plugin only to learn a free port, then closes it, so a later connection to that
  // port is expected to be refused.
  const auto unused_port = [] {
    Plugin probe(0, Behaviour::silent);
    return probe.port();
  }();
  const auto refused = take(unused_port);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Connect vorn-debug at ws://127.0.0.1:" + std::to_string(unused_port) +
                                 ": Connection refused (os error 111)");

  const std::pair<Behaviour, std::string> cases[] = {
      {Behaviour::no_handshake, "Timeout connect ws://127.0.0.1:{} — game not running?"},
      {Behaviour::silent, "Timeout waiting for ScreenshotData"},
      {Behaviour::chatty, "Timeout waiting for ScreenshotData from vorn-debug"},
      {Behaviour::close, "vorn-debug WS closed before ScreenshotData"},
      {Behaviour::bad_base64, "Base64 decode ScreenshotData: "},
  };
  for (const auto& [behaviour, text] : cases) {
    Plugin plugin(0, behaviour);
    auto expected = text;
    // Where a text holds "{}", the plugin's port is put in its place.
    if (const auto slot = expected.find("{}"); slot != std::string::npos) {
      expected.replace(slot, 2, std::to_string(plugin.port()));
    }
    const auto outcome = take(plugin.port());
    ASSERT_FALSE(outcome) << expected;
    // A plugin that chats ends the capture at the deadline check between two reads, unless a
    // loaded machine leaves it silent over the deadline while a read waits.
    const bool read_outlived_the_chat =
        behaviour == Behaviour::chatty && outcome.error() == "Timeout waiting for ScreenshotData";
    EXPECT_TRUE(outcome.error().starts_with(expected) || read_outlived_the_chat) << outcome.error();
  }
}

TEST_F(GameDebugLink, OneCaptureAtATimeAndTheNewestOutcomeIsKept) {
  Plugin plugin(0, Behaviour::answer, "first image");
  auto state = std::make_shared<GameDebugState>(io_.get_executor(), settings(plugin.port()));
  EXPECT_EQ(state->get_latest_png(), nullptr);
  EXPECT_EQ(state->last_error(), std::nullopt);

  EXPECT_TRUE(state->trigger_screenshot());
  // A second trigger while the first capture is pending is refused and opens no second connection,
  // as connections() being 1 shows.
  EXPECT_FALSE(state->trigger_screenshot());
  ASSERT_TRUE(settled(*state));
  EXPECT_EQ(plugin.connections(), 1);
  ASSERT_NE(state->get_latest_png(), nullptr);
  EXPECT_EQ(*state->get_latest_png(), "first image");

  // A failed capture keeps the old image and records its error.
  plugin.set_behaviour(Behaviour::bad_base64);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(state->trigger_screenshot());
  ASSERT_TRUE(settled(*state));
  const auto console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(*state->get_latest_png(), "first image");
  ASSERT_TRUE(state->last_error());
  EXPECT_TRUE(state->last_error()->starts_with("Base64 decode ScreenshotData: "));
  EXPECT_EQ(console, "[bridge] game screenshot error: " + *state->last_error() + "\n");

  // A successful one replaces the image and clears the error.
  plugin.set_behaviour(Behaviour::answer);
  plugin.set_png("second image");
  EXPECT_TRUE(state->trigger_screenshot());
  ASSERT_TRUE(settled(*state));
  EXPECT_EQ(*state->get_latest_png(), "second image");
  EXPECT_EQ(state->last_error(), std::nullopt);
}

}  // namespace
}  // namespace vorn::bridge
