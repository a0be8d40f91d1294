// The stable identity of this machine, kept next to the telemetry database.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorn::bridge {

inline constexpr const char* machine_uuid_file = ".vorn_machine_uuid";

// Reads the identity file; when it is missing, unreadable or blank, makes a new
// identity, stores it (a write failure is ignored) and prints "New machine UUID: {}".
std::string get_or_create_machine_uuid();

// A reading of the system clock since the Unix epoch.
struct ClockReading {
  std::uint64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
};

// Version-4 layout, one group from each of five successive clock readings.
std::string uuid_from_clock(const std::array<ClockReading, 5>& readings);

}  // namespace vorn::bridge
