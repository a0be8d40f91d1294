/*
 * Turns one request text from the editor into one answer. begin_request parses the text and logs
 * it under a time tag, and finish_request runs it through execute_guarded and logs a summary of
 * the answer; handle_request chains the two. execute_request chooses the handler by testing the
 * request variant one alternative after another, and passes the event sender to the handlers that
 * take one. is_instant names the requests that execute_request answers without calling any
 * handler.
 */
#include "dispatch.hpp"

#include <unistd.h>

#include <chrono>

#include <fmt/format.h>

#include <vorn/codegen/export.hpp>

#include "export.hpp"
#include "adb_command.hpp"
#include "adb_detect.hpp"
#include "android_requests.hpp"
#include "cargo_build.hpp"
#include "cargo_run_kill.hpp"
#include "fs_requests.hpp"
#include "log.hpp"
#include "secret_redaction.hpp"
#include "summaries.hpp"
#include "watch_dir.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

constexpr std::size_t preview_chars = 160;

// Never returns: _exit skips destructors and atexit handlers, and the request gets no answer.
[[noreturn]] void shutdown_requested() {
  out("[Bridge] Shutdown requested by editor");
  // At once: no answer, connections and children are left as they are.
  ::_exit(0);
}


}  // namespace

// A failing handler becomes an Error answer; the connection stays open.
BridgeResponse execute_guarded(const BridgeRequest& request, const EventSender& events) {
  try {
    return execute_request(request, events);
  } catch (const std::exception& error) {
    // Only std::exception is caught; any other thrown type leaves this function. The message is
    // prefixed with the request's type name and a colon.
    return response::Error{fmt::format("{}: {}", type_name(request), error.what())};
  }
}

BridgeResponse execute_request(const BridgeRequest& request, const EventSender& events) {
  // Each alternative matches at most one test, so the order changes no result; only Shutdown never
  // comes back.
  if (std::holds_alternative<request::Ping>(request)) return response::Pong{};
  if (std::holds_alternative<request::Version>(request)) {
    return response::Version{std::string(bridge_version), protocol_version};
  }
  // UnwatchDir is answered Ok here without touching any watch.
  if (std::holds_alternative<request::UnwatchDir>(request)) return response::Ok{};
  if (std::holds_alternative<request::Shutdown>(request)) shutdown_requested();
  if (const auto* export_request = std::get_if<request::CodegenExport>(&request)) {
    return codegen_export(*export_request, codegen::executable_dir());
  }
  // Files
  if (auto* r = std::get_if<request::ReadFile>(&request)) return read_file(*r);
  if (auto* r = std::get_if<request::WriteFile>(&request)) return write_file(*r);
  if (auto* r = std::get_if<request::ListDir>(&request)) return list_dir(*r);
  if (auto* r = std::get_if<request::CreateDir>(&request)) return create_dir(*r);
  if (auto* r = std::get_if<request::RemoveDir>(&request)) return remove_dir(*r);
  if (auto* r = std::get_if<request::RemoveInProject>(&request)) return remove_in_project(*r);
  if (auto* r = std::get_if<request::CopyFile>(&request)) return copy_file(*r);
  if (auto* r = std::get_if<request::Exists>(&request)) return exists(*r);
  if (auto* r = std::get_if<request::Canonicalize>(&request)) return canonicalize(*r);
  // Handlers given the event sender can push events to the editor; the others answer only through
  // the value they return.
  if (auto* r = std::get_if<request::WatchDir>(&request)) return watch_dir(*r, events);
  // Builds and processes
  if (auto* r = std::get_if<request::CargoBuild>(&request)) return cargo_build(*r, events);
  if (auto* r = std::get_if<request::CargoRun>(&request)) return cargo_run(*r);
  if (auto* r = std::get_if<request::KillProcess>(&request)) return kill_process(*r);
  // Android
  if (std::holds_alternative<request::EnsureAndroidDebugKeystore>(request)) {
    return ensure_debug_keystore_request();
  }
  if (auto* r = std::get_if<request::CargoApkBuild>(&request)) return cargo_apk_build(*r, events);
  if (auto* r = std::get_if<request::AdbCommand>(&request)) return adb_command(*r, events);
  if (auto* r = std::get_if<request::FindLastApk>(&request)) return find_last_apk_request(*r);
  if (std::holds_alternative<request::DetectAdb>(request)) return detect_adb_request();
  // What is left is an ApiCall: the bridge sends those, it never takes one.
  return response::Error{"ApiCall reçu comme requête — ce message doit être envoyé par le bridge"};
}

// Each request listed here is answered by execute_request without any handler call: Ping, Version,
// UnwatchDir, and ApiCall, which falls through to the final Error.
bool is_instant(const BridgeRequest& request) {
  return std::holds_alternative<request::Ping>(request) ||
         std::holds_alternative<request::Version>(request) ||
         std::holds_alternative<request::UnwatchDir>(request) ||
         std::holds_alternative<request::ApiCall>(request);
}

std::variant<ParsedRequest, BridgeResponse> begin_request(std::string_view text) {
  // The tag is taken before parsing, so invalid text also gets one in its log line.
  const auto tag = request_tag(std::chrono::system_clock::now());
  auto request = parse_bridge_request(text);
  if (!request) {
    err("[Bridge:{}] ❌ Invalid JSON: {}", tag, request.error());
    // 160 characters take at most 640 bytes of UTF-8.
    err("  payload: {}", first_chars(redact_secrets(text.substr(0, preview_chars * 4)), preview_chars));
    // Invalid text gets an Error answer without reaching any handler.
    return response::Error{fmt::format("Invalid JSON: {}", request.error())};
  }
  out("[Bridge:{}] ← {}", tag, request_summary(*request));
  return ParsedRequest{tag, std::move(*request)};
}

BridgeResponse finish_request(const ParsedRequest& parsed, const EventSender& events) {
  auto answer = execute_guarded(parsed.request, events);
  out("[Bridge:{}] → {}", parsed.tag, answer_summary(answer));
  return answer;
}

BridgeResponse handle_request(std::string_view text, const EventSender& events) {
  auto begun = begin_request(text);
  // A parse failure already holds its Error answer and is returned as it is.
  if (auto* answer = std::get_if<BridgeResponse>(&begun)) return std::move(*answer);
  return finish_request(std::get<ParsedRequest>(begun), events);
}

}  // namespace vorn::bridge
