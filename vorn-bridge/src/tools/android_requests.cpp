/*
 * Handles Android build requests: creating the debug keystore with keytool, running cargo apk
 * builds on a detached thread with progress sent as events, and finding the last built APK.
 * handle_cargo_apk_build first checks the paths and keytool. When signing is given, it strips a
 * stored signing table from Cargo.toml. It then runs cargo, forwarding standard error line by
 * line, and sends the finished event.
 */
#include "tools/android_requests.hpp"

#include <fmt/format.h>

#include <vorn/motor/android.hpp>

#include <vorn/base/file_io.hpp>
#include <vorn/base/os_error.hpp>
#include <vorn/base/path.hpp>
#include <vorn/base/regular_file.hpp>
#include <vorn/base/utf8.hpp>

#include "app/detached_thread.hpp"
#include "app/log.hpp"
#include "process/child_process.hpp"
#include "process/exit_status_text.hpp"
#include "process/text_lines.hpp"
#include "tools/fs_paths.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

// Release signing goes through cargo-apk's environment variables; a signing table
// that an earlier build left in the manifest (with the passwords in it) is removed
// so that it neither leaks nor overrides them.
std::expected<void, std::string> drop_stored_signing(const std::string& project_root) {
  const auto manifest = base::join_path(project_root, "Cargo.toml");
  auto text = base::read_file(manifest);
  if (!text) return std::unexpected(base::os_error_text(text.error()));
  // without_signing_section gives nothing when there is no table to drop, and the file is then
  // left as it is instead of being rewritten.
  const auto cleaned = android::without_signing_section(*text);
  if (!cleaned) return {};
  if (auto written = base::write_file(manifest, *cleaned); !written) {
    return std::unexpected(base::os_error_text(written.error()));
  }
  return {};
}

}  // namespace

// An existing keystore is returned as it is. Otherwise its parent folder is created when the path
// has one, and keytool generates the file. The path is returned either way.
std::expected<std::string, std::string> ensure_android_debug_keystore() {
  const auto keystore = android::default_debug_keystore_path();
  if (can_examine(keystore)) return keystore;
  if (const auto parent = parent_part(keystore); parent && !parent->empty()) {
    if (auto made = create_dir_all(*parent); !made) {
      return std::unexpected(fmt::format("Création {}: {}", *parent, made.error()));
    }
  }
  SpawnOptions options;
  options.argv = {"keytool"};
  const auto args = android::debug_keystore_generation_args(keystore);
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  auto completed = run_to_completion(options);
  if (!completed) {
    return std::unexpected(fmt::format(
        "Lancement keytool: {} (JDK installé ? keytool dans le PATH ?)", completed.error()));
  }
  if (!completed->status.success()) {
    return std::unexpected(fmt::format("keytool a échoué ({}): {}",
                                       exit_status_text(completed->status),
                                       base::utf8::to_lossy(completed->err)));
  }
  return keystore;
}

// Tells apart a keytool that cannot be started, a failed wait and a non-zero exit; the output of
// -help is discarded.
std::expected<void, std::string> check_keytool_available() {
  SpawnOptions options;
  options.argv = {"keytool", "-help"};
  options.stdout_setup = StreamSetup::null();
  options.stderr_setup = StreamSetup::null();
  auto child = spawn(options);
  if (!child) {
    return std::unexpected(std::string(
        "keytool introuvable dans le PATH. Installe un JDK (OpenJDK, Temurin, Android Studio) "
        "et ajoute son dossier bin/ au PATH."));
  }
  auto status = child->wait();
  if (!status) return std::unexpected(status.error());
  if (!status->success()) {
    return std::unexpected(
        fmt::format("keytool présent mais a retourné le code {}", exit_status_text(*status)));
  }
  return {};
}

// Logs either result and converts the keystore path to lossy UTF-8 for the answer.
BridgeResponse ensure_debug_keystore_request() {
  auto keystore = ensure_android_debug_keystore();
  if (!keystore) {
    err("[bridge] EnsureAndroidDebugKeystore ERR : {}", keystore.error());
    return response::Error{keystore.error()};
  }
  err("[bridge] Android debug keystore ready: {}", *keystore);
  return response::KeystorePath{base::utf8::to_lossy(*keystore)};
}

BridgeResponse cargo_apk_build(const request::CargoApkBuild& request, const EventSender& events) {
  // The thread captures copies of the request and the event sender, and the Ok answer only means
  // the build has started.
  auto started = start_detached([request, events] { handle_cargo_apk_build(request, events); });
  if (!started) return response::Error{fmt::format("CargoApkBuild: {}", started.error())};
  return response::Ok{};
}

void handle_cargo_apk_build(const request::CargoApkBuild& request, const EventSender& events) {
  // The system would read both paths cut at a NUL: another project, another keystore.
  if (base::holds_nul(request.project_root) || (request.signing && base::holds_nul(request.signing->keystore_path))) {
    events->send(finished(false, fmt::format("✗ APK build failed: {}",
                                             base::os_error_text(base::FileRefusal::nul_in_path))));
    return;
  }
  // keytool is checked for every build, debug or release, before cargo starts.
  if (auto keytool = check_keytool_available(); !keytool) {
    events->send(finished(false, fmt::format("✗ APK build failed: {}", keytool.error())));
    return;
  }
  SpawnOptions options;
  options.argv = {"cargo"};
  const auto args = android::apk_build_args(request.release);
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.cwd = request.project_root;
  // Only standard error is forwarded; standard output must not fill up and stall the build.
  options.stdout_setup = StreamSetup::null();
  options.stderr_setup = StreamSetup::pipe();

  if (request.signing) {
    // The manifest is cleaned before cargo starts, so the build reads only the signing values from
    // the environment. A failure here ends the request before any process runs.
    if (auto dropped = drop_stored_signing(request.project_root); !dropped) {
      events->send(finished(false, fmt::format("✗ Patch Cargo.toml: {}", dropped.error())));
      return;
    }
    options.env_set = android::signing_environment(*request.signing);
    events->send(progress_line(
        fmt::format("🔑 Signing configured: {}", request.signing->keystore_path)));
  }

  err("[Bridge] cargo apk build release={} dans {}", request.release, request.project_root);
  auto child = spawn(options);
  if (!child) {
    events->send(finished(false, fmt::format("Error launching cargo apk: {}", child.error())));
    return;
  }
  // Blocks until standard error reaches its end, and only then is the exit status collected.
  read_text_lines(child->take_stderr(), [&](std::string_view line) {
    return events->send(progress_line(std::string(line)));
  });
  const auto status = child->wait();
  const bool success = status && status->success();
  events->send(finished(success, ""));
  err("[Bridge] cargo apk finished — success: {}", success);
}

BridgeResponse find_last_apk_request(const request::FindLastApk& request) {
  // A root cut at a NUL is another folder: nothing is found in it.
  if (base::holds_nul(request.project_root)) return response::ApkPath{};
  const auto apk = android::find_last_apk(request.project_root, request.release);
  // An empty path in the answer means no APK was found.
  return response::ApkPath{apk ? base::utf8::to_lossy(*apk) : std::string()};
}

}  // namespace vorn::bridge
