// Stands in for the browser editor: a WebSocket client of the bridge that answers the
// ApiCall messages it receives with ApiResult messages.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::testing {

struct ApiReply {
  std::uint16_t status = 200;
  std::string content_type = "application/json";
  std::string body;
};

class FakeEditor {
 public:
  // Returns the reply to send at once, or nothing to answer later with `answer`.
  using Handler = std::function<std::optional<ApiReply>(const motor::request::ApiCall&)>;

  // Connects and is registered as the editor when this returns; throws on failure.
  FakeEditor(unsigned short ws_port, Handler handler);
  ~FakeEditor();
  FakeEditor(const FakeEditor&) = delete;
  FakeEditor& operator=(const FakeEditor&) = delete;

  std::vector<motor::request::ApiCall> calls() const;
  bool wait_for_calls(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  void answer(std::uint64_t request_id, ApiReply reply);
  // Drops the connection.
  void disconnect();

 private:
  boost::asio::awaitable<void> read_loop();
  boost::asio::awaitable<void> write_queued();
  void enqueue(std::string frame);

  Handler handler_;
  boost::asio::io_context io_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  std::deque<std::string> outbox_;  // touched on the io thread only
  bool writing_ = false;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<motor::request::ApiCall> calls_;
  std::thread thread_;
};

}  // namespace vorn::testing
