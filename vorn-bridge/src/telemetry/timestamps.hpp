// The times the telemetry service stores and shows. Stored timestamps are UTC RFC 3339
// text ending in +00:00, with 0, 3, 6 or 9 fractional digits, so that comparing them as
// text orders them in time.
#pragma once

#include <chrono>
#include <string>

namespace vorn::bridge {

using SystemTime = std::chrono::system_clock::time_point;

std::string format_timestamp(SystemTime time);
std::string now_timestamp();
// The timestamp `seconds` before now: the cut-off of a time window.
std::string timestamp_seconds_ago(std::int64_t seconds);
// YYYY-MM-DD of the UTC day.
std::string format_day(SystemTime time);
// "%Y-%m-%d %H:%M UTC", as page footers show the time.
std::string format_footer_time(SystemTime time);

}  // namespace vorn::bridge
