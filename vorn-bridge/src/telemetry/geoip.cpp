/*
 * Resolves a client address to a place through an HTTP geo-IP service, with a mutex-guarded
 * per-address cache in front. geoip_lookup asks the cache first; on a miss it builds the URL with
 * geoip_url, fetches it with http_get and reads the body with parse_geoip_answer. Every outcome is
 * stored, an empty one included but with the shorter failure lifetime, so a failing address does
 * not cost a request on each report.
 */
#include "telemetry/geoip.hpp"

#include <iterator>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include "telemetry/outbound_http.hpp"

namespace vorn::bridge {
namespace {

namespace bj = boost::json;

// An absent or non-string member gives the empty string, so a partial answer still fills the other
// fields.
std::string text_member(const bj::object& object, std::string_view name) {
  const auto* value = object.if_contains(name);
  if (value == nullptr || !value->is_string()) return {};
  return std::string(value->get_string());
}

// Integer and floating JSON numbers both come back as double; a missing or non-numeric member
// gives no value rather than zero.
std::optional<double> number_member(const bj::object& object, std::string_view name) {
  const auto* value = object.if_contains(name);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->to_number<double>();
}

// The RFC 3986 unreserved characters plus ':', so IPv6 addresses keep their colons; every other
// byte is percent-encoded.
bool is_unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == ':';
}

}  // namespace

std::optional<GeoInfo> GeoCache::find(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(address);
  // An expired entry reads as a miss but stays in the map until store prunes it.
  if (found == entries_.end() || found->second.expiry <= now) return std::nullopt;
  return found->second.info;
}

void GeoCache::store(const std::string& address, const GeoInfo& info, Clock::time_point expiry,
                     Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // First pass at the limit drops only entries whose expiry has passed.
  if (entries_.size() >= geo_cache_limit) {
    std::erase_if(entries_, [now](const auto& entry) { return entry.second.expiry <= now; });
  }
  // Still full: erases the first half in unordered_map iteration order, which has no relation to
  // age or use; 10,000 live entries drop to 5,000 before the insert.
  if (entries_.size() >= geo_cache_limit) {
    auto end = entries_.begin();
    std::advance(end, static_cast<std::ptrdiff_t>(entries_.size() / 2));
    entries_.erase(entries_.begin(), end);
  }
  // A repeated address is overwritten in place, so it never takes a second slot.
  entries_.insert_or_assign(address, Entry{info, expiry});
}

std::size_t GeoCache::size() {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

std::string geoip_url(std::string_view base_url, std::string_view address) {
  while (base_url.ends_with('/')) base_url.remove_suffix(1);
  std::string encoded;
  for (char c : address) {
    if (is_unreserved(c)) {
      encoded += c;
    } else {
      // A space becomes "%20"; the byte is taken as unsigned so a non-ASCII byte gives two hex
      // digits instead of a sign-extended value.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return fmt::format("{}/json/{}?fields=status,country,regionName,city,lat,lon", base_url, encoded);
}

GeoInfo parse_geoip_answer(std::string_view body) {
  bj::error_code error;
  const auto root = bj::parse(body, error);
  if (error || !root.is_object()) return {};
  const auto& object = root.get_object();
  const auto* status = object.if_contains("status");
  if (status == nullptr || !status->is_string() || status->get_string() != "success") return {};
  return GeoInfo{text_member(object, "country"), text_member(object, "regionName"),
                 text_member(object, "city"), number_member(object, "lat"), number_member(object, "lon")};
}

GeoInfo geoip_lookup(GeoCache& cache, std::string_view base_url, const std::string& address) {
  const auto asked_at = GeoCache::Clock::now();
  if (auto cached = cache.find(address, asked_at)) return *cached;
  GeoInfo info;
  // An empty address (an empty forwarding header) would ask where the bridge itself is.
  if (!address.empty()) {
    const auto answer = http_get(OutboundRequest{geoip_url(base_url, address), std::chrono::seconds(5),
                                                 std::chrono::seconds(3), 64 * 1024, "vorn-bridge"});
    // A transport error or a status outside 200–299 leaves `info` empty, which is then cached for
    // the failure lifetime.
    if (answer && answer->status >= 200 && answer->status <= 299) info = parse_geoip_answer(answer->body);
  }
  const auto lifetime = info.empty() ? geo_failure_lifetime : geo_success_lifetime;
  // The expiry counts from when the lookup began; pruning compares against the time after the
  // request returned.
  cache.store(address, info, asked_at + lifetime, GeoCache::Clock::now());
  return info;
}

}  // namespace vorn::bridge
