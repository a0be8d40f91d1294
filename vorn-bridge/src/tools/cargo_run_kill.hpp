// CargoRun starts the project's game and forgets it; KillProcess stops a process by
// its identifier through the `kill` program.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

motor::BridgeResponse cargo_run(const motor::request::CargoRun& request);
motor::BridgeResponse kill_process(const motor::request::KillProcess& request);

// cargo's arguments: "run", then the request's arguments without "run" and "cargo".
std::vector<std::string> cargo_run_argv(const std::vector<std::string>& args);

// Why a pid must not reach `kill -9`, or nothing when it may: 0 is the bridge's own
// process group, and above 2147483647 `kill` reads a negative group (the largest
// value meaning every process of the user). The id of any thread of `own_pid` is
// refused too: a signal sent to a thread's id kills its whole process.
std::optional<std::string> kill_refusal(std::uint32_t pid, pid_t own_pid);

// The process a thread id belongs to (its thread group), from /proc; nothing when no
// such thread exists.
std::optional<pid_t> thread_group_of(pid_t id);

}  // namespace vorn::bridge
