// What the telemetry service keeps for the life of the process: its settings, the write
// queue in front of the database, and the geo-IP and tile caches.
#pragma once

#include <memory>

#include "telemetry/geoip.hpp"
#include "telemetry/settings.hpp"
#include "telemetry/tiles.hpp"
#include "telemetry/write_queue.hpp"

namespace vorn::bridge {

struct TelemetryState {
  TelemetrySettings settings;
  std::shared_ptr<WriteQueue> writes;
  GeoCache geo_cache;
  TileCache tile_cache;
};

}  // namespace vorn::bridge
