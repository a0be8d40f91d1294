// A loopback TCP server that takes connections and answers none of them until released: a
// stand-in for an outside service that hangs. Released, it closes every connection it holds
// and each new one at once.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vorn::testing {

class HeldServer {
 public:
  HeldServer();
  ~HeldServer();
  HeldServer(const HeldServer&) = delete;
  HeldServer& operator=(const HeldServer&) = delete;

  std::string base_url() const;  // "http://127.0.0.1:PORT"
  std::size_t connections() const;  // taken so far
  void release();

 private:
  void accept();

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> held_;
  std::size_t taken_ = 0;
  bool released_ = false;
  std::thread thread_;
};

}  // namespace vorn::testing
