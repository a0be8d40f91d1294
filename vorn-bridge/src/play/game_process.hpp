// The one game started through the play routes. Starting a game stops the previous one.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <expected>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "process/child_process.hpp"

namespace vorn::bridge {

struct LaunchResult {
  std::uint32_t pid = 0;
  std::string log_path;
};

struct GameStatus {
  bool running = false;
  std::optional<std::uint32_t> pid;
};

class GameProcess {
 public:
  // Stops the current game, then starts `program` with its output in game.log of the chosen
  // working directory. Blocking (file creation, process start): run it on the fast pool.
  // Launches are serialised, so that every started game ends up in the slot.
  std::expected<LaunchResult, std::string> launch_with_cwd(const std::string& program,
                                                           const std::vector<std::string>& args,
                                                           const std::optional<std::string>& cwd);
  // SIGKILL to the current game, if any; never waits for it.
  void kill();
  GameStatus status();

 private:
  std::mutex launch_mutex_;  // one launch at a time
  std::mutex child_mutex_;   // the slot
  std::optional<Child> child_;
};

// Where a game runs when the caller named no existing directory: the nearest directory above
// the program that holds "assets", else the directory above its last "target" component,
// else the program's own directory.
std::string game_working_dir(const std::string& program, const std::optional<std::string>& requested);

}  // namespace vorn::bridge
