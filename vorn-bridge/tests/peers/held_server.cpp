/*
 * Accepts loopback TCP connections on a background io thread and holds them open without reading.
 * Every accepted connection adds to taken_. release posts onto the io thread, closes every held
 * socket and sets released_. After that, each new socket is dropped at the end of its accept
 * handler, which closes it at once.
 */
#include "held_server.hpp"

#include <boost/asio/post.hpp>

namespace vorn::testing {

namespace asio = boost::asio;

HeldServer::HeldServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
  accept();
  thread_ = std::thread([this] { io_.run(); });
}

HeldServer::~HeldServer() {
  io_.stop();
  thread_.join();
}

std::string HeldServer::base_url() const {
  return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
}

std::size_t HeldServer::connections() const {
  const std::lock_guard lock(mutex_);
  return taken_;
}

void HeldServer::release() {
  // release is asynchronous: held connections may still be open just after it returns.
  asio::post(io_, [this] {
    const std::lock_guard lock(mutex_);
    released_ = true;
    for (auto& socket : held_) {
      boost::system::error_code ignored;
      socket->close(ignored);
    }
    held_.clear();
  });
}

void HeldServer::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    {
      const std::lock_guard lock(mutex_);
      ++taken_;
      // Whatever the client sends stays unread in the socket: nobody answers it.
      if (!released_) held_.push_back(std::make_shared<asio::ip::tcp::socket>(std::move(socket)));
    }
    // Re-arms the accept whether or not the connection was kept.
    accept();
  });
}

}  // namespace vorn::testing
