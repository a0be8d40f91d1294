/*
 * Serves one editor WebSocket connection as a WsSession kept alive by the shared pointers that its
 * coroutines and posted handlers hold. run checks the HTTP upgrade against the access policy,
 * registers the session with the ApiProxy as the target for ApiCalls, spawns the writer, and then
 * runs the reader until the connection ends. The reader answers one text message at a time and
 * queues each answer. The writer sends from three sources in priority order: answers, then job
 * events, then ApiCalls. Answers and flags belong to the strand; ApiCalls arrive from other
 * threads, so they sit behind a mutex and wake the writer by posting to the strand.
 */
#include "ws_session.hpp"

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "api_result.hpp"
#include "dispatch.hpp"
#include "event_queue.hpp"
#include "log.hpp"
#include "summaries.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
// Completion token that returns the error code in a tuple instead of throwing, so each failure can
// be logged and handled on the spot.
constexpr auto as_tuple = asio::as_tuple(asio::use_awaitable);

// A WriteFile of a large asset arrives as base64 in one message.
constexpr std::uint64_t max_message_bytes = 512ull * 1024 * 1024;
// Small frames are parsed where they arrive; large ones on the blocking pool.
constexpr std::size_t inline_parse_bytes = 64 * 1024;

// Also serves as the ApiCallSink handed to the proxy. send_api_call is the one member meant to be
// called from other threads.
class WsSession : public std::enable_shared_from_this<WsSession>, public ApiCallSink {
 public:
  // The timer shares the stream's executor, so cancelling it on the strand wakes the writer with
  // no extra locking. Each connection gets its own event queue.
  WsSession(asio::ip::tcp::socket socket, Endpoint peer, std::shared_ptr<WsServerContext> context)
      : ws_(std::move(socket)),
        peer_(peer),
        peer_text_(to_string(peer)),
        context_(std::move(context)),
        wake_(ws_.get_executor()),
        events_(std::make_shared<EventQueue>()) {}

  void start() {
    asio::co_spawn(ws_.get_executor(), [self = shared_from_this()] { return self->run(); },
                   asio::detached);
  }

  // Returns false once shut has run, so the caller learns the call was not queued. The call is
  // serialised to JSON here, on the caller's thread, outside the strand.
  bool send_api_call(motor::request::ApiCall call) override {
    {
      const std::lock_guard lock(mutex_);
      if (closed_) return false;
      api_calls_.push_back(motor::to_json(motor::BridgeRequest{std::move(call)}));
    }
    notify_writer();
    return true;
  }

 private:
  asio::awaitable<void> run();
  asio::awaitable<bool> handshake();
  asio::awaitable<void> reader();
  asio::awaitable<void> writer();
  asio::awaitable<std::string> answer(std::string_view text);
  std::optional<std::string> next_frame(bool& is_event);
  void notify_writer();
  void shut();

  websocket::stream<beast::tcp_stream> ws_;
  Endpoint peer_;
  std::string peer_text_;
  std::shared_ptr<WsServerContext> context_;
  asio::steady_timer wake_;  // the writer sleeps on it; cancel() wakes it
  EventSender events_;

  // Touched only on the connection's strand.
  std::deque<std::string> answers_;
  bool hold_events_ = false;  // a request is running: its answer goes before its job's events
  bool stopping_ = false;

  std::mutex mutex_;  // ApiCalls arrive from HTTP threads
  std::deque<std::string> api_calls_;
  bool closed_ = false;
};

// Nothing is registered or spawned until the handshake succeeds, so a refused peer never receives
// ApiCalls or events.
asio::awaitable<void> WsSession::run() {
  try {
    if (!co_await handshake()) co_return;
  } catch (const std::exception& error) {
    err("WebSocket handshake error ({}): {}", peer_text_, error.what());
    co_return;
  }

  // The callback stored in the queue holds only a weak pointer; a strong one would let the queue
  // keep this session alive after the connection ends.
  std::weak_ptr<WsSession> weak = weak_from_this();
  events_->set_notify([weak] {
    if (auto self = weak.lock()) self->notify_writer();
  });
  // From this point the proxy may call send_api_call from its own threads.
  context_->proxy->set_ws_sender(shared_from_this());

  asio::co_spawn(ws_.get_executor(), [self = shared_from_this()] { return self->writer(); },
                 asio::detached);
  try {
    co_await reader();
  } catch (const std::exception& error) {
    // A fault while serving ends this connection only.
    err("Read error ({}): {}", peer_text_, error.what());
  }
  // shut runs before clear_ws_sender, so a call that races with the disconnect is rejected instead
  // of queued to a dead socket.
  shut();
  context_->proxy->clear_ws_sender(this);
  out("Disconnected from {}", peer_text_);
}

// Reads the raw upgrade request itself, under a 30-second deadline and a 64 KiB header limit. This
// way the peer, Origin and Host can be checked before the WebSocket accept happens.
asio::awaitable<bool> WsSession::handshake() {
  beast::flat_buffer buffer;
  http::request_parser<http::empty_body> parser;
  parser.header_limit(64 * 1024);
  beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(30));
  auto [read_error, bytes] = co_await http::async_read(beast::get_lowest_layer(ws_), buffer, parser, as_tuple);
  (void)bytes;
  if (read_error) {
    err("WebSocket handshake error ({}): {}", peer_text_, read_error.message());
    co_return false;
  }
  beast::get_lowest_layer(ws_).expires_never();
  auto request = parser.release();

  const auto& policy = context_->policy;
  std::string refusal;
  // The peer address is checked first, then Origin, then Host. A missing Origin or Host header
  // does not cause a refusal.
  if (!peer_allowed(policy, peer_.address())) {
    refusal = "remote peers are not allowed (start with --dangerously-allow-remote)";
  } else if (const auto origin = request.find(http::field::origin);
             origin != request.end() && !origin_allowed(policy, origin->value())) {
    refusal = fmt::format("origin not allowed: {}", std::string_view(origin->value()));
  } else if (const auto host = request.find(http::field::host);
             host != request.end() && !host_allowed(policy, host->value())) {
    refusal = fmt::format("host not allowed: {}", std::string_view(host->value()));
  }
  if (!refusal.empty()) {
    err("WebSocket handshake error ({}): {}", peer_text_, refusal);
    http::response<http::string_body> forbidden{http::status::forbidden, request.version()};
    forbidden.set(http::field::content_type, "text/plain; charset=utf-8");
    forbidden.body() = refusal + "\n";
    forbidden.keep_alive(false);
    forbidden.prepare_payload();
    // The write result is ignored; the socket is shut down either way.
    co_await http::async_write(beast::get_lowest_layer(ws_), forbidden, as_tuple);
    beast::get_lowest_layer(ws_).socket().shutdown(asio::ip::tcp::socket::shutdown_both);
    co_return false;
  }

  // Beast's suggested server timeouts apply only after the upgrade. auto_fragment(false) sends
  // each answer as a single frame.
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
    response.set(http::field::server, "vorn-bridge");
  }));
  ws_.read_message_max(max_message_bytes);
  ws_.auto_fragment(false);
  auto [accept_error] = co_await ws_.async_accept(request, as_tuple);
  if (accept_error) {
    err("WebSocket handshake error ({}): {}", peer_text_, accept_error.message());
    co_return false;
  }
  co_return true;
}

// The next read starts only after the current answer is queued, so requests are handled strictly
// in order and never overlap.
asio::awaitable<void> WsSession::reader() {
  beast::flat_buffer buffer;
  for (;;) {
    buffer.clear();
    auto [error, bytes] = co_await ws_.async_read(buffer, as_tuple);
    (void)bytes;
    // The writer closed the socket after a send failure, which made this read fail; that case ends
    // without logging a second error.
    if (stopping_) co_return;  // the writer failed and closed the socket
    if (error == websocket::error::closed) co_return;
    if (error) {
      err("Read error ({}): {}", peer_text_, error.message());
      co_return;
    }
    if (!ws_.got_text()) continue;  // binary frames are ignored

    // The view points into buffer and stays valid until the next clear, which comes only after
    // answer has finished with it.
    const std::string_view text(static_cast<const char*>(buffer.data().data()), buffer.size());
    // Replies to ApiCalls the bridge sent earlier go to the proxy and produce no answer frame.
    if (auto result = try_parse_api_result(text)) {
      context_->proxy->handle_response(result->request_id, std::move(result->data));
      continue;
    }
    // While a request is running, the writer holds back job events, so the request's answer
    // reaches the editor before any event from the job it started. The cancel then wakes the
    // writer for the queued answer.
    hold_events_ = true;
    auto frame = co_await answer(text);
    answers_.push_back(std::move(frame));
    hold_events_ = false;
    wake_.cancel();
  }
}

// Handles one request and returns its serialised answer. Cheap requests run here;
// anything that may touch the disk or start a process runs on the blocking pool.
asio::awaitable<std::string> WsSession::answer(std::string_view text) {
  // A ParsedRequest is finished with this connection's event queue, which lets it start a job that
  // reports back. A response that begin_request already produced is only serialised.
  auto run_rest = [this](std::variant<ParsedRequest, motor::BridgeResponse> begun) {
    if (auto* parsed = std::get_if<ParsedRequest>(&begun)) {
      return motor::to_json(finish_request(*parsed, events_));
    }
    return motor::to_json(std::get<motor::BridgeResponse>(begun));
  };
  // A small message is parsed here. For example, a short Ping is answered without leaving the
  // strand, while a 1 MiB WriteFile is parsed and run entirely on the blocking pool.
  if (text.size() <= inline_parse_bytes) {
    auto begun = begin_request(text);
    const auto* parsed = std::get_if<ParsedRequest>(&begun);
    if (parsed == nullptr || is_instant(parsed->request)) co_return run_rest(std::move(begun));
    // begun and text are captured by reference, which stays valid because this coroutine waits for
    // the pooled work to finish.
    co_return co_await asio::co_spawn(
        *context_->blocking,
        [&]() -> asio::awaitable<std::string> { co_return run_rest(std::move(begun)); },
        use_awaitable);
  }
  co_return co_await asio::co_spawn(
      *context_->blocking,
      [&]() -> asio::awaitable<std::string> { co_return run_rest(begin_request(text)); },
      use_awaitable);
}

// A nullopt result means every source is empty. is_event tells the writer whether a failed send
// should be logged as an event failure.
std::optional<std::string> WsSession::next_frame(bool& is_event) {
  is_event = false;
  if (!answers_.empty()) {
    auto frame = std::move(answers_.front());
    answers_.pop_front();
    return frame;
  }
  if (!hold_events_) {
    if (auto event = events_->try_pop()) {
      out("[Bridge:watch] → {}", event_summary(*event));
      is_event = true;
      return motor::to_json(*event);
    }
  }
  const std::lock_guard lock(mutex_);
  if (api_calls_.empty()) return std::nullopt;
  auto frame = std::move(api_calls_.front());
  api_calls_.pop_front();
  return frame;
}

// Before sleeping, the writer always calls next_frame on the strand, and every producer cancels
// the timer on the strand as well. So a frame queued before the wait is found, and one queued
// after it ends the wait. The wait uses an expiry at the time maximum, so only cancel ends it.
asio::awaitable<void> WsSession::writer() {
  while (!stopping_) {
    bool is_event = false;
    auto frame = next_frame(is_event);
    if (!frame) {
      wake_.expires_at(asio::steady_timer::time_point::max());
      co_await wake_.async_wait(as_tuple);
      continue;
    }
    // Every frame is sent as a text message.
    ws_.text(true);
    auto [error, bytes] = co_await ws_.async_write(asio::buffer(*frame), as_tuple);
    (void)bytes;
    if (error) {
      if (is_event) err("[Bridge:watch] ⚠️ WS send failed");
      // Closing the socket makes the reader's pending read fail, and the reader then sees
      // stopping_ and returns.
      stopping_ = true;
      beast::error_code ignored;
      beast::get_lowest_layer(ws_).socket().close(ignored);
    }
  }
}

// The timer is cancelled only on the strand, because callers may be on proxy or job threads. The
// captured shared pointer keeps the session alive until the posted handler runs.
void WsSession::notify_writer() {
  asio::post(ws_.get_executor(), [self = shared_from_this()] { self->wake_.cancel(); });
}

// After this runs, send_api_call refuses new calls and queued ApiCalls are dropped. The cancel
// lets the writer leave its loop.
void WsSession::shut() {
  stopping_ = true;
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    api_calls_.clear();
  }
  events_->close();  // background jobs of this connection stop at their next check
  wake_.cancel();
}

}  // namespace

// The returned shared pointer is discarded. From here on, the spawned coroutines alone keep the
// session alive.
void start_ws_session(asio::ip::tcp::socket socket, Endpoint peer,
                      std::shared_ptr<WsServerContext> context) {
  std::make_shared<WsSession>(std::move(socket), peer, std::move(context))->start();
}

}  // namespace vorn::bridge
