// The Android requests that package a project: the debug keystore, APK builds with
// cargo-apk (optionally release-signed) and the newest package built.
#pragma once

#include <expected>
#include <string>

#include <vorn/motor/bridge_protocol.hpp>

#include "ws/event_queue.hpp"

namespace vorn::bridge {

motor::BridgeResponse ensure_debug_keystore_request();
motor::BridgeResponse cargo_apk_build(const motor::request::CargoApkBuild& request,
                                      const EventSender& events);
motor::BridgeResponse find_last_apk_request(const motor::request::FindLastApk& request);

// The debug keystore's path, created with keytool when it does not exist yet.
std::expected<std::string, std::string> ensure_android_debug_keystore();
// keytool can be started and answers -help.
std::expected<void, std::string> check_keytool_available();

// The APK build job's body.
void handle_cargo_apk_build(const motor::request::CargoApkBuild& request, const EventSender& events);

}  // namespace vorn::bridge
