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

// 127.0.0.0/8, ::1 and IPv4-mapped loopback.
bool is_loopback(const boost::asio::ip::address& address);

}  // namespace vorn::bridge
