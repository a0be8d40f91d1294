// Who may talk to the bridge: loopback peers, browser pages from loopback origins
// (or origins the developer allowed), and requests addressed to a host name we own.
// A page on any other site must not reach a bridge that reads files and runs programs,
// neither directly (Origin) nor through DNS rebinding (Host).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/address.hpp>

namespace vorn::bridge {

struct AccessPolicy {
  std::string bind_host;                     // the --bind text
  std::vector<std::string> allowed_origins;  // --allow-origin, exact
  bool allow_remote = false;                 // --dangerously-allow-remote
};

// Host part of "scheme://host[:port]" (brackets kept for IPv6); nothing when malformed.
std::optional<std::string> origin_host(std::string_view origin);
// Host part of a Host header "host[:port]" or "[v6][:port]".
std::string host_header_name(std::string_view host);

bool is_loopback_host(std::string_view host);

// The browser page at `origin` may use the bridge.
bool origin_allowed(const AccessPolicy& policy, std::string_view origin);
// A request whose Host header says `host` is addressed to this bridge.
bool host_allowed(const AccessPolicy& policy, std::string_view host);
// A peer at `address` may connect.
bool peer_allowed(const AccessPolicy& policy, const boost::asio::ip::address& address);

}  // namespace vorn::bridge
