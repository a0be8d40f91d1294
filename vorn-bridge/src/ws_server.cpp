/*
 * Opens a TCP listener at the given address with address reuse enabled, logs the URL, then accepts
 * connections in an endless loop. Each accepted socket and its peer address go to start_ws_session
 * together with the one shared context.
 */
#include "ws_server.hpp"

#include <boost/asio/strand.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "log.hpp"
#include "ws_session.hpp"

namespace vorn::bridge {

namespace asio = boost::asio;

asio::awaitable<void> run_ws_server(Endpoint address, std::shared_ptr<WsServerContext> context) {
  const auto executor = co_await asio::this_coro::executor;
  asio::ip::tcp::acceptor acceptor(executor);
  acceptor.open(address.protocol());
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(address);
  acceptor.listen(asio::socket_base::max_listen_connections);
  out("vorn-bridge listening on ws://{}", to_string(address));

  for (;;) {
    // Each connection gets its own strand so that its reader and writer never overlap.
    asio::ip::tcp::socket socket(asio::make_strand(executor));
    Endpoint peer;
    // With use_awaitable an accept error is thrown, which ends this loop and leaves run_ws_server.
    co_await acceptor.async_accept(socket, peer, asio::use_awaitable);
    out("Connection from {}", to_string(peer));
    start_ws_session(std::move(socket), peer, context);
  }
}

}  // namespace vorn::bridge
