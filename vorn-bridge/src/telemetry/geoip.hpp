// Where a client address is: asked of a geo-IP web service and remembered per address
// (a week after an answer, five minutes after a failure).
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorn::bridge {

struct GeoInfo {
  std::string country;
  std::string region;
  std::string city;
  std::optional<double> lat;
  std::optional<double> lon;

  bool empty() const { return country.empty() && region.empty() && city.empty() && !lat && !lon; }
};

inline constexpr std::size_t geo_cache_limit = 10'000;
inline constexpr std::chrono::seconds geo_success_lifetime{604'800};
inline constexpr std::chrono::seconds geo_failure_lifetime{300};

// Address text (as received, not anonymised) to the answer and the instant it expires.
class GeoCache {
 public:
  using Clock = std::chrono::steady_clock;

  std::optional<GeoInfo> find(const std::string& address, Clock::time_point now);
  // At the limit, expired entries go first; if that is not enough, half of the entries.
  void store(const std::string& address, const GeoInfo& info, Clock::time_point expiry,
             Clock::time_point now);
  std::size_t size();

 private:
  struct Entry {
    GeoInfo info;
    Clock::time_point expiry;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

// "<base>/json/<address>?fields=status,country,regionName,city,lat,lon", the address
// percent-encoded so that no client text can change the request.
std::string geoip_url(std::string_view base_url, std::string_view address);

// The service's JSON answer; the empty value unless `status` is "success".
GeoInfo parse_geoip_answer(std::string_view body);

// Blocking: a cache hit, or one request to the service (5 s at most) whose outcome is cached.
GeoInfo geoip_lookup(GeoCache& cache, std::string_view base_url, const std::string& address);

}  // namespace vorn::bridge
