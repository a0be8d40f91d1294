// Socket addresses as the command line gives them: numeric only, never resolved.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include <boost/asio/ip/tcp.hpp>

namespace vorn::bridge {

using Endpoint = boost::asio::ip::tcp::endpoint;

// "a.b.c.d:port" or "[v6]:port"; the error says what is wrong.
std::expected<Endpoint, std::string> parse_socket_address(std::string_view text);

// "127.0.0.1:9801", "[::1]:9801".
std::string to_string(const Endpoint& endpoint);

// The WebSocket port's loopback rule: 127.0.0.0/8, ::1, and also IPv4-mapped loopback
// (::ffff:127.0.0.0/104, what a bridge bound to [::] sees for a 127.0.0.1 client).
bool is_loopback_or_v4_mapped_loopback(const boost::asio::ip::address& address);

}  // namespace vorn::bridge
