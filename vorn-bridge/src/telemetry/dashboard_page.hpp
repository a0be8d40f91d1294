// The administrator's dashboard: counts, the small tables, top users, the last day's
// connections, entity usage, the feedback inbox and the recent machines.
#pragma once

#include <string>

#include "telemetry/store.hpp"
#include "telemetry/timestamps.hpp"

namespace vorn::bridge {

// Runs every query of the page on `connection` (the caller holds the lock throughout).
std::string render_dashboard(store::Connection& connection, SystemTime now);

}  // namespace vorn::bridge
