// A plain HTTP server on loopback that gives every request the same answer and counts
// them: stands in for the public-IP echo services.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vorn::testing {

class EchoServer {
 public:
  EchoServer(int status, std::string body);
  ~EchoServer();
  EchoServer(const EchoServer&) = delete;
  EchoServer& operator=(const EchoServer&) = delete;

  std::string url(std::string_view path = "/") const;
  int hits() const { return hits_.load(); }

 private:
  void accept();

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::string answer_;
  std::atomic<int> hits_{0};
  std::thread thread_;
};

}  // namespace vorn::testing
