/*
 * Fetches a screenshot from the running game through its debug plugin's WebSocket.
 * take_screenshot_once connects and handshakes within one time limit, sends a TakeScreenshot
 * request, and then reads messages until a ScreenshotData arrives; it returns the decoded PNG
 * bytes or an error text. GameDebugState allows one capture at a time through the atomic
 * `pending_` flag, and runs each capture on a new strand. When a capture ends, it stores the image
 * or the error under its own mutex and then clears the flag. Other threads can read the newest
 * image and the last error at any time.
 */
#include "play/game_debug.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include <vorn/motor/base64.hpp>
#include <vorn/motor/debug_protocol.hpp>

#include <vorn/base/os_error.hpp>

#include "app/log.hpp"
#include "app/strand.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
constexpr auto as_tuple = asio::as_tuple(asio::use_awaitable);

// A screenshot of a large window is a big message once in base64.
constexpr std::uint64_t max_screenshot_message = 256ull * 1024 * 1024;

using Outcome = std::expected<std::string, std::string>;

// The time limit ended the operation. The stream reports that as a time-out, or (seen on the
// multi-threaded runtime) as a plain cancellation: nothing else cancels these operations,
// so one that was cancelled past its deadline timed out.
bool timed_out(const boost::system::error_code& error, std::chrono::steady_clock::time_point deadline) {
  // A cancellation that ends before the deadline is still reported as a plain error.
  return error == beast::error::timeout ||
         (error == asio::error::operation_aborted && std::chrono::steady_clock::now() >= deadline);
}

std::string error_text(const boost::system::error_code& error) {
  // Operating-system errors use the platform's text; other error categories use their own message.
  if (error.category() == boost::system::system_category()) return base::os_error_text(error.value());
  return error.message();
}

}  // namespace

std::string DebugLinkSettings::url() const { return fmt::format("ws://{}:{}", host, port); }

asio::awaitable<Outcome> take_screenshot_once(const DebugLinkSettings& settings) {
  const auto url = settings.url();
  websocket::stream<beast::tcp_stream> ws(co_await asio::this_coro::executor);
  auto& tcp = beast::get_lowest_layer(ws);

  boost::system::error_code address_error;
  // The host must be an IP literal: a name such as "localhost" fails here without any lookup.
  const auto address = asio::ip::make_address(settings.host, address_error);
  if (address_error) co_return std::unexpected(fmt::format("Connect vorn-debug at {}: {}", url, error_text(address_error)));
  const auto connect_deadline = std::chrono::steady_clock::now() + settings.connect_limit;
  // The timer is set once, so connecting and the handshake share the single connect_limit.
  tcp.expires_after(settings.connect_limit);
  auto [connect_error] = co_await tcp.async_connect(asio::ip::tcp::endpoint(address, settings.port), as_tuple);
  if (!connect_error) {
    const auto host = fmt::format("{}:{}", settings.host, settings.port);
    std::tie(connect_error) = co_await ws.async_handshake(host, "/", as_tuple);
  }
  // This check covers both a connect failure and a handshake failure.
  if (timed_out(connect_error, connect_deadline)) {
    co_return std::unexpected(fmt::format("Timeout connect {} — game not running?", url));
  }
  if (connect_error) co_return std::unexpected(fmt::format("Connect vorn-debug at {}: {}", url, error_text(connect_error)));
  // The timer is cleared so the send has no limit; the answer deadline starts only after the send.
  tcp.expires_never();

  const auto request = motor::to_json(motor::EditorToGame{motor::to_game::TakeScreenshot{}});
  ws.text(true);
  auto [send_error, sent] = co_await ws.async_write(asio::buffer(request), as_tuple);
  (void)sent;
  if (send_error) co_return std::unexpected(fmt::format("WS send TakeScreenshot: {}", error_text(send_error)));

  // The message limit is raised so that a large base64 image is not rejected by the stream.
  ws.read_message_max(max_screenshot_message);
  const auto deadline = std::chrono::steady_clock::now() + settings.answer_limit;
  beast::flat_buffer buffer;
  for (;;) {
    // The remaining time is recomputed on each pass, so skipped messages count against one
    // deadline: with a 10 s limit and 4 s already spent, the next read gets 6 s.
    const auto remaining = deadline - std::chrono::steady_clock::now();
    if (remaining <= std::chrono::steady_clock::duration::zero()) {
      co_return std::unexpected(std::string("Timeout waiting for ScreenshotData from vorn-debug"));
    }
    tcp.expires_after(remaining);
    buffer.clear();
    auto [read_error, bytes] = co_await ws.async_read(buffer, as_tuple);
    (void)bytes;
    if (timed_out(read_error, deadline)) co_return std::unexpected(std::string("Timeout waiting for ScreenshotData"));
    if (read_error == websocket::error::closed || read_error == asio::error::eof) {
      co_return std::unexpected(std::string("vorn-debug WS closed before ScreenshotData"));
    }
    if (read_error) co_return std::unexpected(fmt::format("WS read: {}", error_text(read_error)));
    // Binary frames, unparsable messages and other message types are skipped while waiting.
    if (!ws.got_text()) continue;

    const std::string_view text(static_cast<const char*>(buffer.data().data()), buffer.size());
    auto message = motor::parse_game_to_editor(text);
    if (!message) continue;
    const auto* shot = std::get_if<motor::from_game::ScreenshotData>(&*message);
    if (shot == nullptr) continue;
    // Bad base64 ends the capture with an error instead of waiting for another message.
    auto png = motor::decode_base64_strict(shot->png_base64);
    if (!png) co_return std::unexpected(fmt::format("Base64 decode ScreenshotData: {}", png.error()));
    co_return std::string(png->begin(), png->end());
  }
}

GameDebugState::GameDebugState(asio::any_io_executor executor, DebugLinkSettings settings)
    : executor_(std::move(executor)), settings_(std::move(settings)) {}

bool GameDebugState::trigger_screenshot() {
  // exchange returns the previous value: true means a capture is already running, so this call
  // starts nothing.
  if (pending_.exchange(true)) return false;
  // A strand of its own: the WebSocket stream's timer and its reads must never run at once
  // on the runtime's several threads.
  asio::co_spawn(new_strand(executor_), [self = shared_from_this()] { return self->capture(); },
                 [self = shared_from_this()](std::exception_ptr failure) {
                   // Whatever happened, the next trigger may start afresh.
                   if (failure) self->pending_.store(false);
                 });
  return true;
}

asio::awaitable<void> GameDebugState::capture() {
  auto outcome = co_await take_screenshot_once(settings_);
  if (outcome) {
    // The image is stored as a shared const string, so readers share it and it is not copied.
    auto png = std::make_shared<const std::string>(std::move(*outcome));
    {
      const std::lock_guard lock(png_mutex_);
      latest_png_ = std::move(png);
    }
    const std::lock_guard lock(error_mutex_);
    // A successful capture clears the error left by an earlier failure.
    last_error_.reset();
  } else {
    err("[bridge] game screenshot error: {}", outcome.error());
    const std::lock_guard lock(error_mutex_);
    last_error_ = std::move(outcome.error());
  }
  // The flag is cleared only after the result is stored, so a new trigger cannot start before
  // then.
  pending_.store(false);
}

std::shared_ptr<const std::string> GameDebugState::get_latest_png() const {
  const std::lock_guard lock(png_mutex_);
  return latest_png_;
}

std::optional<std::string> GameDebugState::last_error() const {
  const std::lock_guard lock(error_mutex_);
  return last_error_;
}

}  // namespace vorn::bridge
