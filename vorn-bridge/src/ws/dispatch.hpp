// Parses and executes one request of an editor connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <vorn/motor/bridge_protocol.hpp>

#include "ws/event_queue.hpp"

namespace vorn::bridge {

// Logs the request and its answer; long jobs it starts report through `events`.
// A Shutdown request ends the process here and never returns.
motor::BridgeResponse handle_request(std::string_view text, const EventSender& events);

// The two halves of handle_request, so that the server can run cheap requests
// where they arrive and move file and process work to the fast pool (slow tools to their lane).
struct ParsedRequest {
  std::uint32_t tag = 0;
  motor::BridgeRequest request;
};
// Parses and logs the "←" line; a parse failure is logged and becomes the Error answer.
std::variant<ParsedRequest, motor::BridgeResponse> begin_request(std::string_view text);
// The answer to the most frequent requests written in their one usual form (`{"type":"Ping"}`,
// `{"type":"Version"}`), with both log lines, without parsing; nothing for any other text,
// which goes the whole way (begin_request, finish_request).
std::optional<std::string> answer_instantly(std::string_view text);
// Executes and logs the "→" line.
motor::BridgeResponse finish_request(const ParsedRequest& parsed, const EventSender& events);

// Where a request's work runs: at once where it arrives (no disk, no process), on the
// fast pool (local files, starting a job or a program), or on the tools lane (work that
// waits for a program or takes long: exports, keytool, adb, kill).
enum class RequestWork { instant, local, slow };
RequestWork request_work(const motor::BridgeRequest& request);

// The Error answer for a request that was not run because the tools lane is full; logs
// the "→" line as finish_request would.
motor::BridgeResponse refuse_request(const ParsedRequest& parsed);

// As execute_request, with any exception a handler lets out turned into an Error answer.
motor::BridgeResponse execute_guarded(const motor::BridgeRequest& request, const EventSender& events);

// Executes an already parsed request (no logging).
motor::BridgeResponse execute_request(const motor::BridgeRequest& request,
                                      const EventSender& events);

}  // namespace vorn::bridge
