// A loopback HTTP server whose answers the test chooses per request, and which keeps every
// request line it received: stands in for the geo-IP service and the map-tile servers.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vorn::testing {

struct CannedAnswer {
  int status = 200;
  std::string content_type = "application/json";
  std::string body;
};

class RecordingServer {
 public:
  // `answer` gets the request target (path and query) and the whole head.
  using Answer = std::function<CannedAnswer(const std::string& target, const std::string& head)>;
  explicit RecordingServer(Answer answer);
  ~RecordingServer();
  RecordingServer(const RecordingServer&) = delete;
  RecordingServer& operator=(const RecordingServer&) = delete;

  std::string base_url() const;  // "http://127.0.0.1:PORT"
  std::vector<std::string> targets() const;
  std::vector<std::string> heads() const;
  std::size_t hits() const { return targets().size(); }

 private:
  void accept();

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  Answer answer_;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  std::vector<std::string> heads_;
  std::thread thread_;
};

}  // namespace vorn::testing
