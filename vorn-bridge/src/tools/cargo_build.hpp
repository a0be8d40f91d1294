// CargoBuild: `cargo build` on a thread of its own, the compiler's output streamed
// line by line to the connection that asked, then one closing event.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

#include "ws/event_queue.hpp"

namespace vorn::bridge {

// Starts the build job and answers Ok at once.
motor::BridgeResponse cargo_build(const motor::request::CargoBuild& request,
                                  const EventSender& events);

// The job's body.
void handle_cargo_build(const std::string& manifest_dir, const std::vector<std::string>& args,
                        const EventSender& events);

// "cargo build --release (cwd=/p)"; "cargo build (cwd=/p)" without arguments.
std::string build_command_text(const std::vector<std::string>& args, std::string_view manifest_dir);

// What is said when the build directory is missing: two fixed lines, then what its
// parent holds (sorted), so the user sees where the project really is.
std::vector<std::string> missing_dir_diagnosis(const std::string& manifest_dir);

}  // namespace vorn::bridge
