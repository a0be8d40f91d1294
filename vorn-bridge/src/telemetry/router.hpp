// The telemetry service's sub-routes: what follows "/telemetry", compared raw (a query
// string after an exact route makes it fail), with the tail of prefix routes kept verbatim.
#pragma once

#include <string_view>

namespace vorn::bridge {

enum class TelemetryRoute {
  health,
  uuid,
  stats,
  admin,
  feedback_list,
  heatmap,
  tile,
  my_tickets,
  machine_page,
  post_usage,
  post_machine,
  post_feedback,
  reply,
  archive,
  remove,
  not_found,
};

struct MatchedRoute {
  TelemetryRoute route = TelemetryRoute::not_found;
  std::string_view rest;  // the sub-path for the heatmap, the tail after the prefix for the others
};

MatchedRoute match_telemetry_route(std::string_view method, std::string_view path);

// Routes that need administrator access (the report routes and /my/ stay public).
bool is_admin_route(TelemetryRoute route);

}  // namespace vorn::bridge
