/*
 * Serves background map tiles. parse_tile_path turns a request tail into a TileKey, tile_urls
 * builds the upstream addresses, fetch_tile tries them in order, and TileCache keeps fetched tiles
 * in memory behind a mutex. Lookup and storing are separate calls, so a caller looks up first and
 * stores what a fetch returned.
 */
#include "telemetry/tiles.hpp"

#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "telemetry/outbound_http.hpp"

namespace vorn::bridge {
namespace {

constexpr std::string_view tile_paths[] = {"/dark_all/", "/osmfr/"};

// One leading plus is dropped. Empty text, a second sign, trailing characters or a value above
// 4294967295 give nothing.
std::optional<std::uint32_t> parse_u32(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string TileKey::text() const { return fmt::format("{}/{}/{}", z, x, y); }

// Every trailing ".png" is removed first. "3/4/5.png" gives 3, 4, 5, while "3/4/5/" has four parts
// and "3//5" has an empty one, so both are refused. Only Z has an upper bound.
std::expected<TileKey, std::string_view> parse_tile_path(std::string_view tail) {
  while (tail.ends_with(".png")) tail.remove_suffix(4);
  std::vector<std::string_view> parts;
  while (true) {
    const auto slash = tail.find('/');
    parts.push_back(tail.substr(0, slash));
    if (slash == std::string_view::npos) break;
    tail.remove_prefix(slash + 1);
  }
  if (parts.size() != 3) return std::unexpected("expected /tile/Z/X/Y.png");
  const auto z = parse_u32(parts[0]);
  if (!z || *z > max_tile_zoom) return std::unexpected("invalid Z");
  const auto x = parse_u32(parts[1]);
  if (!x) return std::unexpected("invalid X");
  const auto y = parse_u32(parts[2]);
  if (!y) return std::unexpected("invalid Y");
  return TileKey{*z, *x, *y};
}

std::optional<std::string> TileCache::find(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = tiles_.find(key);
  if (found == tiles_.end()) return std::nullopt;
  return found->second;
}

void TileCache::store(const std::string& key, std::string png) {
  const std::lock_guard lock(mutex_);
  // At 2000 entries the first half in the map's iteration order is erased, leaving 1000 before the
  // insert; which tiles go is not decided by age.
  if (tiles_.size() >= tile_cache_limit) {
    auto end = tiles_.begin();
    std::advance(end, static_cast<std::ptrdiff_t>(tiles_.size() / 2));
    tiles_.erase(tiles_.begin(), end);
  }
  tiles_.insert_or_assign(key, std::move(png));
}

std::size_t TileCache::size() {
  const std::lock_guard lock(mutex_);
  return tiles_.size();
}

std::vector<std::string> tile_urls(const std::vector<std::string>& base_urls, const TileKey& key) {
  std::vector<std::string> urls;
  // Base i pairs with path i, and base URLs beyond the two paths are ignored.
  for (std::size_t i = 0; i < base_urls.size() && i < std::size(tile_paths); ++i) {
    urls.push_back(fmt::format("{}{}{}.png", base_urls[i], tile_paths[i], key.text()));
  }
  return urls;
}

std::optional<std::string> fetch_tile(const std::vector<std::string>& urls) {
  for (const auto& url : urls) {
    const auto answer = http_get(OutboundRequest{url, std::chrono::seconds(10), std::chrono::seconds(5), 4 << 20,
                                                 "vorn-bridge telemetry heatmap"});
    if (answer && answer->status == 200 && !answer->body.empty()) return answer->body;
  }
  return std::nullopt;
}

}  // namespace vorn::bridge
