// WatchDir: a background job that reports every change under a directory tree to
// the connection that asked, until that connection ends.
#pragma once

#include <string>

#include <vorn/motor/bridge_protocol.hpp>

#include "ws/event_queue.hpp"

namespace vorn::bridge {

// Starts the job and answers Ok at once; setup problems arrive later as Error events.
motor::BridgeResponse watch_dir(const motor::request::WatchDir& request, const EventSender& events);

// The job's body: returns within about a second after the connection has ended.
void handle_watch_dir(const std::string& path, const EventSender& events);

}  // namespace vorn::bridge
