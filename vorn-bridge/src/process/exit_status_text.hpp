// How an exit status reads in messages: "exit status: 1", "signal: 9 (SIGKILL)".
#pragma once

#include <string>

#include "process/child_process.hpp"

namespace vorn::bridge {

std::string exit_status_text(const ExitStatus& status);

}  // namespace vorn::bridge
