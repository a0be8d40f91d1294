/*
 * Parses origins and Host headers into host names and decides from an AccessPolicy whether a page,
 * a Host header or a socket peer is accepted. Host texts match when they are equal ignoring case
 * or, when both parse as IP addresses, when the addresses are equal, so different spellings of one
 * address agree. host_allowed and peer_allowed accept everything once allow_remote is set;
 * origin_allowed ignores that flag and looks only at the allowed list and loopback hosts.
 */
#include "http/access_policy.hpp"

#include <algorithm>

#include <vorn/base/text.hpp>

#include "host/address.hpp"

namespace vorn::bridge {
namespace {

std::optional<boost::asio::ip::address> parse_ip(std::string_view host) {
  boost::system::error_code ec;
  std::string text(host);
  // A bracketed text is read as IPv6 only ("[::1]" gives ::1), anything else as dotted IPv4, so a
  // bare IPv6 text without brackets yields nothing.
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    text = text.substr(1, text.size() - 2);
    const auto v6 = boost::asio::ip::make_address_v6(text, ec);
    if (ec) return std::nullopt;
    return boost::asio::ip::address(v6);
  }
  const auto v4 = boost::asio::ip::make_address_v4(text, ec);
  if (ec) return std::nullopt;
  return boost::asio::ip::address(v4);
}

bool same_host(std::string_view a, std::string_view b) {
  if (base::text::iequals(a, b)) return true;
  const auto ip_a = parse_ip(a);
  const auto ip_b = parse_ip(b);
  return ip_a && ip_b && *ip_a == *ip_b;
}

}  // namespace

std::optional<std::string> origin_host(std::string_view origin) {
  const auto scheme_end = origin.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) return std::nullopt;
  const auto rest = origin.substr(scheme_end + 3);
  if (rest.empty() || rest.find_first_of("/?#@") != std::string_view::npos) return std::nullopt;
  const auto host = host_header_name(rest);
  if (host.empty()) return std::nullopt;
  return host;
}

// The port is cut at the first colon, or right after the closing bracket: "[::1]:8080" gives
// "[::1]", "host:80" gives "host", and "[::1" with no closing bracket gives an empty name.
std::string host_header_name(std::string_view host) {
  if (host.starts_with('[')) {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return {};
    return std::string(host.substr(0, close + 1));
  }
  return std::string(host.substr(0, host.find(':')));
}

bool is_loopback_host(std::string_view host) {
  if (base::text::iequals(host, "localhost")) return true;
  const auto ip = parse_ip(host);
  return ip && is_loopback_or_v4_mapped_loopback(*ip);
}

bool origin_allowed(const AccessPolicy& policy, std::string_view origin) {
  if (std::ranges::find(policy.allowed_origins, origin) != policy.allowed_origins.end()) {
    return true;
  }
  const auto host = origin_host(origin);
  return host && is_loopback_host(*host);
}

bool host_allowed(const AccessPolicy& policy, std::string_view host_header) {
  if (policy.allow_remote) return true;
  const auto host = host_header_name(host_header);
  if (is_loopback_host(host) || same_host(host, policy.bind_host)) return true;
  return std::ranges::any_of(policy.allowed_origins, [&](const std::string& origin) {
    const auto allowed = origin_host(origin);
    return allowed && same_host(host, *allowed);
  });
}

bool peer_allowed(const AccessPolicy& policy, const boost::asio::ip::address& address) {
  return policy.allow_remote || is_loopback_or_v4_mapped_loopback(address);
}

}  // namespace vorn::bridge
