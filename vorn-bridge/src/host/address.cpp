/*
 * Parses and prints numeric TCP endpoints. Text starting with '[' is split at the first "]:" into
 * an IPv6 address and a port. Any other text is split at its last ':' into an IPv4 address and a
 * port, so names are never resolved. Every syntax failure gives the same message.
 */
#include "host/address.hpp"

#include <charconv>

#include <fmt/format.h>

namespace vorn::bridge {
namespace {

constexpr std::string_view invalid = "invalid socket address syntax";

std::expected<unsigned short, std::string> parse_port(std::string_view text) {
  unsigned short port = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, port);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::unexpected(std::string(invalid));
  return port;
}

}  // namespace

std::expected<Endpoint, std::string> parse_socket_address(std::string_view text) {
  namespace ip = boost::asio::ip;
  boost::system::error_code ec;
  if (text.starts_with('[')) {
    const auto close = text.find("]:");
    if (close == std::string_view::npos) return std::unexpected(std::string(invalid));
    // substr(1, close - 1) drops the brackets: "[::1]:9801" gives the address "::1" and the port
    // text "9801".
    const auto address = ip::make_address_v6(std::string(text.substr(1, close - 1)), ec);
    if (ec) return std::unexpected(std::string(invalid));
    const auto port = parse_port(text.substr(close + 2));
    if (!port) return std::unexpected(port.error());
    return Endpoint(address, *port);
  }
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::unexpected(std::string(invalid));
  const auto address = ip::make_address_v4(std::string(text.substr(0, colon)), ec);
  if (ec) return std::unexpected(std::string(invalid));
  const auto port = parse_port(text.substr(colon + 1));
  if (!port) return std::unexpected(port.error());
  return Endpoint(address, *port);
}

std::string to_string(const Endpoint& endpoint) {
  const auto address = endpoint.address();
  if (address.is_v6()) return fmt::format("[{}]:{}", address.to_string(), endpoint.port());
  return fmt::format("{}:{}", address.to_string(), endpoint.port());
}

bool is_loopback_or_v4_mapped_loopback(const boost::asio::ip::address& address) {
  if (address.is_v4()) return address.to_v4().is_loopback();
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).is_loopback();
  }
  return v6.is_loopback();
}

}  // namespace vorn::bridge
