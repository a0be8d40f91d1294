/*
 * Connects to `address`, writes the request in full, then reads with async handlers for up to
 * `timeout`, gathering every byte until the server closes or errors. The result is then split at
 * the first blank line into head and body, and the status code is parsed from the status line.
 */
#include "http_client.hpp"

#include <array>
#include <functional>
#include <optional>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace vorn::testing {

namespace asio = boost::asio;

HttpReply http_exchange(unsigned short port, std::string_view request, std::chrono::milliseconds timeout,
                        const std::string& address) {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address(address), port});
  asio::write(socket, asio::buffer(request));

  HttpReply reply;
  std::array<char, 65536> chunk;
  // std::function lets the read handler call read_more again; the one chunk buffer is reused for
  // every read.
  std::function<void()> read_more = [&] {
    socket.async_read_some(asio::buffer(chunk), [&](boost::system::error_code error, std::size_t bytes) {
      // Bytes are appended before the error check so a final read carrying data is not lost.
      reply.raw.append(chunk.data(), bytes);
      if (error) {
        // Only a clean EOF counts as closed; a reset or the timeout leaves it false.
        reply.closed = error == asio::error::eof;
        return;
      }
      read_more();
    });
  };
  read_more();
  // Returns at the timeout even if the server holds the connection open, leaving whatever arrived.
  io.run_for(timeout);

  const auto end = reply.raw.find("\r\n\r\n");
  // With no blank line, head and body stay empty and only raw holds the bytes.
  if (end != std::string::npos) {
    reply.head = reply.raw.substr(0, end + 4);
    reply.body = reply.raw.substr(end + 4);
  }
  // The status is the three characters after "HTTP/1.1 ", so "HTTP/1.1 404 X" gives 404; the size
  // check ensures those characters exist.
  if (reply.raw.starts_with("HTTP/1.1 ") && reply.raw.size() >= 12) reply.status = std::stoi(reply.raw.substr(9, 3));
  return reply;
}

HttpReply http_request(unsigned short port, std::string_view method, std::string_view path,
                       std::string_view body, std::string_view extra) {
  std::string request = std::string(method) + " " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                        std::to_string(port) + "\r\n" + std::string(extra);
  // Content-Length is added only for a non-empty body, after the caller's extra lines, each of
  // which must end with CR LF.
  if (!body.empty()) request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  request += "\r\n";
  request += body;
  return http_exchange(port, request);
}

HttpReply http_get(unsigned short port, std::string_view path, std::string_view extra) {
  return http_request(port, "GET", path, "", extra);
}

}  // namespace vorn::testing
