// The HTTP route table: which handler answers a method and raw path, and which paths
// are guarded. Paths are compared raw (query included) and case-sensitively.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorn::bridge {

enum class Route {
  preflight,        // OPTIONS, any path
  host_info,        // GET /sysinfo, GET /telemetry/sysinfo
  telemetry,        // /telemetry...
  play,             // /api/play, /api/play/stop, /api/play/status
  game_screenshot,  // GET or POST /api/screenshot/game
  editor_api,       // /api and /api/..., forwarded to the editor
  static_file,      // everything else, /fs paths included
};

// The first matching row of the table, in dispatch order.
Route route_request(std::string_view method, std::string_view path);

// Whether the handler reads a request body.
bool route_reads_body(Route route);

// The largest body a route takes; a longer one is answered 413 without being read. The
// telemetry routes are open to any page (the report routes) and store what they get.
inline constexpr std::uint64_t telemetry_body_limit = 1'048'576;
std::uint64_t route_body_limit(Route route);

// Paths that only loopback peers may use unless remote access was enabled: file access,
// the editor's API and telemetry.
bool is_guarded_path(std::string_view path);

// The telemetry routes that editors on other machines post their reports to, and the
// read-only ones a report client uses; web pages may call them too.
bool is_public_telemetry_route(std::string_view method, std::string_view path);

}  // namespace vorn::bridge
