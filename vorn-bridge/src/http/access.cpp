#include "http/access.hpp"

#include <boost/json/object.hpp>
#include <fmt/format.h>

#include <vorn/base/text.hpp>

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

// The socket peer is this machine and nobody forwarded a client through it. The public
// report routes keep the plain peer rule: a proxy on this host may forward reports, and
// the telemetry service records them under the forwarded client's address.
bool local_peer(const RequestSource& source, bool public_route) {
  return is_unmapped_loopback_text(source.peer_text) && (public_route || !source.forwarded);
}

std::optional<std::string> origin_refusal(const RequestSource& source, const AccessPolicy& policy) {
  if (!source.origin || origin_allowed(policy, *source.origin)) return std::nullopt;
  return error_body(fmt::format(
      "Cross-origin request refused: origin {} may not use this route. Pass --allow-origin {} to "
      "the bridge to allow it.",
      *source.origin, *source.origin));
}

// A browser sends no Origin with a plain GET (an image, a link, a script tag), but says
// where the request comes from. With an Origin, the Origin decides: an allowed page on
// another site (localhost against 127.0.0.1, an --allow-origin host) stays allowed.
std::optional<std::string> fetch_site_refusal(const RequestSource& source) {
  if (source.origin || !source.fetch_site) return std::nullopt;
  const auto site = *source.fetch_site;
  if (!base::text::iequals(site, "cross-site") && !base::text::iequals(site, "same-site")) return std::nullopt;
  return error_body(fmt::format(
      "Cross-site request refused: a page on another site (Sec-Fetch-Site: {}) may not use this route.", site));
}

std::optional<std::string> host_refusal(const RequestSource& source, const AccessPolicy& policy) {
  if (!source.host || host_allowed(policy, *source.host)) return std::nullopt;
  return error_body(fmt::format(
      "Request refused: host {} does not name this bridge. Use localhost or 127.0.0.1, or pass "
      "--allow-origin with an origin on that host.",
      *source.host));
}

// Pages of other sites and rebound names, on the routes that read files or drive the editor.
std::optional<std::string> page_refusal(const RequestSource& source, const AccessPolicy& policy) {
  if (auto refusal = origin_refusal(source, policy)) return refusal;
  if (auto refusal = fetch_site_refusal(source)) return refusal;
  return host_refusal(source, policy);
}

}  // namespace

RequestSource request_source(std::string_view head_text, std::string_view peer_text) {
  return RequestSource{peer_text, find_header(head_text, "origin"), find_header(head_text, "host"),
                       find_header(head_text, "sec-fetch-site"), came_through_proxy(head_text)};
}

std::optional<std::string> access_refusal(Route route, std::string_view method, std::string_view path,
                                          const RequestSource& source, const AccessPolicy& policy) {
  if (route == Route::preflight) return std::nullopt;
  const bool guarded = is_guarded_path(path);
  const bool public_route = is_public_telemetry_route(method, path);
  if (guarded && !policy.allow_remote && !local_peer(source, public_route)) {
    return std::string(remote_refused);
  }
  if (guarded && !public_route) return page_refusal(source, policy);
  // Host information is open to remote peers, but not to foreign pages in a local browser.
  if (route == Route::host_info) {
    if (auto refusal = origin_refusal(source, policy)) return refusal;
    if (is_unmapped_loopback_text(source.peer_text)) return host_refusal(source, policy);
  }
  return std::nullopt;
}

WorkingDirAccess working_dir_access(const RequestSource& source, const AccessPolicy& policy) {
  if (!policy.allow_remote && !local_peer(source, false)) return {};
  return {true, page_refusal(source, policy)};
}

}  // namespace vorn::bridge
