// AdbCommand: adb with the editor's arguments on a thread of its own, both output
// streams forwarded line by line.
#pragma once

#include <string>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

#include "ws/event_queue.hpp"

namespace vorn::bridge {

// Starts the job and answers Ok at once; an empty `adb_exe` means "adb".
motor::BridgeResponse adb_command(const motor::request::AdbCommand& request,
                                  const EventSender& events);

void handle_adb_command(const std::string& program, const std::vector<std::string>& args,
                        const EventSender& events);

}  // namespace vorn::bridge
