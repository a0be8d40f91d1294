/*
 * Maps a method and raw path to a route by testing rows in a fixed order, where the first match
 * wins. OPTIONS comes first, so any path is a preflight. GET /telemetry/sysinfo is tested before
 * the /telemetry prefix, and the play paths before the /api rule.
 */
#include "http/router.hpp"

#include "http/request.hpp"

namespace vorn::bridge {

Route route_request(std::string_view method, std::string_view path) {
  if (method == "OPTIONS") return Route::preflight;
  if (method == "GET" && (path == "/sysinfo" || path == "/telemetry/sysinfo")) return Route::host_info;
  // A plain prefix: "/telemetryX" and a POST to /telemetry/sysinfo both land here.
  if (path.starts_with("/telemetry")) return Route::telemetry;
  if (path == "/api/play" || path == "/api/play/stop" || path == "/api/play/status") return Route::play;
  if (path == "/api/screenshot/game" && (method == "GET" || method == "POST")) {
    return Route::game_screenshot;
  }
  // "/apix" fails both tests and falls through to static_file.
  if (path == "/api" || path.starts_with("/api/")) return Route::editor_api;
  return Route::static_file;
}

bool route_reads_body(Route route) {
  return route == Route::telemetry || route == Route::play || route == Route::editor_api;
}

std::uint64_t route_body_limit(Route route) {
  // Only telemetry gets the smaller cap; every other route uses max_body_bytes.
  return route == Route::telemetry ? telemetry_body_limit : max_body_bytes;
}

bool is_guarded_path(std::string_view path) {
  return path.starts_with("/fs") || path.starts_with("/api/") || path == "/api" ||
         path.starts_with("/telemetry");
}

bool is_public_telemetry_route(std::string_view method, std::string_view path) {
  if (method == "POST") {
    return path == "/telemetry/usage" || path == "/telemetry/machine" || path == "/telemetry/feedback";
  }
  if (method == "GET") {
    // Any path under /telemetry/my/ is public for GET, whatever follows the prefix.
    return path == "/telemetry" || path == "/telemetry/" || path == "/telemetry/health" ||
           path == "/telemetry/uuid" || path.starts_with("/telemetry/my/");
  }
  return false;
}

}  // namespace vorn::bridge
