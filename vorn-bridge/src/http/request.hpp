// Reading an HTTP/1.1 request head: the bytes up to the first empty line, the request
// line, the few headers the routes look at, and the body length.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorn::bridge {

inline constexpr std::size_t http_read_chunk = 4096;        // largest single socket read
inline constexpr std::size_t max_head_bytes = 1'048'576;    // a head must end before this
inline constexpr std::uint64_t max_body_bytes = 134'217'728;  // cap on Content-Length

// Index of the first byte of the first CR LF CR LF.
std::optional<std::size_t> find_header_end(std::string_view buffer);

// Collects the bytes of one request until its head is complete.
class HeadReader {
 public:
  enum class State { incomplete, complete, too_large };

  HeadReader() { buffer_.reserve(8192); }
  State append(std::string_view bytes);

  // Reading straight into the buffer: room for the next read of at most `http_read_chunk`
  // bytes, then the number of bytes it brought.
  std::span<char> prepare();
  State commit(std::size_t bytes);

  // Valid once complete: the bytes before the terminator, and those after it.
  std::string_view head_bytes() const { return std::string_view(buffer_).substr(0, *end_); }
  std::string_view body_start() const { return std::string_view(buffer_).substr(*end_ + 4); }

 private:
  State scan_from(std::size_t start);

  std::string buffer_;
  std::size_t used_ = 0;
  std::optional<std::size_t> end_;
};

struct HttpHead {
  std::string text;    // the head as UTF-8, invalid sequences replaced by U+FFFD
  std::string method;  // as sent; "GET" when the request line has no token
  std::string path;    // raw, query included; "/" when the request line has no second token
};

HttpHead parse_head(std::string_view head_bytes);

// The first "Content-Length:" or "content-length:" line decides; absent when it is not an
// unsigned decimal number.
std::optional<std::uint64_t> parse_content_length(std::string_view head_text);
// What a body reader waits for: 0 without a valid length, never more than max_body_bytes.
std::uint64_t expected_body_length(std::string_view head_text);

// Value of the first header named `name` (ASCII case-insensitive), trimmed.
std::optional<std::string_view> find_header(std::string_view head_text, std::string_view name);

// Whether a forwarding header (x-forwarded-for, forwarded or x-real-ip) names a client
// behind a proxy: such a request comes from wherever that client is, not from the peer.
bool came_through_proxy(std::string_view head_text);

// The address a request is recorded under: a loopback peer (a same-host reverse proxy)
// may name the client with x-forwarded-for; anybody else is their own address.
std::string client_address(std::string_view head_text, std::string_view peer_text);

// The HTTP port's loopback rule, on an address as text: "::1", "localhost" or "127."
// followed by something. An IPv4-mapped address ("::ffff:127.0.0.1", what a bridge bound
// to [::] sees for a 127.0.0.1 client) is not loopback here: such a peer counts as remote.
bool is_unmapped_loopback_text(std::string_view address_text);

}  // namespace vorn::bridge
