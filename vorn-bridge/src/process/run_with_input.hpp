// Runs a short command that reads its standard input: writes the input, collects standard
// error, waits for the end, and stops the command when it takes longer than allowed.
#pragma once

#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include "process/child_process.hpp"

namespace vorn::bridge {

struct InputRun {
  ExitStatus status;
  std::string err;         // everything the command wrote on standard error
  bool timed_out = false;  // killed at the time limit
};

// `options` should pipe standard input and standard error. SIGPIPE must be ignored (the
// bridge does so at start), so that a command that stops reading fails the write instead. The error is the system's text
// when the command could not start or its input could not be written.
std::expected<InputRun, std::string> run_with_input(const SpawnOptions& options, std::string_view input,
                                                    std::chrono::milliseconds timeout);

}  // namespace vorn::bridge
