/*
 * Locates a working adb and lists its devices. adb_candidates builds paths under SDK roots taken
 * from environment variables and under two fixed Windows roots. detect_adb_path takes the first
 * candidate that exists and answers --version, else plain adb, and list_devices parses the output
 * of adb devices -l. detect_adb_request joins both into one AdbInfo answer.
 */
#include "tools/adb_detect.hpp"

#include <algorithm>

#include <fmt/format.h>

#include <vorn/base/text.hpp>
#include <vorn/base/utf8.hpp>

#include "process/child_process.hpp"
#include "tools/fs_paths.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

// Splits on runs of ASCII whitespace and never yields an empty word.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && base::text::is_ascii_space(text[i])) ++i;
    const auto start = i;
    while (i < text.size() && !base::text::is_ascii_space(text[i])) ++i;
    if (i > start) found.push_back(text.substr(start, i - start));
  }
  return found;
}

}  // namespace

void candidate_paths(std::vector<std::string>& candidates, std::string_view root) {
  candidates.push_back(fmt::format("{}/platform-tools/adb.exe", root));
  candidates.push_back(fmt::format("{}/platform-tools/adb", root));
}

std::vector<std::string> adb_candidates(const android::EnvLookup& env) {
  std::vector<std::string> candidates;
  // Unset variables add nothing. For example, HOME=/home/u with "{}/Android/Sdk" adds
  // "/home/u/Android/Sdk/platform-tools/adb.exe" and the same path without .exe.
  auto from_env = [&](std::string_view name, std::string_view pattern) {
    if (auto value = env(name)) {
      candidate_paths(candidates, fmt::format(fmt::runtime(pattern), *value));
    }
  };
  from_env("ANDROID_HOME", "{}");
  from_env("ANDROID_SDK_ROOT", "{}");
  from_env("LOCALAPPDATA", "{}/Android/Sdk");
  from_env("USERPROFILE", "{}/AppData/Local/Android/Sdk");
  from_env("USERPROFILE", "{}/.android/sdk");
  from_env("HOME", "{}/Library/Android/sdk");
  from_env("HOME", "{}/Android/Sdk");
  candidate_paths(candidates, "C:/Program Files/Android/android-sdk");
  candidate_paths(candidates, "C:/Program Files (x86)/Android/android-sdk");
  return candidates;
}

bool test_adb_bare(const std::string& program) {
  SpawnOptions options;
  options.argv = {program, "--version"};
  options.stdout_setup = StreamSetup::null();
  options.stderr_setup = StreamSetup::null();
  auto child = spawn(options);
  if (!child) return false;
  const auto status = child->wait();
  return status && status->success();
}

std::string detect_adb_path() {
  for (const auto& candidate : adb_candidates()) {
    // A candidate is run only when can_examine accepts it.
    if (can_examine(candidate) && test_adb_bare(candidate)) return base::utf8::to_lossy(candidate);
  }
  return test_adb_bare("adb") ? "adb" : "";
}

bool is_wifi_serial(std::string_view serial) {
  const auto colon = serial.find(':');
  if (colon == std::string_view::npos) return false;
  return std::ranges::all_of(serial.substr(0, colon), [](char c) {
    return c == '.' || (c >= '0' && c <= '9');
  });
}

std::vector<AdbDevice> parse_adb_devices(std::string_view output) {
  std::vector<AdbDevice> devices;
  for (base::text::Lines lines(output); const auto raw_line = lines.next();) {
    const auto line = base::text::trim(*raw_line);
    if (line.empty() || line.starts_with("List of devices") || line.starts_with('*')) continue;
    const auto parts = words(line);
    // A line needs at least two words. "ABC123 device usb:1-1 model:Pixel_7" gives serial ABC123,
    // second word device and model Pixel_7; a repeated model: keeps the last one.
    if (parts.size() < 2) continue;
    AdbDevice device{std::string(parts[0]), std::string(parts[1]), "", false};
    for (std::size_t i = 2; i < parts.size(); ++i) {
      if (parts[i].starts_with("model:")) device.model = std::string(parts[i].substr(6));
    }
    device.is_wifi = is_wifi_serial(device.serial);
    devices.push_back(std::move(device));
  }
  return devices;
}

std::vector<AdbDevice> list_devices(const std::string& adb_path) {
  // An empty path, as detect_adb_path gives when nothing works, lists nothing, and so does a run
  // that cannot complete.
  if (adb_path.empty()) return {};
  SpawnOptions options;
  options.argv = {adb_path, "devices", "-l"};
  auto completed = run_to_completion(options);
  if (!completed) return {};
  return parse_adb_devices(base::utf8::to_lossy(completed->out));
}

BridgeResponse detect_adb_request() {
  auto path = detect_adb_path();
  auto devices = list_devices(path);
  return response::AdbInfo{std::move(path), std::move(devices)};
}

}  // namespace vorn::bridge
