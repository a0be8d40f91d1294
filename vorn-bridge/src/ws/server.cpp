#include "ws/server.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "app/accept_errors.hpp"
#include "app/log.hpp"
#include "ws/session.hpp"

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

  const auto* io = executor.target<asio::io_context::executor_type>();
  if (io == nullptr) throw std::logic_error("the WebSocket server runs on an io_context");
  for (;;) {
    // Each connection gets its own strand so that its reader and writer never overlap.
    WsSocket socket(asio::make_strand(*io));
    Endpoint peer;
    auto [error] = co_await acceptor.async_accept(socket, peer, asio::as_tuple(asio::use_awaitable));
    if (error) {
      if (!is_transient_accept_error(error)) throw boost::system::system_error(error);
      co_await pause_after_accept_error(executor, error);
      continue;
    }
    // Answers are small and awaited one by one: never hold them back for coalescing.
    socket.set_option(asio::ip::tcp::no_delay(true), error);
    out("Connection from {}", to_string(peer));
    start_ws_session(std::move(socket), peer, context);
  }
}

}  // namespace vorn::bridge
