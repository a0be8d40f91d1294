/*
 * Keeps one game child in a mutex-guarded slot and starts it with stdout and stderr written to a
 * fresh game.log. The log sits in a working directory picked from the program's location. A launch
 * holds launch_mutex_ throughout: it kills the current game, opens the log, spawns, and only then
 * puts the new Child in the slot. kill and status take only child_mutex_. A dropped child gets
 * SIGKILL and is reaped by a background thread, so nothing here blocks on a dying game.
 */
#include "play/game_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <vorn/base/fd.hpp>
#include <vorn/base/os_error.hpp>
#include <vorn/base/utf8.hpp>

#include "app/log.hpp"

namespace vorn::bridge {
namespace {

namespace fs = std::filesystem;

// Any filesystem error counts as "not a directory".
bool directory_exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

fs::path or_dot(const fs::path& path) { return path.empty() ? fs::path(".") : path; }

// The child changes directory before it starts the program, so a relative program path
// containing a slash is made absolute against our own directory first.
std::string program_to_start(const std::string& program) {
  // e.g. "game" stays as is for a PATH lookup, and "/opt/g" is already absolute; "bin/game"
  // becomes "<our cwd>/bin/game". If the absolute form fails, the text goes on unchanged.
  if (program.find('/') == std::string::npos || program.starts_with('/')) return program;
  std::error_code error;
  auto absolute = fs::absolute(program, error);
  return error ? program : absolute.string();
}

void drop_child(std::optional<Child>& child) {
  if (!child) return;
  (void)child->kill(SIGKILL);
  child->forget();  // reaped in the background, never waited for here
  child.reset();
}

}  // namespace

// For "/p/game/target/debug/g" with no usable request and no "assets" anywhere: the walk checks
// /p/game/target/debug, /p/game/target, /p/game, /p and /, then stops. The "target" scan then
// finds component 4 and returns "/p/game".
std::string game_working_dir(const std::string& program, const std::optional<std::string>& requested) {
  if (requested && directory_exists(*requested)) return *requested;
  const fs::path parent = fs::path(program).parent_path();
  for (fs::path dir = or_dot(parent);; dir = dir.parent_path()) {
    if (directory_exists(dir / "assets")) return or_dot(dir).string();
    if (!dir.has_relative_path() || dir.parent_path() == dir) break;
  }
  std::vector<fs::path> components(parent.begin(), parent.end());
  for (std::size_t i = components.size(); i-- > 0;) {
    if (components[i] != "target") continue;
    fs::path before;
    for (std::size_t k = 0; k < i; ++k) before /= components[k];
    // A leading "target" (e.g. "target/debug") leaves nothing before it, so the program's own
    // directory is used.
    if (!before.empty()) return before.string();
    break;
  }
  return or_dot(parent).string();
}

std::expected<LaunchResult, std::string> GameProcess::launch_with_cwd(
    const std::string& program, const std::vector<std::string>& args,
    const std::optional<std::string>& cwd) {
  // Held for the whole launch, so a second launch waits until the first child is in the slot and
  // then kills it.
  const std::lock_guard launching(launch_mutex_);
  kill();

  const auto working_dir = game_working_dir(program, cwd);
  const auto log_path = base::utf8::to_lossy((fs::path(working_dir) / "game.log").string());
  base::UniqueFd log(::open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!log) {
    return std::unexpected(fmt::format("Unable to create game.log '{}': {}", log_path, base::os_error_text(errno)));
  }
  // A second descriptor on the same open file: stdout and stderr share one offset, so their writes
  // interleave instead of overwriting each other.
  base::UniqueFd log_copy(::fcntl(log.get(), F_DUPFD_CLOEXEC, 0));
  if (!log_copy) return std::unexpected(fmt::format("Unable to clone log handle: {}", base::os_error_text(errno)));

  SpawnOptions options;
  options.argv.push_back(program_to_start(program));
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.cwd = working_dir;
  options.stdin_setup = StreamSetup::null();
  options.stdout_setup = StreamSetup::descriptor(log.get());
  options.stderr_setup = StreamSetup::descriptor(log_copy.get());
  auto child = spawn(options);
  // The child has its own copies.
  log.reset();
  log_copy.reset();
  if (!child) return std::unexpected(fmt::format("Unable to launch '{}': {}", program, child.error()));

  const auto pid = static_cast<std::uint32_t>(child->pid());
  {
    const std::lock_guard lock(child_mutex_);
    drop_child(child_);
    child_ = std::move(*child);
  }
  out("[bridge] Game launched: pid={}, cwd={}, log={}", pid, working_dir, log_path);
  return LaunchResult{pid, log_path};
}

void GameProcess::kill() {
  const std::lock_guard lock(child_mutex_);
  drop_child(child_);
}

GameStatus GameProcess::status() {
  const std::lock_guard lock(child_mutex_);
  if (!child_) return {};
  auto ended = child_->try_wait();
  if (!ended || *ended) {
    child_.reset();
    return {};
  }
  return {true, static_cast<std::uint32_t>(child_->pid())};
}

}  // namespace vorn::bridge
