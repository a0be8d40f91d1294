/*
 * Serves one fixed HTTP answer on a loopback port from a background io thread. The accept handler
 * re-arms itself. Each connection reads up to the blank line ending the headers, counts a hit,
 * writes the answer and shuts the socket down. The destructor stops the io_context and joins the
 * thread.
 */
#include "echo_server.hpp"

#include <memory>

#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

namespace vorn::testing {

namespace asio = boost::asio;

// Port 0 lets the system pick a free port, which url reads back from the acceptor.
EchoServer::EchoServer(int status, std::string body)
    : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}),
      answer_("HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body) {
  accept();
  thread_ = std::thread([this] { io_.run(); });
}

EchoServer::~EchoServer() {
  io_.stop();
  thread_.join();
}

std::string EchoServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + std::string(path);
}

void EchoServer::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    // Shared ownership keeps the socket and buffer alive through the chained read and write
    // handlers.
    auto connection = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
    auto request = std::make_shared<asio::streambuf>();
    asio::async_read_until(*connection, *request, "\r\n\r\n",
                           [this, connection, request](boost::system::error_code read_error, std::size_t) {
                             if (read_error) return;
                             // A hit is counted only once a full header block has arrived, so
                             // connections dropped earlier are not counted.
                             ++hits_;
                             asio::async_write(*connection, asio::buffer(answer_),
                                               [connection](boost::system::error_code, std::size_t) {
                                                 boost::system::error_code ignored;
                                                 connection->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                                               });
                           });
    // Re-arms the accept so later connections are served too.
    accept();
  });
}

}  // namespace vorn::testing
