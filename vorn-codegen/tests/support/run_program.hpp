// Runs an outside program for a test, from an argument vector (no shell).
#pragma once

#include <string>
#include <vector>

namespace vorn::codegen::testing {

struct ProgramResult {
  int exit_status = -1;  // -1 when it could not be started or did not exit normally
  std::string output;    // standard output and standard error together
};

ProgramResult run_program(const std::vector<std::string>& argv);

}  // namespace vorn::codegen::testing
