/*
 * Serves the three play routes. POST /api/play turns the body into a choice: an explicit
 * "command", a "program" with "args", or nothing, which means the editor's open project. For the
 * open project, the editor is asked through the proxy for GET /api/project. The result is used to
 * look for a built executable on disk. Disk work and the launch run on the blocking pool via
 * run_blocking, so the coroutine only awaits them. Every answer is a status code with a JSON body.
 */
#include "play/play_routes.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vorn/motor/json.hpp>

#include <vorn/base/regular_file.hpp>
#include <vorn/base/unicode.hpp>

#include "app/blocking.hpp"
#include "http/json_body.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
namespace bj = boost::json;

PlayAnswer error_answer(std::uint16_t status, std::string message) {
  bj::object body;
  body["error"] = std::move(message);
  body["status"] = "error";
  return {status, json_body(body)};
}

// Missing and non-string members both give nullopt, so a wrongly typed field reads as absent.
std::optional<std::string> text_member(const bj::object& object, std::string_view name) {
  const auto* value = object.if_contains(name);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return std::string(value->get_string());
}

std::string non_empty_text(const bj::value& document, std::string_view name) {
  if (!document.is_object()) return {};
  return text_member(document.get_object(), name).value_or("");
}

// Settings may hold backslash paths; forward slashes let them be joined with "/" below.
std::string with_slashes(std::string text) {
  std::ranges::replace(text, '\\', '/');
  return text;
}

bool exists(const std::string& path) {
  // stat would read the path only up to the NUL, so such a path is reported missing rather than
  // checked in its cut form.
  if (base::holds_nul(path)) return false;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// "First" is in directory-listing order, which is not sorted. symlink_status keeps symlinks out,
// entries whose status can't be read are skipped, and any one execute bit is enough.
std::optional<std::string> first_executable_in(const std::string& directory) {
  std::error_code error;
  std::filesystem::directory_iterator entries(directory, error);
  if (error) return std::nullopt;
  for (const auto& entry : entries) {
    std::error_code entry_error;
    const auto status = entry.symlink_status(entry_error);
    if (entry_error || status.type() != std::filesystem::file_type::regular) continue;
    using std::filesystem::perms;
    if ((status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none) {
      return entry.path().string();
    }
  }
  return std::nullopt;
}

PlayAnswer launched_answer(const LaunchPlan& plan, const LaunchResult& launched) {
  bj::object body;
  bj::array args;
  for (const auto& arg : plan.args) args.emplace_back(arg);
  body["args"] = std::move(args);
  // A JSON null when the plan named no folder. Open-project plans always carry the game directory.
  body["cwd"] = plan.cwd ? bj::value(*plan.cwd) : bj::value(nullptr);
  body["log_path"] = launched.log_path;
  body["pid"] = launched.pid;
  body["program"] = plan.program;
  body["status"] = "ok";
  return {200, json_body(body)};
}

asio::awaitable<PlayAnswer> play(std::string body, ApiProxy& proxy, GameProcess& game,
                                 asio::thread_pool& blocking) {
  auto choice = choose_from_body(body);
  if (auto* refusal = std::get_if<PlayRefusal>(&choice)) co_return error_answer(refusal->status, refusal->error);
  if (std::holds_alternative<UseOpenProject>(choice)) {
    // The proxy result goes unexamined to read_open_project, which turns transport errors and
    // non-200 statuses into the 400 text.
    const auto answer = co_await proxy.call("GET", "/api/project", "");
    auto project = read_open_project(answer);
    if (!project) co_return error_answer(400, std::move(project.error()));
    // project lives in the coroutine frame, so the reference stays valid across the co_await.
    auto find = [&project] { return find_game_executable(*project); };
    auto found = co_await run_blocking(blocking, find);
    if (!found) co_return error_answer(400, std::move(found.error()));
    choice = std::move(*found);
  }
  // By here a refusal has returned and UseOpenProject has been replaced, so the variant always
  // holds a LaunchPlan.
  const auto plan = std::get<LaunchPlan>(std::move(choice));
  auto launch = [&game, &plan] { return game.launch_with_cwd(plan.program, plan.args, plan.cwd); };
  auto launched = co_await run_blocking(blocking, launch);
  if (!launched) co_return error_answer(500, std::move(launched.error()));
  co_return launched_answer(plan, *launched);
}

// The system would read the program, its arguments and the folder cut at a NUL.
std::optional<PlayRefusal> nul_refusal(const LaunchPlan& plan) {
  // Checked here so the caller gets a 400 with this text instead of a 500 from spawn.
  const bool with_nul = base::holds_nul(plan.program) || (plan.cwd && base::holds_nul(*plan.cwd)) ||
                        std::ranges::any_of(plan.args, [](const std::string& arg) { return base::holds_nul(arg); });
  if (!with_nul) return std::nullopt;
  return PlayRefusal{400, "Invalid launch: the command or its folder contains a NUL character"};
}

PlayAnswer status_answer(const GameStatus& status) {
  bj::object body;
  body["pid"] = status.pid ? bj::value(*status.pid) : bj::value(nullptr);
  body["running"] = status.running;
  return {200, json_body(body)};
}

}  // namespace

// e.g. `game "my file" -x` gives program "game" and args ["my file", "-x"]. `a""b` gives "ab", and
// an unclosed quote keeps the rest as one token. Only the space character splits; tabs stay inside
// tokens.
std::optional<CommandLine> tokenize(std::string_view command) {
  std::vector<std::string> tokens;
  std::string current;
  bool quoted = false;
  for (char c : command) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ' ' && !quoted) {
      if (!current.empty()) tokens.push_back(std::exchange(current, {}));
    } else {
      current += c;
    }
  }
  if (!current.empty()) tokens.push_back(std::move(current));
  // A command of only spaces or quotes yields no tokens.
  if (tokens.empty()) return std::nullopt;
  CommandLine line{std::move(tokens.front()), {}};
  line.args.assign(std::make_move_iterator(tokens.begin() + 1), std::make_move_iterator(tokens.end()));
  return line;
}

PlayChoice choose_from_body(std::string_view body) {
  // An empty or blank body means "run the open project".
  if (base::unicode::trim_white_space(body).empty()) return UseOpenProject{};
  auto document = motor::json::parse_strict(body);
  if (!document) return PlayRefusal{400, fmt::format("Invalid JSON body: {}", document.error())};
  // Valid JSON that is not an object (an array, a number) also falls back to the open project
  // instead of a refusal.
  if (!document->is_object()) return UseOpenProject{};
  const auto& object = document->get_object();
  auto cwd = text_member(object, "cwd");
  // "command" wins over "program" when both are present; "cwd" applies to either.
  if (const auto command = text_member(object, "command")) {
    auto line = tokenize(*command);
    if (!line) return PlayRefusal{400, "Empty command"};
    LaunchPlan plan{std::move(line->program), std::move(line->args), std::move(cwd)};
    if (auto refusal = nul_refusal(plan)) return *refusal;
    return plan;
  }
  if (auto program = text_member(object, "program")) {
    std::vector<std::string> args;
    if (const auto* list = object.if_contains("args"); list != nullptr && list->is_array()) {
      for (const auto& arg : list->get_array()) {
        // Non-string elements of "args" are dropped silently.
        if (arg.is_string()) args.emplace_back(arg.get_string());
      }
    }
    LaunchPlan plan{std::move(*program), std::move(args), std::move(cwd)};
    if (auto refusal = nul_refusal(plan)) return *refusal;
    return plan;
  }
  return UseOpenProject{};
}

std::expected<OpenProject, std::string> read_open_project(
    const std::expected<ApiResultData, std::string>& answer) {
  if (!answer) return std::unexpected(fmt::format("Unable to reach WASM editor: {}", answer.error()));
  if (answer->status != 200) {
    return std::unexpected(fmt::format("GET /api/project → {} (no project open?)", answer->status));
  }
  // The proxy body is raw bytes, viewed as text without a copy.
  const std::string_view text(reinterpret_cast<const char*>(answer->body.data()), answer->body.size());
  auto document = motor::json::parse_strict(text);
  if (!document) return std::unexpected(fmt::format("Parse /api/project: {}", document.error()));
  // The editor answers null when no project is open.
  if (document->is_null()) return std::unexpected(std::string("No project open"));
  OpenProject project{non_empty_text(*document, "root"), non_empty_text(*document, "game_name"),
                      non_empty_text(*document, "game_output_dir")};
  // non_empty_text gives "" for a missing, non-string or non-object value, so any of those ends
  // here with all three values shown.
  if (project.root.empty() || project.game_name.empty() || project.game_output_dir.empty()) {
    return std::unexpected(fmt::format(
        "Missing fields in /api/project (root='{}', game_name='{}', game_output_dir='{}') — configure "
        "them in Settings or pass {{\"command\":\"...\"}} in the body.",
        project.root, project.game_name, project.game_output_dir));
  }
  return project;
}

std::string game_directory(const OpenProject& project) {
  const auto output_dir = with_slashes(project.game_output_dir);
  // e.g. root "/home/u/proj" and output "games\demo" give "/home/u/proj/games/demo". An absolute
  // output dir is used alone.
  if (std::filesystem::path(output_dir).is_absolute()) return output_dir;
  return fmt::format("{}/{}", with_slashes(project.root), output_dir);
}

std::vector<std::string> executable_candidates(const OpenProject& project) {
  const auto build_dir = game_directory(project) + "/target/debug";
  // e.g. "My_Game" gives short name "my-game". The five candidates are then debug/my-game,
  // debug/My_Game, examples/My_Game, examples/my-game and examples/desktop.
  std::string short_name = base::unicode::to_lower(project.game_name);
  std::ranges::replace(short_name, ' ', '-');
  std::ranges::replace(short_name, '_', '-');
  return {build_dir + "/" + short_name, build_dir + "/" + project.game_name,
          build_dir + "/examples/" + project.game_name, build_dir + "/examples/" + short_name,
          build_dir + "/examples/desktop"};
}

std::expected<LaunchPlan, std::string> find_game_executable(const OpenProject& project) {
  const auto game_dir = game_directory(project);
  const auto candidates = executable_candidates(project);
  for (const auto& candidate : candidates) {
    // Existence alone is enough here; no execute bit is checked for the named candidates.
    if (exists(candidate)) return LaunchPlan{candidate, {}, game_dir};
  }
  // Only when no named candidate exists does any executable file in examples qualify.
  if (auto found = first_executable_in(game_dir + "/target/debug/examples")) {
    return LaunchPlan{std::move(*found), {}, game_dir};
  }
  return std::unexpected(fmt::format(
      "No executable found. Paths tested: {} — run /api/build first or specify \"command\" in the body.",
      fmt::join(candidates, ", ")));
}

asio::awaitable<PlayAnswer> handle_play_route(std::string method, std::string path, std::string body,
                                              ApiProxy& proxy, GameProcess& game,
                                              asio::thread_pool& blocking) {
  // Matching is exact on both path and method; anything else under /api/play falls to the 405.
  if (path == "/api/play" && method == "POST") co_return co_await play(std::move(body), proxy, game, blocking);
  if (path == "/api/play/stop" && method == "POST") {
    game.kill();
    // Answers ok even when no game was running.
    co_return PlayAnswer{200, R"({"status":"ok"})"};
  }
  if (path == "/api/play/status" && method == "GET") co_return status_answer(game.status());
  co_return error_answer(405, "Method not allowed for /api/play*");
}

}  // namespace vorn::bridge
