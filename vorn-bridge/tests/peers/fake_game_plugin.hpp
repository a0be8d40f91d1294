// Stands in for a running game's debug plugin: a WebSocket server on loopback that
// answers a screenshot request the way it is told to.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vorn::testing {

class FakeGamePlugin {
 public:
  enum class Behaviour {
    answer,        // a Pong, a binary frame, then the screenshot
    silent,        // reads, never answers
    chatty,        // Pongs without pause, never the screenshot
    close,         // closes the WebSocket after the request
    bad_base64,    // a screenshot whose base64 is invalid
    no_handshake,  // accepts the TCP connection and never answers the handshake
  };

  // Listens on 127.0.0.1:`port` (0: any free port); throws when the port is taken.
  FakeGamePlugin(unsigned short port, Behaviour behaviour, std::string png = "\x89PNG\r\n\x1a\n-image-");
  ~FakeGamePlugin();
  FakeGamePlugin(const FakeGamePlugin&) = delete;
  FakeGamePlugin& operator=(const FakeGamePlugin&) = delete;

  unsigned short port() const { return port_; }
  int connections() const { return connections_.load(); }
  std::vector<std::string> received() const;  // text frames, in order
  void set_behaviour(Behaviour behaviour) { behaviour_.store(behaviour); }
  void set_png(std::string png);

 private:
  void accept();
  void serve(boost::asio::ip::tcp::socket socket);
  boost::asio::awaitable<void> session(boost::asio::ip::tcp::socket socket, Behaviour behaviour);

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  unsigned short port_ = 0;
  std::atomic<Behaviour> behaviour_;
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  std::string png_;
  std::vector<std::string> received_;
  std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> held_;
  std::thread thread_;
};

}  // namespace vorn::testing
