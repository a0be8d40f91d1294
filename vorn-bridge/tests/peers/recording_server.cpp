#include "recording_server.hpp"

#include <memory>

#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

namespace vorn::testing {

namespace asio = boost::asio;

RecordingServer::RecordingServer(Answer answer)
    : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}), answer_(std::move(answer)) {
  accept();
  thread_ = std::thread([this] { io_.run(); });
}

RecordingServer::~RecordingServer() {
  io_.stop();
  thread_.join();
}

std::string RecordingServer::base_url() const {
  return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
}

std::vector<std::string> RecordingServer::targets() const {
  const std::lock_guard lock(mutex_);
  return targets_;
}

std::vector<std::string> RecordingServer::heads() const {
  const std::lock_guard lock(mutex_);
  return heads_;
}

void RecordingServer::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    auto connection = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
    auto request = std::make_shared<asio::streambuf>();
    auto reply = std::make_shared<std::string>();
    asio::async_read_until(
        *connection, *request, "\r\n\r\n",
        [this, connection, request, reply](boost::system::error_code read_error, std::size_t length) {
          if (read_error) return;
          const std::string head(asio::buffers_begin(request->data()),
                                 asio::buffers_begin(request->data()) + static_cast<std::ptrdiff_t>(length));
          const auto first_space = head.find(' ');
          const auto second_space = head.find(' ', first_space + 1);
          const auto target = head.substr(first_space + 1, second_space - first_space - 1);
          {
            const std::lock_guard lock(mutex_);
            targets_.push_back(target);
            heads_.push_back(head);
          }
          const auto answer = answer_(target, head);
          *reply = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Type: " + answer.content_type +
                   "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                   answer.body;
          asio::async_write(*connection, asio::buffer(*reply),
                            [connection, reply](boost::system::error_code, std::size_t) {
                              boost::system::error_code ignored;
                              connection->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                            });
        });
    accept();
  });
}

}  // namespace vorn::testing
