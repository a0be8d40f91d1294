/*
 * Turns a request text into an answer and logs both sides with a shared tag. `begin_request`
 * parses and logs the incoming line. The server then either calls `finish_request`, which runs the
 * request through `execute_guarded` and logs the answer, or calls `refuse_request`.
 * `handle_request` chains the two halves. `request_work` tells the server where each request type
 * should run. `answer_instantly` skips parsing for the exact serialized texts of Ping and Version,
 * using answers and log lines built once by the same functions the full path uses.
 */
#include "ws/dispatch.hpp"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <variant>

#include <fmt/format.h>

#include <vorn/codegen/export.hpp>

#include "app/log.hpp"
#include "tools/adb_command.hpp"
#include "tools/adb_detect.hpp"
#include "tools/android_requests.hpp"
#include "tools/cargo_build.hpp"
#include "tools/cargo_run_kill.hpp"
#include "tools/export.hpp"
#include "tools/fs_requests.hpp"
#include "tools/watch_dir.hpp"
#include "ws/secret_redaction.hpp"
#include "ws/summaries.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

constexpr std::size_t preview_chars = 160;

// The log is flushed first because `_exit` skips stdio flushing and static destructors.
[[noreturn]] void shutdown_requested() {
  out("[Bridge] Shutdown requested by editor");
  flush_log();
  // At once: no answer, connections and children are left as they are.
  ::_exit(0);
}

// One handler per request type, chosen by std::visit: a request type without a handler
// here does not compile.
struct RequestHandlers {
  // This is a reference to the connection's sender, so a RequestHandlers value must not outlive
  // the call that builds it.
  const EventSender& events;

  BridgeResponse operator()(const request::Ping&) const { return response::Pong{}; }
  BridgeResponse operator()(const request::Version&) const {
    return response::Version{std::string(bridge_version), protocol_version};
  }
  // It returns nothing: `shutdown_requested` never returns.
  BridgeResponse operator()(const request::Shutdown&) const { shutdown_requested(); }
  BridgeResponse operator()(const request::CodegenExport& r) const {
    return codegen_export(r, codegen::executable_dir());
  }
  // Files
  BridgeResponse operator()(const request::ReadFile& r) const { return read_file(r); }
  BridgeResponse operator()(const request::WriteFile& r) const { return write_file(r); }
  BridgeResponse operator()(const request::ListDir& r) const { return list_dir(r); }
  BridgeResponse operator()(const request::CreateDir& r) const { return create_dir(r); }
  BridgeResponse operator()(const request::RemoveDir& r) const { return remove_dir(r); }
  BridgeResponse operator()(const request::RemoveInProject& r) const { return remove_in_project(r); }
  BridgeResponse operator()(const request::CopyFile& r) const { return copy_file(r); }
  BridgeResponse operator()(const request::Exists& r) const { return exists(r); }
  BridgeResponse operator()(const request::Canonicalize& r) const { return canonicalize(r); }
  // Requests that start work lasting longer than the answer receive the sender, so that work can
  // report later.
  BridgeResponse operator()(const request::WatchDir& r) const { return watch_dir(r, events); }
  // A watch ends with its connection; there is nothing to stop here.
  BridgeResponse operator()(const request::UnwatchDir&) const { return response::Ok{}; }
  // Builds and processes
  BridgeResponse operator()(const request::CargoBuild& r) const { return cargo_build(r, events); }
  BridgeResponse operator()(const request::CargoRun& r) const { return cargo_run(r); }
  BridgeResponse operator()(const request::KillProcess& r) const { return kill_process(r); }
  // Android
  BridgeResponse operator()(const request::EnsureAndroidDebugKeystore&) const {
    return ensure_debug_keystore_request();
  }
  BridgeResponse operator()(const request::CargoApkBuild& r) const { return cargo_apk_build(r, events); }
  BridgeResponse operator()(const request::AdbCommand& r) const { return adb_command(r, events); }
  BridgeResponse operator()(const request::FindLastApk& r) const { return find_last_apk_request(r); }
  BridgeResponse operator()(const request::DetectAdb&) const { return detect_adb_request(); }
  // The bridge sends ApiCalls to the editor; it never takes one.
  BridgeResponse operator()(const request::ApiCall&) const {
    return response::Error{"ApiCall reçu comme requête — ce message doit être envoyé par le bridge"};
  }
};

}  // namespace

// A failing handler becomes an Error answer; the connection stays open.
BridgeResponse execute_guarded(const BridgeRequest& request, const EventSender& events) {
  // Only exceptions derived from std::exception are turned into answers here.
  try {
    return execute_request(request, events);
  } catch (const std::exception& error) {
    // The message is prefixed with the request's type name, so the editor can tell which request
    // failed.
    return response::Error{fmt::format("{}: {}", type_name(request), error.what())};
  }
}

BridgeResponse execute_request(const BridgeRequest& request, const EventSender& events) {
  // std::visit calls the one overload that matches the request's current alternative.
  return std::visit(RequestHandlers{events}, request);
}

RequestWork request_work(const BridgeRequest& request) {
  // These four handlers touch no disk and start no process: ApiCall's handler only returns an
  // Error.
  if (std::holds_alternative<request::Ping>(request) || std::holds_alternative<request::Version>(request) ||
      std::holds_alternative<request::UnwatchDir>(request) || std::holds_alternative<request::ApiCall>(request)) {
    return RequestWork::instant;
  }
  // These handlers wait on another program or on long work, so they are sent to the tools lane.
  if (std::holds_alternative<request::CodegenExport>(request) ||
      std::holds_alternative<request::EnsureAndroidDebugKeystore>(request) ||
      std::holds_alternative<request::DetectAdb>(request) || std::holds_alternative<request::KillProcess>(request)) {
    return RequestWork::slow;
  }
  // Every other type, including file requests and requests that start builds or watches, goes to
  // the fast pool.
  return RequestWork::local;
}

BridgeResponse refuse_request(const ParsedRequest& parsed) {
  // The answer is logged under the same tag as the request's "←" line, just as `finish_request`
  // would log it.
  BridgeResponse answer = response::Error{fmt::format(
      "{}: the bridge is busy with other exports and tool runs, try again later", type_name(parsed.request))};
  out("[Bridge:{}] → {}", parsed.tag, answer_summary(answer));
  return answer;
}

std::variant<ParsedRequest, BridgeResponse> begin_request(std::string_view text) {
  const auto tag = request_tag(std::chrono::system_clock::now());
  auto request = parse_bridge_request(text);
  if (!request) {
    // For the preview below, the payload is first cut to 640 bytes, then redacted, then shortened
    // to 160 characters.
    err("[Bridge:{}] ❌ Invalid JSON: {}", tag, request.error());
    // 160 characters take at most 640 bytes of UTF-8.
    err("  payload: {}", first_chars(redact_secrets(text.substr(0, preview_chars * 4)), preview_chars));
    return response::Error{fmt::format("Invalid JSON: {}", request.error())};
  }
  out("[Bridge:{}] ← {}", tag, request_summary(*request));
  // The tag travels with the request, so the later "→" line carries the same number.
  return ParsedRequest{tag, std::move(*request)};
}

namespace {

// A request answered without parsing: its one usual text, and what the full way would log
// and answer, made once by the same functions.
struct InstantAnswer {
  std::string request_text;
  std::string request_line;  // after the tag: " ← Ping"
  std::string answer_line;   // after the tag: " → Pong"
  std::string answer_text;

  // Running the real handler here gives the instant path exactly the answer the full path would
  // produce. An empty sender is enough because neither Ping's nor Version's handler uses it.
  explicit InstantAnswer(const BridgeRequest& request)
      : request_text(to_json(request)), request_line(" ← " + request_summary(request)) {
    const auto answer = execute_request(request, EventSender{});
    answer_line = " → " + answer_summary(answer);
    answer_text = to_json(answer);
  }
};

// A 32-bit value has at most 10 decimal digits, so the 16-byte buffer always has room.
void append_tag(std::string& out, std::uint32_t tag) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, tag).ptr;
  out += "[Bridge:";
  out.append(digits, end);
  out += ']';
}

}  // namespace

std::optional<std::string> answer_instantly(std::string_view text) {
  // The static locals are built once, on the first call, and C++ makes that initialization
  // thread-safe. Only a text equal to `request_text` byte for byte matches; any other spelling of
  // the same request goes the full way.
  static const InstantAnswer ping{BridgeRequest{request::Ping{}}};
  static const InstantAnswer version{BridgeRequest{request::Version{}}};
  const InstantAnswer* instant = nullptr;
  if (text == ping.request_text) {
    instant = &ping;
  } else if (text == version.request_text) {
    instant = &version;
  } else {
    return std::nullopt;
  }
  // Each call takes a fresh tag, and both lines share it.
  const auto tag = request_tag(std::chrono::system_clock::now());
  // Nothing runs between the two lines, so they go out together.
  std::string lines;
  // The 64 extra bytes cover two tags ("[Bridge:" plus at most 10 digits plus "]", which is 19
  // bytes each) and the newline.
  lines.reserve(64 + instant->request_line.size() + instant->answer_line.size());
  append_tag(lines, tag);
  lines += instant->request_line;
  lines += '\n';
  append_tag(lines, tag);
  lines += instant->answer_line;
  log_out(lines);
  return instant->answer_text;
}

BridgeResponse finish_request(const ParsedRequest& parsed, const EventSender& events) {
  // The guarded variant is used so that a throwing handler still produces a logged Error answer.
  auto answer = execute_guarded(parsed.request, events);
  out("[Bridge:{}] → {}", parsed.tag, answer_summary(answer));
  return answer;
}

BridgeResponse handle_request(std::string_view text, const EventSender& events) {
  auto begun = begin_request(text);
  // A parse failure already is the answer, so nothing is executed.
  if (auto* answer = std::get_if<BridgeResponse>(&begun)) return std::move(*answer);
  return finish_request(std::get<ParsedRequest>(begun), events);
}

}  // namespace vorn::bridge
