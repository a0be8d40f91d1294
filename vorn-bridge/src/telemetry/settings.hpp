// The telemetry service's settings, read from the environment once at start-up.
#pragma once

#include <string>
#include <vector>

namespace vorn::bridge {

struct TelemetrySettings {
  std::string geoip_base_url;                // VORN_GEOIP_URL
  std::vector<std::string> tile_base_urls;   // VORN_TILE_URLS: dark basemap, then OSM-style
  std::string admin_token;                   // VORN_ADMIN_TOKEN; empty: no remote administration
};

TelemetrySettings telemetry_settings_from_env();

}  // namespace vorn::bridge
