/*
 * Formats system-clock times as UTC text. split turns a time point into calendar fields through
 * gmtime_r plus the leftover nanoseconds, and each formatter picks the fields it shows.
 */
#include "telemetry/timestamps.hpp"

#include <ctime>

#include <fmt/format.h>

namespace vorn::bridge {
namespace {

struct Split {
  std::tm utc{};
  std::int64_t nanos = 0;
};

// Division truncates toward zero, so a time before the epoch gets negative nanoseconds. For
// example, -1.5 s gives -1 and -500000000, which is corrected to -2 s and 500000000.
Split split(SystemTime time) {
  const auto total = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  std::int64_t seconds = total / 1'000'000'000;
  std::int64_t nanos = total % 1'000'000'000;
  if (nanos < 0) {
    nanos += 1'000'000'000;
    seconds -= 1;
  }
  Split result;
  const auto as_time_t = static_cast<std::time_t>(seconds);
  gmtime_r(&as_time_t, &result.utc);
  result.nanos = nanos;
  return result;
}

// Uses the shortest of 3, 6 or 9 digits that holds the value exactly: 500000000 gives ".500",
// 123456000 gives ".123456", 7 gives ".000000007", and zero gives no fraction.
std::string fraction(std::int64_t nanos) {
  if (nanos == 0) return {};
  if (nanos % 1'000'000 == 0) return fmt::format(".{:03}", nanos / 1'000'000);
  if (nanos % 1'000 == 0) return fmt::format(".{:06}", nanos / 1'000);
  return fmt::format(".{:09}", nanos);
}

}  // namespace

std::string format_timestamp(SystemTime time) {
  const auto [utc, nanos] = split(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}+00:00", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, fraction(nanos));
}

std::string now_timestamp() { return format_timestamp(std::chrono::system_clock::now()); }

std::string timestamp_seconds_ago(std::int64_t seconds) {
  return format_timestamp(std::chrono::system_clock::now() - std::chrono::seconds(seconds));
}

std::string format_day(SystemTime time) {
  const auto utc = split(time).utc;
  return fmt::format("{:04}-{:02}-{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

std::string format_footer_time(SystemTime time) {
  const auto utc = split(time).utc;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02} UTC", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min);
}

}  // namespace vorn::bridge
