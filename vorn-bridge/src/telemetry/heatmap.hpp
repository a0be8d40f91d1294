// Where machines are: their coordinates merged on a 0.1-degree grid, counted per cell,
// for a time window.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "telemetry/store.hpp"
#include "telemetry/timestamps.hpp"

namespace vorn::bridge {

// The value of the first "window=" piece of the query string; "all" without one.
std::string heatmap_window(std::string_view sub_path);

enum class HeatmapFailure { prepare, query };

// The JSON array of points; "24h", "7d" and "30d" keep machines seen since then, any other
// window keeps them all.
std::expected<std::string, HeatmapFailure> heatmap_json(store::Connection& connection, std::string_view window,
                                                        SystemTime now);

}  // namespace vorn::bridge
