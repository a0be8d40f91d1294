// The HTTP side of the editor API proxy: one ApiCall out, one ApiResult back.
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/experimental/concurrent_channel.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <fmt/format.h>

#include "api/proxy.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
using namespace asio::experimental::awaitable_operators;
using ResultSlot = asio::experimental::concurrent_channel<void(boost::system::error_code, ApiResultData)>;

// The sending half of a one-shot slot: filled at most once from the editor's connection;
// dropped unfilled, it closes the slot so that the waiting call learns there is no result.
class SlotSender {
 public:
  // The waiting coroutine keeps its own pointer to the slot, so the slot outlives whichever side
  // finishes first.
  explicit SlotSender(std::shared_ptr<ResultSlot> slot) : slot_(std::move(slot)) {}
  SlotSender(const SlotSender&) = delete;
  SlotSender& operator=(const SlotSender&) = delete;
  // Closing an unfilled slot makes async_receive complete with an error, which call_within reports
  // as a closed channel. This happens when the pending entry that owns the sender is erased before
  // any result arrives.
  ~SlotSender() {
    if (!sent_) slot_->close();
  }
  void send(ApiResultData data) {
    // try_send fails when the slot is closed or already holds a value; sent_ then stays false and
    // the destructor closes the slot. With capacity 1, a single value fits even if no receiver is
    // waiting yet.
    sent_ = slot_->try_send(boost::system::error_code{}, std::move(data));
  }

 private:
  std::shared_ptr<ResultSlot> slot_;
  bool sent_ = false;
};

}  // namespace

// Matching is by prefix, so "/api/assets/upload/x" gets 120 seconds and any path not listed gets
// 30.
std::uint64_t route_timeout_secs(std::string_view path) {
  if (path.starts_with("/api/assets/upload") || path.starts_with("/api/hooks/write") ||
      path.starts_with("/api/project/delete")) {
    return 120;
  }
  if (path.starts_with("/api/events")) return 40;
  return 30;
}

asio::awaitable<std::expected<ApiResultData, std::string>> ApiProxy::call(std::string method,
                                                                         std::string path,
                                                                         std::string body) {
  const auto seconds = route_timeout_secs(path);
  co_return co_await call_within(std::move(method), std::move(path), std::move(body),
                                 std::chrono::seconds(seconds), seconds);
}

asio::awaitable<std::expected<ApiResultData, std::string>> ApiProxy::call_within(
    std::string method, std::string path, std::string body, std::chrono::milliseconds limit,
    std::uint64_t seconds_label) {
  const auto executor = co_await asio::this_coro::executor;
  // The identifiers come from an atomic counter, so concurrent calls do not share one.
  const auto id = next_request_id();
  auto slot = std::make_shared<ResultSlot>(executor, 1);
  auto sender = std::make_shared<SlotSender>(slot);
  // Once the local pointer is reset, the stored completion holds the only SlotSender. Erasing the
  // entry, through remove_pending or after handle_response runs it, destroys the sender and closes
  // an unfilled slot.
  add_pending(id, [sender](ApiResultData data) { sender->send(std::move(data)); });
  sender.reset();  // the pending entry owns the sending half now

  // The entry is registered before the call is sent, so a result that arrives before this
  // coroutine starts waiting still finds it, and the one-value slot buffers that result.
  const auto editor = current_sender();
  if (!editor) {
    remove_pending(id);
    co_return std::unexpected(std::string("No WebSocket client connected"));
  }
  if (auto sent = editor->send_api_call(motor::request::ApiCall{id, std::move(method), std::move(path), std::move(body)});
      !sent) {
    remove_pending(id);
    co_return std::unexpected(std::move(sent.error()));
  }

  asio::steady_timer timer(executor, limit);
  // The || operator returns whichever operation finishes first and cancels the other. Index 0 of
  // the variant is the slot and index 1 is the timer.
  auto outcome = co_await (slot->async_receive(asio::as_tuple(asio::use_awaitable)) ||
                           timer.async_wait(asio::as_tuple(asio::use_awaitable)));
  if (auto* received = std::get_if<0>(&outcome)) {
    auto& [error, data] = *received;
    // An error here means the slot was closed without a value.
    if (error) co_return std::unexpected(std::string("Oneshot channel closed"));
    co_return std::move(data);
  }
  // On timeout the entry is removed, so handle_response drops a late ApiResult. Removing the entry
  // also destroys its sender, which closes the slot that nothing reads any more.
  remove_pending(id);
  co_return std::unexpected(fmt::format("Timeout ({}s) waiting for ApiResult", seconds_label));
}

}  // namespace vorn::bridge
