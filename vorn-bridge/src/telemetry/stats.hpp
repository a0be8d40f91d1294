// The compact summary for scripts: totals and the leading countries and platforms.
#pragma once

#include <optional>
#include <string>

#include "telemetry/store.hpp"

namespace vorn::bridge {

// {"total_machines":…,"total_sessions":…,"total_feedback":…,"top_countries":[[name,count]…],
// "top_platforms":[…]}; nothing when a list query could not run.
std::optional<std::string> stats_json(store::Connection& connection);

}  // namespace vorn::bridge
