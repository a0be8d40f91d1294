/*
 * Returns the identity kept in the identity file, or makes a new one from five back-to-back clock
 * readings and tries to store it. uuid_from_clock scales the sub-second nanoseconds of the first
 * four readings into the first four groups. The fifth group comes from the last reading's full
 * count of nanoseconds since the epoch.
 */
#include "host/machine_uuid.hpp"

#include <chrono>

#include <fmt/format.h>

#include <vorn/base/file_io.hpp>
#include <vorn/base/text.hpp>

#include "app/log.hpp"

namespace vorn::bridge {
namespace {

std::string read_identity_file() {
  const auto text = base::read_file(std::string(machine_uuid_file));
  // A missing or unreadable file is treated like a blank one, so the caller makes a new identity.
  if (!text) return {};
  return std::string(base::text::trim(*text));
}

ClockReading read_clock() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch - seconds);
  return {static_cast<std::uint64_t>(seconds.count()), static_cast<std::uint32_t>(nanos.count())};
}

}  // namespace

std::string uuid_from_clock(const std::array<ClockReading, 5>& readings) {
  const auto nanos = [&](std::size_t i) -> std::uint64_t { return readings[i].nanoseconds; };
  const auto group1 = static_cast<std::uint32_t>(nanos(0) * 0x9E3779B1ULL);
  const auto group2 = static_cast<std::uint16_t>(nanos(1) * 31153ULL);
  // Masked to 12 bits behind the fixed version digit '4'. The fourth group keeps 14 bits and sets
  // the top bit, so it always begins with 8, 9, a or b.
  const auto group3 = (nanos(2) * 2481ULL) & 0xFFFULL;
  const auto group4 = ((nanos(3) * 14769ULL) & 0x3FFFULL) | 0x8000ULL;
  // Only the low 48 bits of the nanoseconds since the epoch are kept, which gives twelve hex
  // digits.
  const auto group5 = (readings[4].seconds * 1'000'000'000ULL + nanos(4)) & 0xFFFF'FFFF'FFFFULL;
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", group1, group2, group3, group4, group5);
}

std::string get_or_create_machine_uuid() {
  if (auto existing = read_identity_file(); !existing.empty()) return existing;

  std::array<ClockReading, 5> readings;
  for (auto& reading : readings) reading = read_clock();
  auto uuid = uuid_from_clock(readings);

  // Not kept when the directory cannot be written: a new one is made at the next start.
  (void)base::write_file(std::string(machine_uuid_file), uuid);
  out("New machine UUID: {}", uuid);
  return uuid;
}

}  // namespace vorn::bridge
