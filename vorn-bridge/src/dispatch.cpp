#include "dispatch.hpp"

#include <unistd.h>

#include <chrono>

#include <fmt/format.h>

#include <vorn/codegen/export.hpp>

#include "export.hpp"
#include "log.hpp"
#include "summaries.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

constexpr std::size_t preview_chars = 160;

[[noreturn]] void shutdown_requested() {
  out("[Bridge] Shutdown requested by editor");
  // At once: no answer, connections and children are left as they are.
  ::_exit(0);
}

BridgeResponse not_available(const BridgeRequest& request) {
  return response::Error{
      fmt::format("{} n'est pas disponible dans cette version du bridge", type_name(request))};
}

}  // namespace

// A failing handler becomes an Error answer; the connection stays open.
BridgeResponse execute_guarded(const BridgeRequest& request, const EventSender& events) {
  try {
    return execute_request(request, events);
  } catch (const std::exception& error) {
    return response::Error{fmt::format("{}: {}", type_name(request), error.what())};
  }
}

BridgeResponse execute_request(const BridgeRequest& request, const EventSender& events) {
  (void)events;
  if (std::holds_alternative<request::Ping>(request)) return response::Pong{};
  if (std::holds_alternative<request::Version>(request)) {
    return response::Version{std::string(bridge_version), protocol_version};
  }
  if (std::holds_alternative<request::UnwatchDir>(request)) return response::Ok{};
  if (std::holds_alternative<request::Shutdown>(request)) shutdown_requested();
  if (const auto* export_request = std::get_if<request::CodegenExport>(&request)) {
    return codegen_export(*export_request, codegen::executable_dir());
  }
  if (std::holds_alternative<request::ApiCall>(request)) {
    return response::Error{"ApiCall reçu comme requête — ce message doit être envoyé par le bridge"};
  }
  return not_available(request);
}

bool is_instant(const BridgeRequest& request) {
  return std::holds_alternative<request::Ping>(request) ||
         std::holds_alternative<request::Version>(request) ||
         std::holds_alternative<request::UnwatchDir>(request) ||
         std::holds_alternative<request::ApiCall>(request);
}

std::variant<ParsedRequest, BridgeResponse> begin_request(std::string_view text) {
  const auto tag = request_tag(std::chrono::system_clock::now());
  auto request = parse_bridge_request(text);
  if (!request) {
    err("[Bridge:{}] ❌ Invalid JSON: {}", tag, request.error());
    // 160 characters take at most 640 bytes of UTF-8.
    err("  payload: {}", first_chars(std::string(text.substr(0, preview_chars * 4)), preview_chars));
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
  if (auto* answer = std::get_if<BridgeResponse>(&begun)) return std::move(*answer);
  return finish_request(std::get<ParsedRequest>(begun), events);
}

}  // namespace vorn::bridge
