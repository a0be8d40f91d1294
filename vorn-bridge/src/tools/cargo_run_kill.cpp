/*
 * Starts the project's game and kills processes on request. cargo_run spawns `cargo run` with its
 * output discarded and answers the child's pid without waiting for it. kill_process first passes
 * the pid through kill_refusal, which uses thread_group_of to read /proc. Only then does it run
 * `kill -9` to completion, answering with kill's stderr when the command fails.
 */
#include "tools/cargo_run_kill.hpp"

#include <unistd.h>

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include <vorn/base/file_io.hpp>
#include <vorn/base/text.hpp>
#include <vorn/base/utf8.hpp>

#include "app/debug_form.hpp"
#include "app/log.hpp"
#include "process/child_process.hpp"

namespace vorn::bridge {

using namespace motor;

// Every "run" and "cargo" among the arguments is dropped, wherever it stands: {"cargo", "run",
// "--release"} gives cargo run --release.
std::vector<std::string> cargo_run_argv(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"cargo", "run"};
  for (const auto& arg : args) {
    if (arg != "run" && arg != "cargo") argv.push_back(arg);
  }
  return argv;
}

std::optional<std::string> kill_refusal(std::uint32_t pid, pid_t own_pid) {
  if (pid == 0) {
    return std::string("KillProcess(0): refused — pid 0 would kill the bridge's whole process group");
  }
  // pid_t is signed: 2147483648 and above would turn negative in the casts below, so they are
  // refused before those casts.
  if (pid > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    return fmt::format("KillProcess({}): refused — kill would read it as a process group", pid);
  }
  if (static_cast<pid_t>(pid) == own_pid) {
    return fmt::format("KillProcess({}): refused — that is the bridge itself", pid);
  }
  // Nothing from /proc never equals own_pid, so an unknown pid passes on to kill.
  if (thread_group_of(static_cast<pid_t>(pid)) == own_pid) {
    return fmt::format("KillProcess({}): refused — that is a thread of the bridge itself", pid);
  }
  return std::nullopt;
}

// The label includes the newline so that it matches only at the start of a line. Surrounding
// whitespace is trimmed, and parsing then reads the leading digits: "Tgid:\t1234\nNgid:..." gives
// 1234.
std::optional<pid_t> thread_group_of(pid_t id) {
  const auto status = base::read_file(fmt::format("/proc/{}/status", id));
  if (!status) return std::nullopt;
  constexpr std::string_view label = "\nTgid:";
  const auto at = status->find(label);
  if (at == std::string::npos) return std::nullopt;
  const auto digits = base::text::trim(std::string_view(*status).substr(at + label.size()));
  pid_t group = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), group);
  // from_chars stops at the first non-digit, so the lines after the number are ignored; no digits
  // at all gives nothing.
  if (error != std::errc{} || end == digits.data()) return std::nullopt;
  return group;
}

BridgeResponse cargo_run(const request::CargoRun& request) {
  SpawnOptions options;
  options.argv = cargo_run_argv(request.args);
  options.cwd = request.manifest_dir;
  // Both streams go to null, so the game never blocks writing to a pipe that nobody reads.
  options.stdout_setup = StreamSetup::null();
  options.stderr_setup = StreamSetup::null();
  out("[Run] cargo run {} dans {}", list_form(request.args), request.manifest_dir);
  auto child = spawn(options);
  if (!child) return response::Error{fmt::format("CargoRun: {}", child.error())};
  const auto pid = child->pid();
  out("[Run] PID: {}", pid);
  // The game outlives the request; it is reaped when it ends so that no zombie stays.
  child->forget();
  return response::ProcessStarted{static_cast<std::uint32_t>(pid)};
}

BridgeResponse kill_process(const request::KillProcess& request) {
  out("[Kill] PID: {}", request.pid);
  // The bridge's own process id: the pid itself and the pid's thread group are both compared with
  // it.
  if (auto refusal = kill_refusal(request.pid, ::getpid())) {
    err("[Kill] ❌ {}", *refusal);
    return response::Error{std::move(*refusal)};
  }
  SpawnOptions options;
  options.argv = {"kill", "-9", std::to_string(request.pid)};
  // kill's exit status decides the answer; a failed command reports its stderr, decoded lossily.
  auto completed = run_to_completion(options);
  if (!completed) return response::Error{fmt::format("kill: {}", completed.error())};
  if (completed->status.success()) return response::Ok{};
  return response::Error{base::utf8::to_lossy(completed->err)};
}

}  // namespace vorn::bridge
