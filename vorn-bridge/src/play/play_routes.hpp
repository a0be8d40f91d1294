// POST /api/play, POST /api/play/stop and GET /api/play/status: start the built game,
// stop it, and ask whether it still runs.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>

#include "api/proxy.hpp"
#include "play/game_process.hpp"

namespace vorn::bridge {

struct PlayAnswer {
  std::uint16_t status = 200;
  std::string body;  // JSON
};

boost::asio::awaitable<PlayAnswer> handle_play_route(std::string method, std::string path,
                                                     std::string body, ApiProxy& proxy,
                                                     GameProcess& game,
                                                     boost::asio::thread_pool& blocking);

struct CommandLine {
  std::string program;
  std::vector<std::string> args;
};
// Splits at spaces outside double quotes; quotes are dropped, empty tokens never emitted.
std::optional<CommandLine> tokenize(std::string_view command);

// What a play request asks to run.
struct LaunchPlan {
  std::string program;
  std::vector<std::string> args;
  std::optional<std::string> cwd;
};
struct UseOpenProject {};  // nothing named: run the editor's open project
struct PlayRefusal {
  std::uint16_t status = 400;
  std::string error;
};
using PlayChoice = std::variant<LaunchPlan, UseOpenProject, PlayRefusal>;
PlayChoice choose_from_body(std::string_view body);

// The three fields of the editor's GET /api/project answer that locate the built game.
struct OpenProject {
  std::string root;
  std::string game_name;
  std::string game_output_dir;
};
std::expected<OpenProject, std::string> read_open_project(
    const std::expected<ApiResultData, std::string>& answer);

// The game's directory and the five places a debug build leaves its executable, in the
// order they are tried.
std::string game_directory(const OpenProject& project);
std::vector<std::string> executable_candidates(const OpenProject& project);
// Blocking (looks at the disk).
std::expected<LaunchPlan, std::string> find_game_executable(const OpenProject& project);

}  // namespace vorn::bridge
