// Forwards local HTTP /api/* calls to the connected editor over its WebSocket and
// hands the editor's ApiResult back to the waiting call.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <boost/asio/awaitable.hpp>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

struct ApiResultData {
  std::uint16_t status = 0;
  std::string content_type;
  motor::Bytes body;
};

// The editor connection's outbound side for ApiCall messages.
class ApiCallSink {
 public:
  virtual ~ApiCallSink() = default;
  // Queues the call; the error text when the connection can no longer send or has too
  // many calls it has not taken yet.
  virtual std::expected<void, std::string> send_api_call(motor::request::ApiCall call) = 0;
};

// Seconds an editor API call may wait, by path prefix (uploads and deletions take longer).
std::uint64_t route_timeout_secs(std::string_view path);

class ApiProxy {
 public:
  using Completion = std::function<void(ApiResultData)>;

  // The newest editor connection becomes the target of every ApiCall.
  void set_ws_sender(std::shared_ptr<ApiCallSink> sender);
  // Unregisters `sender` when it is still the target; a newer editor stays registered.
  void clear_ws_sender(const ApiCallSink* sender);
  // Completes the pending call `request_id`; unknown or expired identifiers are dropped.
  void handle_response(std::uint64_t request_id, ApiResultData data);

  bool has_editor() const;

  // Sends an ApiCall to the editor and waits for its ApiResult, at most the route's time
  // limit; the error text says why there is no result. Resumes on the caller's executor.
  boost::asio::awaitable<std::expected<ApiResultData, std::string>> call(std::string method,
                                                                          std::string path,
                                                                          std::string body);
  // The same with an explicit time limit; `seconds_label` is the figure the timeout text shows.
  boost::asio::awaitable<std::expected<ApiResultData, std::string>> call_within(
      std::string method, std::string path, std::string body, std::chrono::milliseconds limit,
      std::uint64_t seconds_label);

 protected:
  std::uint64_t next_request_id() { return next_id_.fetch_add(1); }
  std::shared_ptr<ApiCallSink> current_sender() const;
  void add_pending(std::uint64_t request_id, Completion completion);
  void remove_pending(std::uint64_t request_id);

 private:
  mutable std::mutex sender_mutex_;
  std::shared_ptr<ApiCallSink> sender_;
  std::mutex pending_mutex_;
  std::unordered_map<std::uint64_t, Completion> pending_;
  std::atomic<std::uint64_t> next_id_{0};
};

}  // namespace vorn::bridge
