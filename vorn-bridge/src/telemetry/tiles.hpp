// The map-tile proxy: background tiles fetched from the public tile servers and kept in
// memory, served from this origin (the servers forbid embedding from other origins).
#pragma once

#include <cstdint>
#include <expected>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorn::bridge {

struct TileKey {
  std::uint32_t z = 0;
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::string text() const;  // "{z}/{x}/{y}"
};

inline constexpr std::uint32_t max_tile_zoom = 22;
inline constexpr std::size_t tile_cache_limit = 2000;

// The tail after "/tile/"; the error is the plain-text answer ("expected /tile/Z/X/Y.png",
// "invalid Z", "invalid X", "invalid Y").
std::expected<TileKey, std::string_view> parse_tile_path(std::string_view tail);

// Tiles by key; at the limit, half of them make room for the next.
class TileCache {
 public:
  std::optional<std::string> find(const std::string& key);
  void store(const std::string& key, std::string png);
  std::size_t size();

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, std::string> tiles_;
};

// The upstream addresses for a key: "<first>/dark_all/Z/X/Y.png", then "<second>/osmfr/Z/X/Y.png".
std::vector<std::string> tile_urls(const std::vector<std::string>& base_urls, const TileKey& key);

// Blocking: the first non-empty 200 answer among the addresses, in order (10 s each at most).
std::optional<std::string> fetch_tile(const std::vector<std::string>& urls);

}  // namespace vorn::bridge
