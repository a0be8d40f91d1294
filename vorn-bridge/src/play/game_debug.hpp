// Screenshots of the running game, taken through its debug plugin's WebSocket. One
// capture at a time runs in the background; the newest image and the newest failure
// are kept for the screenshot route.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>

namespace vorn::bridge {

struct DebugLinkSettings {
  std::string host = "127.0.0.1";
  std::uint16_t port = 9090;
  std::chrono::milliseconds connect_limit{3000};  // TCP connect and handshake together
  std::chrono::milliseconds answer_limit{10000};  // from the moment the request is sent

  std::string url() const;  // "ws://127.0.0.1:9090"
};

// One complete exchange with the plugin: the PNG bytes, or the failure text.
boost::asio::awaitable<std::expected<std::string, std::string>> take_screenshot_once(
    const DebugLinkSettings& settings);

class GameDebugState : public std::enable_shared_from_this<GameDebugState> {
 public:
  explicit GameDebugState(boost::asio::any_io_executor executor, DebugLinkSettings settings = {});

  // Starts a capture unless one is running; true when this call started it. Never waits.
  bool trigger_screenshot();
  bool is_pending() const { return pending_.load(); }
  // The newest image; shared, so that a large image is not copied for every reader.
  std::shared_ptr<const std::string> get_latest_png() const;
  std::optional<std::string> last_error() const;

 private:
  boost::asio::awaitable<void> capture();

  boost::asio::any_io_executor executor_;
  DebugLinkSettings settings_;
  mutable std::mutex png_mutex_;
  std::shared_ptr<const std::string> latest_png_;
  mutable std::mutex error_mutex_;
  std::optional<std::string> last_error_;
  std::atomic<bool> pending_{false};
};

}  // namespace vorn::bridge
