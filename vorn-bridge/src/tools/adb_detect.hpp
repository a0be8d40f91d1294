// Finding adb (the SDK folders first, then the search path) and listing the
// devices it sees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <vorn/motor/android.hpp>
#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

motor::BridgeResponse detect_adb_request();

// Where adb may live, in the order tried: two names under each SDK root.
std::vector<std::string> adb_candidates(const motor::android::EnvLookup& env = motor::android::process_env);
// Adds "{root}/platform-tools/adb.exe" and "{root}/platform-tools/adb".
void candidate_paths(std::vector<std::string>& candidates, std::string_view root);

// The program starts and `--version` exits with status 0.
bool test_adb_bare(const std::string& program);
// The first working candidate, else "adb" when the search path has one, else "".
std::string detect_adb_path();

std::vector<motor::AdbDevice> list_devices(const std::string& adb_path);
// The devices in the output of `adb devices -l`.
std::vector<motor::AdbDevice> parse_adb_devices(std::string_view output);
// Network devices are listed as address:port.
bool is_wifi_serial(std::string_view serial);

}  // namespace vorn::bridge
