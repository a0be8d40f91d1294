// A description of the bridge's host for the editor's machine report, collected at most
// once an hour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorn::bridge {

struct SystemInfo {
  std::string username;      // "unknown" when it cannot be told
  std::string user_profile;  // USERPROFILE, else HOME, else empty
  std::string hostname;
  std::string os;            // name and version
  std::string cpu;           // brand of the first logical CPU
  std::uint64_t cpu_cores = 0;
  std::uint64_t ram_mb = 0;
  std::string external_ip;   // empty when no echo service answered usably
};

// JSON object with the members in declaration order.
std::string to_json(const SystemInfo& info);

// The host facts that need no network.
SystemInfo collect_host_facts();

// The cached description while it is less than an hour old. Never blocks for long.
std::optional<SystemInfo> cached_system_info();

// The cached description, or a fresh one (host facts, then the public address from
// `public_ip_urls`) when the cache is empty or an hour old. Blocking on a miss.
SystemInfo collect_system_info(const std::vector<std::string>& public_ip_urls);

}  // namespace vorn::bridge
