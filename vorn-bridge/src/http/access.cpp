#include "http/access.hpp"

#include <boost/json/object.hpp>
#include <fmt/format.h>

#include "http/json_body.hpp"
#include "http/request.hpp"

namespace vorn::bridge {
namespace {

constexpr std::string_view remote_refused =
    "{\"error\":\"Remote access to sensitive routes disabled. Pass --dangerously-allow-remote to "
    "the bridge if you understand the risk.\"}";

std::string error_body(std::string message) {
  boost::json::object body;
  body["error"] = std::move(message);
  return json_body(body);
}

std::optional<std::string> origin_refusal(const RequestSource& source, const AccessPolicy& policy) {
  if (!source.origin || origin_allowed(policy, *source.origin)) return std::nullopt;
  return error_body(fmt::format(
      "Cross-origin request refused: origin {} may not use this route. Pass --allow-origin {} to "
      "the bridge to allow it.",
      *source.origin, *source.origin));
}

std::optional<std::string> host_refusal(const RequestSource& source, const AccessPolicy& policy) {
  if (!source.host || host_allowed(policy, *source.host)) return std::nullopt;
  return error_body(fmt::format(
      "Request refused: host {} does not name this bridge. Use localhost or 127.0.0.1, or pass "
      "--allow-origin with an origin on that host.",
      *source.host));
}

}  // namespace

std::optional<std::string> access_refusal(Route route, std::string_view method, std::string_view path,
                                          const RequestSource& source, const AccessPolicy& policy) {
  if (route == Route::preflight) return std::nullopt;
  const bool guarded = is_guarded_path(path);
  if (guarded && !policy.allow_remote && !is_unmapped_loopback_text(source.peer_text)) {
    return std::string(remote_refused);
  }
  if (guarded && !is_public_telemetry_route(method, path)) {
    if (auto refusal = origin_refusal(source, policy)) return refusal;
    return host_refusal(source, policy);
  }
  // Host information is open to remote peers, but not to foreign pages in a local browser.
  if (route == Route::host_info) {
    if (auto refusal = origin_refusal(source, policy)) return refusal;
    if (is_unmapped_loopback_text(source.peer_text)) return host_refusal(source, policy);
  }
  return std::nullopt;
}

}  // namespace vorn::bridge
