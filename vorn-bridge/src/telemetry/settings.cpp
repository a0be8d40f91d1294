/*
 * Builds TelemetrySettings from three environment variables, trimming white space. Built-in
 * defaults fill in the geo-IP server and the tile server list when their variable is unset or
 * blank.
 */
#include "telemetry/settings.hpp"

#include <cstdlib>
#include <string_view>

#include <vorn/base/unicode.hpp>


namespace vorn::bridge {
namespace {

constexpr const char* default_geoip_url = "http://ip-api.com";
constexpr const char* default_tile_urls[] = {"https://a.basemaps.cartocdn.com", "https://a.tile.openstreetmap.fr"};

// An unset variable and one holding only white space both read as an empty string, which callers
// treat as not set.
std::string env_text(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(base::unicode::trim_white_space(value));
}

std::vector<std::string> split_urls(std::string_view text) {
  const auto pieces = base::unicode::split_trimmed(text, ',');
  return {pieces.begin(), pieces.end()};
}

// Strips every trailing slash, so "base//" becomes "base".
std::string without_trailing_slashes(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

TelemetrySettings telemetry_settings_from_env() {
  TelemetrySettings settings;
  settings.geoip_base_url = env_text("VORN_GEOIP_URL");
  if (settings.geoip_base_url.empty()) settings.geoip_base_url = default_geoip_url;
  for (auto& url : split_urls(env_text("VORN_TILE_URLS"))) {
    settings.tile_base_urls.push_back(without_trailing_slashes(std::move(url)));
  }
  // The defaults replace the list only when no URL was read at all.
  if (settings.tile_base_urls.empty()) {
    settings.tile_base_urls.assign(std::begin(default_tile_urls), std::end(default_tile_urls));
  }
  settings.admin_token = env_text("VORN_ADMIN_TOKEN");
  return settings;
}

}  // namespace vorn::bridge
