/*
 * Runs a program from an argument vector with posix_spawnp, without a shell, sending its standard
 * output and standard error to one temporary file. It waits for the program to finish, reads that
 * file into the result and deletes it.
 */
#include "support/run_program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace vorn::codegen::testing {

ProgramResult run_program(const std::vector<std::string>& argv) {
  char pattern[] = "/tmp/vorn-program-XXXXXX";
  const int capture = mkstemp(pattern);
  // Without a capture file the default result is returned: exit status -1 and empty output.
  if (capture < 0) return {};
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, capture, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, capture, STDERR_FILENO);
  pid_t pid = 0;
  ProgramResult result;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    // Only a normal exit sets the status; a program killed by a signal keeps -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(capture);
  std::ifstream in(pattern, std::ios::binary);
  result.output.assign(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(pattern);
  return result;
}

}  // namespace vorn::codegen::testing
