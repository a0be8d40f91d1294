// Parses and executes one request of an editor connection.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include <vorn/motor/bridge_protocol.hpp>

#include "ws/event_queue.hpp"

namespace vorn::bridge {

// Logs the request and its answer; long jobs it starts report through `events`.
// A Shutdown request ends the process here and never returns.
motor::BridgeResponse handle_request(std::string_view text, const EventSender& events);

// The two halves of handle_request, so that the server can run cheap requests
// where they arrive and move file and process work to the blocking pool.
struct ParsedRequest {
  std::uint32_t tag = 0;
  motor::BridgeRequest request;
};
// Parses and logs the "←" line; a parse failure is logged and becomes the Error answer.
std::variant<ParsedRequest, motor::BridgeResponse> begin_request(std::string_view text);
// Executes and logs the "→" line.
motor::BridgeResponse finish_request(const ParsedRequest& parsed, const EventSender& events);

// Requests answered at once, without touching the disk or starting a process.
bool is_instant(const motor::BridgeRequest& request);

// As execute_request, with any exception a handler lets out turned into an Error answer.
motor::BridgeResponse execute_guarded(const motor::BridgeRequest& request, const EventSender& events);

// Executes an already parsed request (no logging).
motor::BridgeResponse execute_request(const motor::BridgeRequest& request,
                                      const EventSender& events);

}  // namespace vorn::bridge
