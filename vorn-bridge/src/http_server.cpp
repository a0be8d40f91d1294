#include "http_server.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include "log.hpp"

namespace vorn::bridge {

namespace asio = boost::asio;

namespace {

// The routes are not served by this build yet: every request gets a 501.
asio::awaitable<void> answer_not_implemented(asio::ip::tcp::socket socket) {
  constexpr std::string_view reply =
      "HTTP/1.1 501 Not Implemented\r\ncontent-type: text/plain; charset=utf-8\r\n"
      "content-length: 16\r\nconnection: close\r\n\r\nnot implemented\n";
  co_await asio::async_write(socket, asio::buffer(reply),
                             asio::as_tuple(asio::use_awaitable));
  boost::system::error_code ignored;
  socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
}

}  // namespace

asio::awaitable<void> serve_static(Endpoint address, std::shared_ptr<HttpServerContext> context) {
  (void)context;
  const auto executor = co_await asio::this_coro::executor;
  asio::ip::tcp::acceptor acceptor(executor);
  acceptor.open(address.protocol());
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(address);
  acceptor.listen(asio::socket_base::max_listen_connections);
  for (;;) {
    auto socket = co_await acceptor.async_accept(asio::use_awaitable);
    asio::co_spawn(executor, answer_not_implemented(std::move(socket)), asio::detached);
  }
}

}  // namespace vorn::bridge
