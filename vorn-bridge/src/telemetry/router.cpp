/*
 * Turns an HTTP method and raw path into a TelemetryRoute plus the part of the path its handler
 * needs, and says which routes need the administrator check. The "/telemetry" prefix is stripped
 * first. Exact sub-paths are then tried before the prefix tables, and the first match wins.
 * Anything else, including methods other than GET and POST, yields not_found with an empty rest.
 */
#include "telemetry/router.hpp"

#include <array>

namespace vorn::bridge {
namespace {

struct Prefix {
  std::string_view prefix;
  TelemetryRoute route;
};

// "/heatmap" has no trailing slash, so a query string right after it still matches this entry.
constexpr std::array<Prefix, 4> get_prefixes = {{
    {"/tile/", TelemetryRoute::tile},
    {"/my/", TelemetryRoute::my_tickets},
    {"/machine/", TelemetryRoute::machine_page},
    {"/heatmap", TelemetryRoute::heatmap},
}};

constexpr std::array<Prefix, 3> post_prefixes = {{
    {"/reply/", TelemetryRoute::reply},
    {"/archive/", TelemetryRoute::archive},
    {"/delete/", TelemetryRoute::remove},
}};

MatchedRoute match_get(std::string_view sub) {
  // An empty sub is what a bare "/telemetry" leaves after the prefix is stripped.
  if (sub.empty() || sub == "/" || sub == "/health") return {TelemetryRoute::health, {}};
  if (sub == "/uuid") return {TelemetryRoute::uuid, {}};
  if (sub == "/stats") return {TelemetryRoute::stats, {}};
  if (sub == "/admin") return {TelemetryRoute::admin, {}};
  if (sub == "/feedback") return {TelemetryRoute::feedback_list, {}};
  // Example: "/tile/3/4/5.png" gives tile with rest "3/4/5.png", while "/heatmap?x" keeps all of
  // "/heatmap?x" as its rest.
  for (const auto& [prefix, route] : get_prefixes) {
    if (!sub.starts_with(prefix)) continue;
    // The heatmap reads its window from the whole sub-path's query string.
    return {route, route == TelemetryRoute::heatmap ? sub : sub.substr(prefix.size())};
  }
  return {};
}

MatchedRoute match_post(std::string_view sub) {
  if (sub == "/usage") return {TelemetryRoute::post_usage, {}};
  if (sub == "/machine") return {TelemetryRoute::post_machine, {}};
  if (sub == "/feedback") return {TelemetryRoute::post_feedback, {}};
  for (const auto& [prefix, route] : post_prefixes) {
    if (sub.starts_with(prefix)) return {route, sub.substr(prefix.size())};
  }
  return {};
}

}  // namespace

MatchedRoute match_telemetry_route(std::string_view method, std::string_view path) {
  // 10 is the length of "/telemetry". A path without that prefix is matched as it stands, so
  // "/health" and "/telemetry/health" both reach health.
  const auto sub = path.starts_with("/telemetry") ? path.substr(10) : path;
  if (method == "GET") return match_get(sub);
  if (method == "POST") return match_post(sub);
  return {};
}

// These routes fall to default and stay public: health, uuid, my_tickets, the three report posts
// and not_found.
bool is_admin_route(TelemetryRoute route) {
  switch (route) {
    case TelemetryRoute::stats:
    case TelemetryRoute::admin:
    case TelemetryRoute::feedback_list:
    case TelemetryRoute::heatmap:
    case TelemetryRoute::tile:
    case TelemetryRoute::machine_page:
    case TelemetryRoute::reply:
    case TelemetryRoute::archive:
    case TelemetryRoute::remove:
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::bridge
