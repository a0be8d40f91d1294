/*
 * Plays the editor as a WebSocket client of the bridge. The constructor connects, sends a Ping and
 * waits for any reply synchronously, then hands the socket to a reading coroutine on a background
 * io thread. read_loop records each ApiCall under the mutex, wakes waiters and queues the
 * handler's immediate reply. answer posts deferred replies onto the io thread. enqueue and
 * write_queued keep at most one async_write in flight.
 */
#include "fake_editor.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>

#include <vorn/motor/base64.hpp>

namespace vorn::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
constexpr auto as_tuple = asio::as_tuple(asio::use_awaitable);

// The reply body bytes are base64-encoded into an ApiResult carrying the call's request id.
std::string result_frame(std::uint64_t id, const ApiReply& reply) {
  const std::span body(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size());
  return motor::to_json(motor::BridgeResponse{
      motor::response::ApiResult{id, reply.status, reply.content_type, motor::encode_base64(body)}});
}

}  // namespace

FakeEditor::FakeEditor(unsigned short ws_port, Handler handler) : handler_(std::move(handler)), ws_(io_) {
  // This 10-second deadline covers only the connect, the handshake and the first Ping; it is
  // lifted once the reply is read.
  beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(10));
  beast::get_lowest_layer(ws_).connect({asio::ip::make_address("127.0.0.1"), ws_port});
  ws_.handshake("127.0.0.1:" + std::to_string(ws_port), "/");
  // The bridge registers an editor before it reads its first request: once a Ping is
  // answered, calls come here.
  ws_.text(true);
  ws_.write(asio::buffer(std::string_view(R"({"type":"Ping"})")));
  beast::flat_buffer pong;
  ws_.read(pong);
  beast::get_lowest_layer(ws_).expires_never();
  // Zero lifts Beast's message size limit, so large calls are accepted.
  ws_.read_message_max(0);
  asio::co_spawn(io_, read_loop(), asio::detached);
  thread_ = std::thread([this] { io_.run(); });
}

FakeEditor::~FakeEditor() {
  disconnect();
  thread_.join();
}

std::vector<motor::request::ApiCall> FakeEditor::calls() const {
  const std::lock_guard lock(mutex_);
  return calls_;
}

bool FakeEditor::wait_for_calls(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Returns false if the timeout passes before `count` calls have been recorded.
  return changed_.wait_for(lock, timeout, [&] { return calls_.size() >= count; });
}

void FakeEditor::answer(std::uint64_t request_id, ApiReply reply) {
  // The frame is built on the caller's thread but queued on the io thread, because outbox_ is
  // touched only there.
  asio::post(io_, [this, frame = result_frame(request_id, reply)]() mutable { enqueue(std::move(frame)); });
}

void FakeEditor::disconnect() {
  // Runs on the io thread; closing the socket makes the pending read fail, which ends read_loop.
  asio::post(io_, [this] {
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
  });
}

asio::awaitable<void> FakeEditor::read_loop() {
  beast::flat_buffer buffer;
  for (;;) {
    buffer.clear();
    auto [error, bytes] = co_await ws_.async_read(buffer, as_tuple);
    (void)bytes;
    if (error) co_return;
    auto request = motor::parse_bridge_request(beast::buffers_to_string(buffer.data()));
    // Messages that fail to parse, and requests other than ApiCall, are skipped silently.
    if (!request) continue;
    const auto* call = std::get_if<motor::request::ApiCall>(&*request);
    if (call == nullptr) continue;
    {
      const std::lock_guard lock(mutex_);
      calls_.push_back(*call);
    }
    changed_.notify_all();
    // When the handler returns nothing, the call stays unanswered until `answer` is used.
    if (auto reply = handler_(*call)) enqueue(result_frame(call->request_id, *reply));
  }
}

void FakeEditor::enqueue(std::string frame) {
  outbox_.push_back(std::move(frame));
  // A writer coroutine already running will pick up the new frame before it finishes.
  if (writing_) return;
  writing_ = true;
  asio::co_spawn(io_, write_queued(), asio::detached);
}

asio::awaitable<void> FakeEditor::write_queued() {
  while (!outbox_.empty()) {
    const auto frame = std::move(outbox_.front());
    outbox_.pop_front();
    ws_.text(true);
    auto [error, bytes] = co_await ws_.async_write(asio::buffer(frame), as_tuple);
    (void)bytes;
    // After a write error the remaining frames stay queued, and the next enqueue starts a new
    // writer.
    if (error) break;
  }
  writing_ = false;
}

}  // namespace vorn::testing
