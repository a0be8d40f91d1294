// A raw HTTP/1.1 exchange over one loopback connection: the bytes sent are exactly the
// caller's, the answer is everything the server wrote before closing.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace vorn::testing {

struct HttpReply {
  std::string raw;   // every byte received
  std::string head;  // up to and including the empty line
  std::string body;
  int status = -1;   // from the status line; -1 when nothing came back
  bool closed = false;  // the server closed the connection
};

HttpReply http_exchange(unsigned short port, std::string_view request,
                        std::chrono::milliseconds timeout = std::chrono::seconds(20),
                        const std::string& address = "127.0.0.1");

// "GET /path HTTP/1.1" with a loopback Host header and `extra` header lines (each ending CR LF).
HttpReply http_get(unsigned short port, std::string_view path, std::string_view extra = "");
HttpReply http_request(unsigned short port, std::string_view method, std::string_view path,
                       std::string_view body, std::string_view extra = "");

}  // namespace vorn::testing
