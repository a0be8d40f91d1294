// One-line descriptions of requests, answers and events for the console log.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

std::string request_summary(const motor::BridgeRequest& request);
std::string answer_summary(const motor::BridgeResponse& answer);
std::string event_summary(const motor::BridgeResponse& event);
// The same, appended to `out` (the writer logs a batch of events in one block).
void append_event_summary(std::string& out, const motor::BridgeResponse& event);

// Milliseconds since the epoch modulo 100000 (0 before the epoch): labels a request's lines.
std::uint32_t request_tag(std::chrono::system_clock::time_point now);

// The first `count` characters (not bytes) of UTF-8 text.
std::string first_chars(const std::string& text, std::size_t count);

}  // namespace vorn::bridge
