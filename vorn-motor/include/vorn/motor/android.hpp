// Android packaging helpers: the debug keystore's place and keytool arguments, the
// release-signing settings handed to cargo-apk, and the newest package built.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::motor::android {

// Reads an environment variable; nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;
std::optional<std::string> process_env(std::string_view name);

// USERPROFILE, else HOME, else the empty text.
std::string home_directory(const EnvLookup& env = process_env);

// {home}/.android/debug.keystore
std::string default_debug_keystore_path(const EnvLookup& env = process_env);

// keytool's arguments that create the standard Android debug key in `keystore`.
std::vector<std::string> debug_keystore_generation_args(const std::string& keystore);

// The table cargo-apk reads release signing from, and the comment that older
// builds wrote above it.
inline constexpr std::string_view signing_table = "[package.metadata.android.signing.release]";
inline constexpr std::string_view signing_marker = "# Signature release";

// The manifest without a release-signing table (and its marker comment); every
// other table, including those that followed it, is kept. Nothing when the
// manifest holds no such table.
std::optional<std::string> without_signing_section(std::string_view manifest);

// cargo-apk takes the release keystore from these variables before the manifest,
// so signing never needs the passwords written to disk. The path gets forward
// slashes.
std::vector<std::pair<std::string, std::string>> signing_environment(const ApkSigning& signing);

// `cargo apk build --lib [--release]`, without the program name.
std::vector<std::string> apk_build_args(bool release);

// {root}/target/{release|debug}/apk
std::string package_dir(std::string_view project_root, bool release);

// The newest file ending in ".apk" in the package directory (the later one of
// equal times); nothing when there is none or the directory cannot be listed.
std::optional<std::string> find_last_apk(std::string_view project_root, bool release);

// Rust-style extension test: "a.apk" has "apk", ".apk" has none.
bool has_apk_extension(std::string_view file_name);

}  // namespace vorn::motor::android
