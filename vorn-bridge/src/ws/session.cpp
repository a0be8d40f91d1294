#include "ws/session.hpp"

#include <deque>
#include <expected>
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
#include "app/blocking.hpp"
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
// Small frames are parsed where they arrive; large ones on the fast pool.
constexpr std::size_t inline_parse_bytes = 64 * 1024;
// Answers waiting to be sent beyond this: the connection's requests are not read until the
// peer has taken enough of them (a client that sends requests and never reads would
// otherwise grow the bridge without limit).
constexpr std::size_t max_unsent_answer_bytes = 8 * 1024 * 1024;
// ApiCalls the editor has not taken beyond this are refused (the HTTP caller gets 503).
constexpr std::size_t max_unsent_api_call_bytes = 8 * 1024 * 1024;

// The three sources of outgoing frames, served in turn so that none starves.
enum class Source { answer, event, api_call };

Source next_after(Source source) {
  switch (source) {
    case Source::answer: return Source::event;
    case Source::event: return Source::api_call;
    case Source::api_call: break;
  }
  return Source::answer;
}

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
        room_(ws_.get_executor()),
        events_(std::make_shared<EventQueue>()) {}

  void start() {
    asio::co_spawn(ws_.get_executor(), [self = shared_from_this()] { return self->run(); },
                   asio::detached);
  }

  std::expected<void, std::string> send_api_call(motor::request::ApiCall call) override {
    auto frame = motor::to_json(motor::BridgeRequest{std::move(call)});
    {
      const std::lock_guard lock(mutex_);
      if (closed_) return std::unexpected(std::string("WebSocket send: channel closed"));
      if (api_call_bytes_ >= max_unsent_api_call_bytes) {
        return std::unexpected(fmt::format("WebSocket send: the editor has not taken {} bytes of earlier calls",
                                           api_call_bytes_));
      }
      api_call_bytes_ += frame.size();
      api_calls_.push_back(std::move(frame));
    }
    notify_writer();
    return {};
  }

 private:
  struct Outgoing {
    std::string frame;
    Source source;
  };
  struct QueuedAnswer {
    std::string frame;
    std::uint64_t events_from;  // events numbered from here on wait until this answer is sent
  };

  Task<void> run();
  Task<bool> handshake();
  Task<void> reader();
  Task<void> writer();
  Task<std::string> answer(std::string_view text);
  Task<std::string> run_request(ParsedRequest& parsed);
  void queue_answer(std::string frame, std::uint64_t events_from);
  Task<void> wait_for_room();
  std::optional<Outgoing> next_frame();
  std::optional<Outgoing> take_from(Source source);
  std::uint64_t events_allowed_before() const;
  Task<bool> write_frame(const Outgoing& outgoing);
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
  Timer room_;  // the reader sleeps on it while too many answers are unsent
  EventSender events_;

  // Touched only on the connection's strand.
  std::deque<QueuedAnswer> answers_;
  std::size_t unsent_answer_bytes_ = 0;  // queued answers and the one being written
  // While a request runs, the events sent from this number on may be its job's: they
  // wait for its answer.
  std::optional<std::uint64_t> running_events_from_;
  Source next_source_ = Source::answer;
  bool stopping_ = false;
  bool writing_ = false;  // a frame is being sent (by the reader or the writer)

  std::mutex mutex_;  // ApiCalls arrive from HTTP threads
  std::deque<std::string> api_calls_;
  std::size_t api_call_bytes_ = 0;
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
    const auto events_from = events_->next_sequence();
    running_events_from_ = events_from;
    auto frame = co_await answer(text);
    running_events_from_.reset();
    if (writing_ || has_pending_frames()) {
      queue_answer(std::move(frame), events_from);
      co_await wait_for_room();
      if (stopping_) co_return;
      continue;
    }
    // Nothing else waits and the writer is idle: send the answer from here, which saves
    // waking the writer for every request.
    unsent_answer_bytes_ += frame.size();
    const Outgoing outgoing{std::move(frame), Source::answer};  // named: see app/blocking.hpp
    if (!co_await write_frame(outgoing)) co_return;
    if (has_pending_frames()) wake_.cancel();
  }
}

void WsSession::queue_answer(std::string frame, std::uint64_t events_from) {
  unsent_answer_bytes_ += frame.size();
  answers_.push_back(QueuedAnswer{std::move(frame), events_from});
  wake_.cancel();
}

// Backpressure: while the peer leaves too many answers unread, its next request is not read.
Task<void> WsSession::wait_for_room() {
  while (!stopping_ && unsent_answer_bytes_ > max_unsent_answer_bytes) {
    room_.expires_at(Timer::time_point::max());
    co_await room_.async_wait(as_tuple);
  }
}

// Handles one request and returns its serialised answer. Cheap requests run here;
// anything that touches the disk or starts a process runs on the fast pool, and what
// waits for a program or takes long on the tools lane, which may refuse it when full.
Task<std::string> WsSession::answer(std::string_view text) {
  auto parse = [text] { return begin_request(text); };
  std::variant<ParsedRequest, motor::BridgeResponse> begun;
  if (text.size() <= inline_parse_bytes) {
    begun = parse();
  } else {
    begun = co_await run_blocking<WsExecutor>(context_->pools->fast, parse);
  }
  if (auto* invalid = std::get_if<motor::BridgeResponse>(&begun)) co_return motor::to_json(*invalid);
  co_return co_await run_request(std::get<ParsedRequest>(begun));
}

Task<std::string> WsSession::run_request(ParsedRequest& parsed) {
  auto finish = [this, &parsed] { return motor::to_json(finish_request(parsed, events_)); };
  switch (request_work(parsed.request)) {
    case RequestWork::instant:
      co_return finish();
    case RequestWork::local:
      co_return co_await run_blocking<WsExecutor>(context_->pools->fast, finish);
    case RequestWork::slow:
      break;
  }
  auto done = co_await run_slow<WsExecutor>(context_->pools->tools, finish);
  if (!done) co_return motor::to_json(refuse_request(parsed));
  co_return std::move(*done);
}

// Events may go once no answer sent before them is still waiting: the answer of a request
// goes before the events of the job it started.
std::uint64_t WsSession::events_allowed_before() const {
  if (!answers_.empty()) return answers_.front().events_from;
  return running_events_from_.value_or(EventQueue::no_limit);
}

std::optional<WsSession::Outgoing> WsSession::take_from(Source source) {
  switch (source) {
    case Source::answer: {
      if (answers_.empty()) return std::nullopt;
      auto frame = std::move(answers_.front().frame);
      answers_.pop_front();
      return Outgoing{std::move(frame), Source::answer};
    }
    case Source::event: {
      auto event = events_->try_pop_before(events_allowed_before());
      if (!event) return std::nullopt;
      out("[Bridge:watch] → {}", event_summary(*event));
      return Outgoing{motor::to_json(*event), Source::event};
    }
    case Source::api_call: {
      const std::lock_guard lock(mutex_);
      if (api_calls_.empty()) return std::nullopt;
      auto frame = std::move(api_calls_.front());
      api_calls_.pop_front();
      api_call_bytes_ -= frame.size();
      return Outgoing{std::move(frame), Source::api_call};
    }
  }
  return std::nullopt;
}

// The sources take turns: after a frame from one, the next that has something goes first.
std::optional<WsSession::Outgoing> WsSession::next_frame() {
  auto source = next_source_;
  for (int tried = 0; tried < 3; ++tried, source = next_after(source)) {
    if (auto outgoing = take_from(source)) {
      next_source_ = next_after(source);
      return outgoing;
    }
  }
  return std::nullopt;
}

Task<void> WsSession::writer() {
  while (!stopping_) {
    auto outgoing = writing_ ? std::nullopt : next_frame();
    if (!outgoing) {
      wake_.expires_at(Timer::time_point::max());
      co_await wake_.async_wait(as_tuple);
      continue;
    }
    co_await write_frame(*outgoing);
  }
}

// One frame at a time, from either coroutine; a failed send ends the connection.
Task<bool> WsSession::write_frame(const Outgoing& outgoing) {
  writing_ = true;
  ws_.text(true);
  auto [error, bytes] = co_await ws_.async_write(asio::buffer(outgoing.frame), as_tuple);
  (void)bytes;
  writing_ = false;
  if (outgoing.source == Source::answer) {
    unsent_answer_bytes_ -= outgoing.frame.size();
    if (unsent_answer_bytes_ <= max_unsent_answer_bytes) room_.cancel();
  }
  if (!error) co_return true;
  if (outgoing.source == Source::event) err("[Bridge:watch] ⚠️ WS send failed");
  stopping_ = true;
  beast::error_code ignored;
  ws_.next_layer().close(ignored);
  wake_.cancel();
  room_.cancel();
  co_return false;
}

bool WsSession::has_pending_frames() {
  if (!answers_.empty()) return true;
  if (events_->has_items_before(events_allowed_before())) return true;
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
  wake_.cancel();
  room_.cancel();
}

void WsSession::shut() {
  stopping_ = true;
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    api_calls_.clear();
    api_call_bytes_ = 0;
  }
  events_->close();  // background jobs of this connection stop at their next check
  wake_.cancel();
  room_.cancel();
}

}  // namespace

void start_ws_session(WsSocket socket, Endpoint peer,
                      std::shared_ptr<WsServerContext> context) {
  std::make_shared<WsSession>(std::move(socket), peer, std::move(context))->start();
}

}  // namespace vorn::bridge
