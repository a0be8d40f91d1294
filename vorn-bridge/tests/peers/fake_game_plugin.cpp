/*
 * Plays a game's debug plugin as a WebSocket server on a loopback port, served from a background
 * io thread. Each accepted connection reads the current behaviour at accept time. no_handshake
 * sockets are parked in held_; every other connection runs a session. A session completes the
 * handshake, records the first frame and then acts out that behaviour. set_behaviour therefore
 * affects only later connections.
 */
#include "fake_game_plugin.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <vorn/motor/base64.hpp>

namespace vorn::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
constexpr auto as_tuple = asio::as_tuple(asio::use_awaitable);
using Ws = websocket::stream<beast::tcp_stream>;

// Returns false on a write error so the caller can end the session.
asio::awaitable<bool> send_text(Ws& ws, std::string text) {
  ws.text(true);
  auto [error, bytes] = co_await ws.async_write(asio::buffer(text), as_tuple);
  (void)bytes;
  co_return !error;
}

// Reads and discards frames until an error or close, which keeps the connection open meanwhile.
asio::awaitable<void> read_until_closed(Ws& ws) {
  beast::flat_buffer buffer;
  for (;;) {
    auto [error, bytes] = co_await ws.async_read(buffer, as_tuple);
    (void)bytes;
    if (error) co_return;
    buffer.clear();
  }
}

}  // namespace

FakeGamePlugin::FakeGamePlugin(unsigned short port, Behaviour behaviour, std::string png)
    : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), port}),
      behaviour_(behaviour),
      png_(std::move(png)) {
  // Reads back the real port, which matters when 0 was passed.
  port_ = acceptor_.local_endpoint().port();
  accept();
  thread_ = std::thread([this] { io_.run(); });
}

FakeGamePlugin::~FakeGamePlugin() {
  // Stopping abandons every pending session; join then waits for the io thread.
  io_.stop();
  thread_.join();
}

std::vector<std::string> FakeGamePlugin::received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

void FakeGamePlugin::set_png(std::string png) {
  const std::lock_guard lock(mutex_);
  png_ = std::move(png);
}

void FakeGamePlugin::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    ++connections_;
    serve(std::move(socket));
    accept();
  });
}

void FakeGamePlugin::serve(asio::ip::tcp::socket socket) {
  // The behaviour is taken once per connection, so a later set_behaviour leaves running sessions
  // alone.
  const auto behaviour = behaviour_.load();
  if (behaviour == Behaviour::no_handshake) {
    // The socket is kept open but never read or answered, so the client's handshake waits forever;
    // held_ is only touched on the io thread.
    held_.push_back(std::make_shared<asio::ip::tcp::socket>(std::move(socket)));
    return;
  }
  asio::co_spawn(io_, session(std::move(socket), behaviour), asio::detached);
}

asio::awaitable<void> FakeGamePlugin::session(asio::ip::tcp::socket tcp, Behaviour behaviour) {
  Ws ws(std::move(tcp));
  // Zero lifts Beast's message size limit.
  ws.read_message_max(0);
  auto [accept_error] = co_await ws.async_accept(as_tuple);
  if (accept_error) co_return;
  beast::flat_buffer buffer;
  auto [read_error, bytes] = co_await ws.async_read(buffer, as_tuple);
  (void)bytes;
  if (read_error) co_return;
  std::string png;
  {
    const std::lock_guard lock(mutex_);
    received_.push_back(beast::buffers_to_string(buffer.data()));
    // The PNG is copied under the lock so a concurrent set_png cannot change it mid-send.
    png = png_;
  }
  switch (behaviour) {
    case Behaviour::answer: {
      if (!co_await send_text(ws, R"({"type":"Pong"})")) co_return;
      const std::string binary("\x01\x02");
      ws.binary(true);
      // The result of the binary write is ignored; the next text write reports any broken
      // connection.
      co_await ws.async_write(asio::buffer(binary), as_tuple);
      if (!co_await send_text(ws, R"({"type":"StateChanged","state":"Playing"})")) co_return;
      const auto encoded = motor::encode_base64(
          std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
      if (!co_await send_text(ws, R"({"png_base64":")" + encoded + R"(","type":"ScreenshotData"})")) co_return;
      co_await read_until_closed(ws);
      break;
    }
    case Behaviour::bad_base64:
      if (!co_await send_text(ws, R"({"type":"ScreenshotData","png_base64":"iVBOR*w=="})")) co_return;
      co_await read_until_closed(ws);
      break;
    case Behaviour::chatty:
      // Sends Pongs until a write fails; the loop has no other exit.
      for (;;) {
        if (!co_await send_text(ws, R"({"type":"Pong"})")) co_return;
      }
    case Behaviour::close:
      co_await ws.async_close(websocket::close_code::normal, as_tuple);
      break;
    case Behaviour::silent:
    // no_handshake never reaches a session, because serve parks those sockets first.
    case Behaviour::no_handshake:
      co_await read_until_closed(ws);
      break;
  }
}

}  // namespace vorn::testing
