// The process entry: command line, port checks, shared objects, banner, servers.
#pragma once

namespace vorn::bridge {

// Returns the process exit status.
int run_bridge(int argc, const char* const* argv);

}  // namespace vorn::bridge
