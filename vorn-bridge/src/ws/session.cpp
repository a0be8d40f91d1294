#include "ws/session.hpp"

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "api/result.hpp"
#include "app/log.hpp"
#include "ws/dispatch.hpp"
#include "ws/event_queue.hpp"
#include "ws/summaries.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
template <typename T>
using Task = asio::awaitable<T, WsExecutor>;
constexpr auto use_task = asio::use_awaitable_t<WsExecutor>{};
constexpr auto as_tuple = asio::as_tuple(use_task);
using Timer = asio::basic_waitable_timer<std::chrono::steady_clock,
                                         asio::wait_traits<std::chrono::steady_clock>, WsExecutor>;

// A WriteFile of a large asset arrives as base64 in one message.
constexpr std::uint64_t max_message_bytes = 512ull * 1024 * 1024;
// Small frames are parsed where they arrive; large ones on the blocking pool.
constexpr std::size_t inline_parse_bytes = 64 * 1024;

// A reverse proxy on this host is a loopback peer; the client it forwards is not.
template <class Request>
bool forwards_a_client(const Request& request) {
  return request.find("X-Forwarded-For") != request.end() || request.find("Forwarded") != request.end() ||
         request.find("X-Real-IP") != request.end();
}

class WsSession : public std::enable_shared_from_this<WsSession>, public ApiCallSink {
 public:
  WsSession(WsSocket socket, Endpoint peer, std::shared_ptr<WsServerContext> context)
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
  Task<void> run();
  Task<bool> handshake();
  Task<void> reader();
  Task<void> writer();
  Task<std::string> answer(std::string_view text);
  std::optional<std::string> next_frame(bool& is_event);
  Task<bool> write_frame(const std::string& frame, bool is_event);
  bool has_pending_frames();
  void notify_writer();
  void shut();
  void abort();

  // A plain socket below the WebSocket layer: the handshake has its own deadline and the
  // WebSocket layer its own timeouts, so per-operation timer bookkeeping is not needed.
  websocket::stream<WsSocket> ws_;
  Endpoint peer_;
  std::string peer_text_;
  std::shared_ptr<WsServerContext> context_;
  Timer wake_;  // the writer sleeps on it; cancel() wakes it
  EventSender events_;

  // Touched only on the connection's strand.
  std::deque<std::string> answers_;
  bool hold_events_ = false;  // a request is running: its answer goes before its job's events
  bool stopping_ = false;
  bool writing_ = false;  // a frame is being sent (by the reader or the writer)

  std::mutex mutex_;  // ApiCalls arrive from HTTP threads
  std::deque<std::string> api_calls_;
  bool closed_ = false;
};

Task<void> WsSession::run() {
  try {
    if (!co_await handshake()) co_return;
  } catch (const std::exception& error) {
    err("WebSocket handshake error ({}): {}", peer_text_, error.what());
    co_return;
  }

  std::weak_ptr<WsSession> weak = weak_from_this();
  events_->set_notify([weak] {
    if (auto self = weak.lock()) self->notify_writer();
  });
  context_->proxy->set_ws_sender(shared_from_this());

  asio::co_spawn(ws_.get_executor(), [self = shared_from_this()] { return self->writer(); },
                 [self = shared_from_this()](std::exception_ptr failure) {
                   // Only this connection ends when its writer fails.
                   if (failure) self->abort();
                 });
  try {
    co_await reader();
  } catch (const std::exception& error) {
    // A fault while serving ends this connection only.
    err("Read error ({}): {}", peer_text_, error.what());
  }
  shut();
  context_->proxy->clear_ws_sender(this);
  out("Disconnected from {}", peer_text_);
}

Task<bool> WsSession::handshake() {
  beast::flat_buffer buffer;
  http::request_parser<http::empty_body> parser;
  parser.header_limit(64 * 1024);
  // A client that never completes its request is dropped after 30 s.
  Timer deadline(ws_.get_executor(), std::chrono::seconds(30));
  deadline.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
    if (!error) self->abort();
  });
  auto [read_error, bytes] = co_await http::async_read(ws_.next_layer(), buffer, parser, as_tuple);
  deadline.cancel();
  (void)bytes;
  if (read_error) {
    err("WebSocket handshake error ({}): {}", peer_text_, read_error.message());
    co_return false;
  }
  auto request = parser.release();

  const auto& policy = context_->policy;
  std::string refusal;
  if (!peer_allowed(policy, peer_.address()) || (!policy.allow_remote && forwards_a_client(request))) {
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
    co_await http::async_write(ws_.next_layer(), forbidden, as_tuple);
    beast::error_code ignored;
    ws_.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    co_return false;
  }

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

Task<void> WsSession::reader() {
  beast::flat_buffer buffer;
  for (;;) {
    buffer.clear();
    auto [error, bytes] = co_await ws_.async_read(buffer, as_tuple);
    (void)bytes;
    if (stopping_) co_return;  // the writer failed and closed the socket
    if (error == websocket::error::closed) co_return;
    if (error) {
      err("Read error ({}): {}", peer_text_, error.message());
      co_return;
    }
    if (!ws_.got_text()) continue;  // binary frames are ignored

    const std::string_view text(static_cast<const char*>(buffer.data().data()), buffer.size());
    if (auto result = try_parse_api_result(text)) {
      context_->proxy->handle_response(result->request_id, std::move(result->data));
      continue;
    }
    hold_events_ = true;
    auto frame = co_await answer(text);
    hold_events_ = false;
    if (writing_ || !answers_.empty()) {
      answers_.push_back(std::move(frame));
      wake_.cancel();
      continue;
    }
    // The writer is idle: send the answer from here, which saves waking it per request.
    if (!co_await write_frame(frame, false)) co_return;
    if (has_pending_frames()) wake_.cancel();
  }
}

// Handles one request and returns its serialised answer. Cheap requests run here;
// anything that may touch the disk or start a process runs on the blocking pool.
Task<std::string> WsSession::answer(std::string_view text) {
  auto run_rest = [this](std::variant<ParsedRequest, motor::BridgeResponse> begun) {
    if (auto* parsed = std::get_if<ParsedRequest>(&begun)) {
      return motor::to_json(finish_request(*parsed, events_));
    }
    return motor::to_json(std::get<motor::BridgeResponse>(begun));
  };
  if (text.size() <= inline_parse_bytes) {
    auto begun = begin_request(text);
    const auto* parsed = std::get_if<ParsedRequest>(&begun);
    if (parsed == nullptr || is_instant(parsed->request)) co_return run_rest(std::move(begun));
    co_return co_await asio::co_spawn(
        *context_->blocking,
        [&]() -> asio::awaitable<std::string> { co_return run_rest(std::move(begun)); },
        use_task);
  }
  co_return co_await asio::co_spawn(
      *context_->blocking,
      [&]() -> asio::awaitable<std::string> { co_return run_rest(begin_request(text)); },
      use_task);
}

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

Task<void> WsSession::writer() {
  while (!stopping_) {
    bool is_event = false;
    auto frame = writing_ ? std::nullopt : next_frame(is_event);
    if (!frame) {
      wake_.expires_at(Timer::time_point::max());
      co_await wake_.async_wait(as_tuple);
      continue;
    }
    co_await write_frame(*frame, is_event);
  }
}

// One frame at a time, from either coroutine; a failed send ends the connection.
Task<bool> WsSession::write_frame(const std::string& frame, bool is_event) {
  writing_ = true;
  ws_.text(true);
  auto [error, bytes] = co_await ws_.async_write(asio::buffer(frame), as_tuple);
  (void)bytes;
  writing_ = false;
  if (!error) co_return true;
  if (is_event) err("[Bridge:watch] ⚠️ WS send failed");
  stopping_ = true;
  beast::error_code ignored;
  ws_.next_layer().close(ignored);
  wake_.cancel();
  co_return false;
}

bool WsSession::has_pending_frames() {
  if (!answers_.empty()) return true;
  if (!hold_events_ && events_->has_items()) return true;
  const std::lock_guard lock(mutex_);
  return !api_calls_.empty();
}

void WsSession::notify_writer() {
  asio::post(ws_.get_executor(), [self = shared_from_this()] { self->wake_.cancel(); });
}

void WsSession::abort() {
  stopping_ = true;
  beast::error_code ignored;
  ws_.next_layer().close(ignored);
}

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

void start_ws_session(WsSocket socket, Endpoint peer,
                      std::shared_ptr<WsServerContext> context) {
  std::make_shared<WsSession>(std::move(socket), peer, std::move(context))->start();
}

}  // namespace vorn::bridge
