#include "ws/session.hpp"

#include <chrono>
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
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "api/result.hpp"
#include "app/blocking.hpp"
#include "app/log.hpp"
#include "ws/dispatch.hpp"
#include "ws/event_queue.hpp"
#include "ws/frame_batch.hpp"
#include "ws/frame_reader.hpp"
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
using Clock = std::chrono::steady_clock;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, WsExecutor>;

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
// A backlog of frames goes out in writes of about this size.
constexpr std::size_t batch_bytes = 256 * 1024;
// Job events taken from the queue at once (one lock for all of them).
constexpr std::size_t staged_events = 256;
// As the WebSocket library's suggested server settings: a peer silent for this long is
// pinged, and dropped when it stays silent as long again.
constexpr auto idle_ping_after = std::chrono::seconds(150);
constexpr auto handshake_limit = std::chrono::seconds(30);
// How long a closed connection waits for the peer's end before the socket is dropped.
constexpr auto teardown_limit = std::chrono::seconds(5);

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

std::string close_payload(std::uint16_t code, std::string_view reason) {
  if (code == 0) return {};
  std::string payload;
  payload.push_back(static_cast<char>(code >> 8));
  payload.push_back(static_cast<char>(code & 0xff));
  payload.append(reason);
  return payload;
}

class WsSession : public std::enable_shared_from_this<WsSession>, public ApiCallSink {
 public:
  WsSession(WsSocket socket, Endpoint peer, std::shared_ptr<WsServerContext> context)
      : socket_(std::move(socket)),
        peer_(peer),
        peer_text_(to_string(peer)),
        context_(std::move(context)),
        wake_(socket_.get_executor()),
        room_(socket_.get_executor()),
        idle_(socket_.get_executor()),
        frames_(max_message_bytes),
        events_(std::make_shared<EventQueue>()) {}

  void start() {
    asio::co_spawn(socket_.get_executor(), [self = shared_from_this()] { return self->run(); },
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
  struct Control {
    FrameKind kind;
    std::string payload;
  };

  Task<void> run();
  Task<bool> handshake();
  Task<void> reader();
  Task<bool> take_text(std::string_view text);
  Task<void> writer();
  Task<std::string> answer(std::string_view text);
  Task<std::string> run_request(ParsedRequest& parsed);
  void queue_answer(std::string frame, std::uint64_t events_from);
  void queue_control(FrameKind kind, std::string payload);
  void close_with(std::uint16_t code, std::string_view reason);
  Task<void> wait_for_room();
  void fill_batch();
  std::optional<Outgoing> next_frame();
  std::optional<Outgoing> take_from(Source source);
  std::optional<Outgoing> take_event();
  std::uint64_t events_allowed_before() const;
  Task<bool> write_batch();
  Task<void> teardown();
  bool has_pending_frames();
  void watch_idle();
  void on_idle_check();
  void notify_writer();
  void shut();
  void abort();

  // The raw socket: the opening handshake goes through the WebSocket library, the frames
  // after it are read and written here (ws/frame_reader, ws/frame_batch).
  WsSocket socket_;
  Endpoint peer_;
  std::string peer_text_;
  std::shared_ptr<WsServerContext> context_;
  Timer wake_;  // the writer sleeps on it; cancel() wakes it
  Timer room_;  // the reader sleeps on it while too many answers are unsent
  Timer idle_;  // keep-alive ping and the idle limit
  FrameReader frames_;
  EventSender events_;

  // Touched only on the connection's strand.
  std::deque<QueuedAnswer> answers_;
  std::size_t unsent_answer_bytes_ = 0;  // queued answers and those being written
  // While a request runs, the events sent from this number on may be its job's: they
  // wait for its answer.
  std::optional<std::uint64_t> running_events_from_;
  Source next_source_ = Source::answer;
  std::deque<motor::BridgeResponse> staged_events_;  // taken from the queue, not yet framed
  std::string event_log_;  // the "[Bridge:watch]" lines of the batch being gathered
  std::deque<Control> control_;  // pongs and the closing frame go before anything else
  FrameBatch batch_;             // the frames of the current or next write
  std::size_t batch_answer_bytes_ = 0;
  bool batch_has_events_ = false;
  Clock::time_point last_received_ = Clock::now();
  bool pinged_ = false;
  bool timed_out_ = false;
  bool closing_ = false;  // a close frame is queued: it goes last, then the socket is shut
  bool stopping_ = false;
  bool writing_ = false;  // a batch is being sent (by the reader or the writer)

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
  // Writes are tried at once and only wait when the socket is full.
  boost::system::error_code blocking_error;
  socket_.non_blocking(true, blocking_error);
  watch_idle();

  asio::co_spawn(socket_.get_executor(), [self = shared_from_this()] { return self->writer(); },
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
  // A client that never completes its handshake is dropped after 30 s.
  Timer deadline(socket_.get_executor(), handshake_limit);
  deadline.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
    if (!error) self->abort();
  });
  auto [read_error, bytes] = co_await http::async_read(socket_, buffer, parser, as_tuple);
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
    deadline.cancel();
    err("WebSocket handshake error ({}): {}", peer_text_, refusal);
    http::response<http::string_body> forbidden{http::status::forbidden, request.version()};
    forbidden.set(http::field::content_type, "text/plain; charset=utf-8");
    forbidden.body() = refusal + "\n";
    forbidden.keep_alive(false);
    forbidden.prepare_payload();
    co_await http::async_write(socket_, forbidden, as_tuple);
    beast::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    co_return false;
  }

  // The library checks the request and answers it; the deadline above still holds.
  websocket::stream<WsSocket&> ws(socket_);
  ws.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
    response.set(http::field::server, "vorn-bridge");
  }));
  auto [accept_error] = co_await ws.async_accept(request, as_tuple);
  deadline.cancel();
  if (accept_error) {
    err("WebSocket handshake error ({}): {}", peer_text_, accept_error.message());
    co_return false;
  }
  co_return true;
}

Task<void> WsSession::reader() {
  for (;;) {
    auto item = frames_.next();
    if (!item) {
      const auto room = frames_.prepare();
      auto [error, bytes] = co_await socket_.async_read_some(asio::buffer(room.data(), room.size()), as_tuple);
      if (timed_out_) {
        err("Read error ({}): {}", peer_text_, beast::error_code(beast::error::timeout).message());
        co_return;
      }
      if (stopping_) co_return;  // the writer failed and closed the socket
      if (error) {
        err("Read error ({}): {}", peer_text_, error.message());
        co_return;
      }
      frames_.commit(bytes);
      last_received_ = Clock::now();
      continue;
    }
    switch (item->kind) {
      case IncomingFrame::Kind::text: {
        const bool going_on = co_await take_text(item->payload);
        if (!going_on) co_return;
        break;
      }
      case IncomingFrame::Kind::ping:
        queue_control(FrameKind::pong, std::string(item->payload));
        break;
      case IncomingFrame::Kind::close:
        // The peer's code goes back to it, as the closing handshake asks.
        close_with(item->close_code, item->payload);
        co_return;
      case IncomingFrame::Kind::failure:
        close_with(item->close_code, {});
        err("Read error ({}): {}", peer_text_, item->error.message());
        co_return;
      case IncomingFrame::Kind::binary:
      case IncomingFrame::Kind::pong:
        break;  // ignored
    }
  }
}

// One text message: an ApiResult goes to the proxy, anything else is a request answered in
// order. False when the connection has ended meanwhile.
Task<bool> WsSession::take_text(std::string_view text) {
  if (auto result = try_parse_api_result(text)) {
    context_->proxy->handle_response(result->request_id, std::move(result->data));
    co_return true;
  }
  // An instant answer starts no job, so no event needs holding back while it is made.
  std::optional<std::uint64_t> events_from;
  std::string frame;
  if (auto instant = answer_instantly(text)) {
    frame = std::move(*instant);
  } else {
    events_from = events_->next_sequence();
    running_events_from_ = events_from;
    frame = co_await answer(text);
    running_events_from_.reset();
  }
  if (writing_ || !batch_.empty() || !control_.empty() || has_pending_frames()) {
    queue_answer(std::move(frame), events_from ? *events_from : events_->next_sequence());
    co_await wait_for_room();
    co_return !stopping_;
  }
  // Nothing else waits and the writer is idle: send the answer from here, which saves
  // waking the writer for every request.
  unsent_answer_bytes_ += frame.size();
  batch_answer_bytes_ += frame.size();
  batch_.add(FrameKind::text, std::move(frame));
  const bool sent = co_await write_batch();
  if (sent && has_pending_frames()) wake_.cancel();
  co_return sent;
}

void WsSession::queue_answer(std::string frame, std::uint64_t events_from) {
  unsent_answer_bytes_ += frame.size();
  answers_.push_back(QueuedAnswer{std::move(frame), events_from});
  wake_.cancel();
}

void WsSession::queue_control(FrameKind kind, std::string payload) {
  control_.push_back(Control{kind, std::move(payload)});
  wake_.cancel();
}

// The closing frame is the last one sent; the writer then shuts the socket.
void WsSession::close_with(std::uint16_t code, std::string_view reason) {
  queue_control(FrameKind::close, close_payload(code, reason));
  closing_ = true;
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

// Events already staged were sent before any request that is now waiting or running, so
// they may always go.
std::optional<WsSession::Outgoing> WsSession::take_event() {
  if (staged_events_.empty() && events_->pop_some_before(events_allowed_before(), staged_events, staged_events_) == 0) {
    return std::nullopt;
  }
  auto event = std::move(staged_events_.front());
  staged_events_.pop_front();
  if (!event_log_.empty()) event_log_ += '\n';
  event_log_ += "[Bridge:watch] → ";
  append_event_summary(event_log_, event);
  return Outgoing{motor::to_json(event), Source::event};
}

std::optional<WsSession::Outgoing> WsSession::take_from(Source source) {
  switch (source) {
    case Source::answer: {
      if (answers_.empty()) return std::nullopt;
      auto frame = std::move(answers_.front().frame);
      answers_.pop_front();
      return Outgoing{std::move(frame), Source::answer};
    }
    case Source::event:
      return take_event();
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

// Gathers the next write: control frames first, then the sources in turn, frame by frame,
// until the write is large enough or nothing waits. Once closing, only control frames go.
void WsSession::fill_batch() {
  while (!control_.empty()) {
    batch_.add(control_.front().kind, std::move(control_.front().payload));
    control_.pop_front();
  }
  if (closing_) return;
  while (batch_.bytes() < batch_bytes) {
    auto outgoing = next_frame();
    if (!outgoing) break;
    if (outgoing->source == Source::answer) batch_answer_bytes_ += outgoing->frame.size();
    if (outgoing->source == Source::event) batch_has_events_ = true;
    batch_.add(FrameKind::text, std::move(outgoing->frame));
  }
  if (!event_log_.empty()) {
    log_out(event_log_);
    event_log_.clear();
  }
}

Task<void> WsSession::writer() {
  for (;;) {
    if (stopping_ && !closing_) break;
    if (!writing_) fill_batch();
    const bool idle = writing_ || batch_.empty();
    if (idle && closing_ && !writing_) break;
    if (idle) {
      wake_.expires_at(Timer::time_point::max());
      co_await wake_.async_wait(as_tuple);
    } else {
      const bool sent = co_await write_batch();
      if (!sent) break;
      // A client that reads as fast as we write never makes a write wait: without a turn
      // given here, this loop would keep the thread until the backlog ran dry, and the
      // requests behind it (a Ping, an ApiResult) and other connections would wait as long.
      if (has_pending_frames()) co_await asio::post(socket_.get_executor(), use_task);
    }
  }
  if (closing_) co_await teardown();
}

// Sends the gathered batch, from either coroutine: at once while the socket takes it, then
// waiting for room. A failed send ends the connection.
Task<bool> WsSession::write_batch() {
  writing_ = true;
  boost::system::error_code error;
  const std::size_t written = socket_.write_some(batch_.buffers(), error);
  if (error == asio::error::would_block) error.clear();
  if (!error) {
    batch_.consume(written);
    if (!batch_.empty()) {
      auto [write_error, rest] = co_await asio::async_write(socket_, batch_.buffers(), as_tuple);
      error = write_error;
      batch_.consume(rest);
    }
  }
  writing_ = false;
  const bool had_events = batch_has_events_;
  batch_has_events_ = false;
  unsent_answer_bytes_ -= batch_answer_bytes_;
  batch_answer_bytes_ = 0;
  if (unsent_answer_bytes_ <= max_unsent_answer_bytes) room_.cancel();
  if (!error) co_return true;
  if (had_events) err("[Bridge:watch] ⚠️ WS send failed");
  stopping_ = true;
  closing_ = false;
  beast::error_code ignored;
  socket_.close(ignored);
  wake_.cancel();
  room_.cancel();
  co_return false;
}

// After the closing frame: no more sending, and the socket goes once the peer has closed
// its end (or after a short while).
Task<void> WsSession::teardown() {
  closing_ = false;
  stopping_ = true;
  beast::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  Timer limit(socket_.get_executor(), teardown_limit);
  limit.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
    if (!error) self->abort();
  });
  char scratch[4096];
  for (;;) {
    auto [error, bytes] = co_await socket_.async_read_some(asio::buffer(scratch), as_tuple);
    (void)bytes;
    if (error) break;
  }
  limit.cancel();
  socket_.close(ignored);
  idle_.cancel();
}

bool WsSession::has_pending_frames() {
  if (!answers_.empty() || !staged_events_.empty() || !control_.empty()) return true;
  if (events_->has_items_before(events_allowed_before())) return true;
  const std::lock_guard lock(mutex_);
  return !api_calls_.empty();
}

// A peer silent for a while is pinged; one that stays silent is dropped, and its pending
// read ends with the library's timeout error.
void WsSession::watch_idle() {
  idle_.expires_at(last_received_ + idle_ping_after);
  idle_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
    if (!error) self->on_idle_check();
  });
}

void WsSession::on_idle_check() {
  if (stopping_) return;
  const auto silent = Clock::now() - last_received_;
  if (silent < idle_ping_after) {
    pinged_ = false;
    return watch_idle();
  }
  if (!pinged_) {
    pinged_ = true;
    queue_control(FrameKind::ping, {});
    idle_.expires_after(idle_ping_after);
    idle_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      if (!error) self->on_idle_check();
    });
    return;
  }
  if (silent < 2 * idle_ping_after) {
    idle_.expires_at(last_received_ + 2 * idle_ping_after);
    idle_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
      if (!error) self->on_idle_check();
    });
    return;
  }
  timed_out_ = true;
  abort();
}

void WsSession::notify_writer() {
  asio::post(socket_.get_executor(), [self = shared_from_this()] { self->wake_.cancel(); });
}

void WsSession::abort() {
  stopping_ = true;
  closing_ = false;
  beast::error_code ignored;
  socket_.close(ignored);
  wake_.cancel();
  room_.cancel();
  idle_.cancel();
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
  staged_events_.clear();
  wake_.cancel();
  room_.cancel();
  if (!closing_) idle_.cancel();
}

}  // namespace

void start_ws_session(WsSocket socket, Endpoint peer,
                      std::shared_ptr<WsServerContext> context) {
  std::make_shared<WsSession>(std::move(socket), peer, std::move(context))->start();
}

}  // namespace vorn::bridge
