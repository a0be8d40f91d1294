/*
 * Checks how `adb devices` output is parsed into AdbDevice records, how serials that name a
 * network device are recognised, and the order in which adb binaries are searched for. The env
 * lookup is passed in as a function, so the candidate list is tested without touching the real
 * environment.
 */
#include "tools/adb_detect.hpp"

#include <map>

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

using motor::AdbDevice;

TEST(AdbDetect, DeviceListing) {
  // Lines starting with "*" and the header are skipped. A tab separates fields as well as spaces
  // do, and a trailing CR is dropped. Blank lines and single-word lines such as "lonely" produce
  // no device.
  const char* output =
      "List of devices attached\n"
      "* daemon not running; starting now at tcp:5037\n"
      "* daemon started successfully\n"
      "emulator-5554          device product:x model:Pixel_7 device:y transport_id:1\n"
      "192.168.1.20:5555\tdevice\r\n"
      "\n"
      "lonely\n"
      "abc:5555 device model:A model:B\n";
  const std::vector<AdbDevice> expected{
      {"emulator-5554", "device", "Pixel_7", false},
      {"192.168.1.20:5555", "device", "", true},
      {"abc:5555", "device", "B", false},  // a letter before the colon; the last model wins
  };
  EXPECT_EQ(parse_adb_devices(output), expected);
  EXPECT_TRUE(parse_adb_devices("").empty());
}

TEST(AdbDetect, WifiSerials) {
  // Only digits and dots may appear before the colon, and that part may be empty, which is why
  // ":5555" passes. A serial without a colon, or with a letter before it, is refused.
  const std::pair<const char*, bool> cases[] = {
      {"192.168.1.20:5555", true}, {"10.0.0.1:1", true},   {":5555", true},
      {"abc:5555", false},         {"emulator-5554", false}, {"1a.2:5555", false},
      {"192.168.1.20", false},
  };
  for (const auto& [serial, expected] : cases) EXPECT_EQ(is_wifi_serial(serial), expected) << serial;
}

TEST(AdbDetect, CandidatesInOrder) {
  // Names missing from the map yield nullopt, which is how an unset variable is simulated.
  const std::map<std::string, std::string> values{
      {"ANDROID_SDK_ROOT", "/sdk"}, {"HOME", "/home/ann"}, {"LOCALAPPDATA", "L"}};
  const auto env = [&](std::string_view name) -> std::optional<std::string> {
    const auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
  // Every directory yields the .exe name before the bare name. The SDK root variable comes first,
  // then LOCALAPPDATA, then two layouts under HOME, then two fixed Windows install folders that do
  // not depend on any variable.
  const std::vector<std::string> expected{
      "/sdk/platform-tools/adb.exe",
      "/sdk/platform-tools/adb",
      "L/Android/Sdk/platform-tools/adb.exe",
      "L/Android/Sdk/platform-tools/adb",
      "/home/ann/Library/Android/sdk/platform-tools/adb.exe",
      "/home/ann/Library/Android/sdk/platform-tools/adb",
      "/home/ann/Android/Sdk/platform-tools/adb.exe",
      "/home/ann/Android/Sdk/platform-tools/adb",
      "C:/Program Files/Android/android-sdk/platform-tools/adb.exe",
      "C:/Program Files/Android/android-sdk/platform-tools/adb",
      "C:/Program Files (x86)/Android/android-sdk/platform-tools/adb.exe",
      "C:/Program Files (x86)/Android/android-sdk/platform-tools/adb",
  };
  EXPECT_EQ(adb_candidates(env), expected);
}

}  // namespace
}  // namespace vorn::bridge
