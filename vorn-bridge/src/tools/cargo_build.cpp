/*
 * Runs `cargo build` as a detached job and streams its output to the client. cargo_build starts
 * handle_cargo_build and answers Ok at once. The job checks the manifest directory, spawns cargo
 * with both streams piped and gives each stream its own reader thread. Each reader forwards the
 * lines of every read as one batch of progress events and one log write, and stops when the
 * connection closes. The job joins both readers before waiting on the child, then sends one
 * finished event with the elapsed seconds; a missing directory skips the spawn and sends a
 * diagnosis instead.
 */
#include "tools/cargo_build.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include <vorn/base/directory.hpp>
#include <vorn/base/os_error.hpp>
#include <vorn/base/utf8.hpp>

#include "app/detached_thread.hpp"
#include "app/log.hpp"
#include "process/child_process.hpp"
#include "process/text_lines.hpp"
#include "tools/fs_paths.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

// Pipe capacity requested with F_SETPIPE_SZ: 1 MiB.
constexpr int pipe_bytes = 1024 * 1024;

// One stream of the compiler: each line is logged and sent until the connection ends.
// The lines of one read are logged in one write and queued together.
void forward_build_output(base::UniqueFd fd, pid_t pid, bool is_stderr, const EventSender& events) {
  // A larger pipe lets a compiler that writes in bursts go on while its last lines are
  // forwarded, with fewer switches between it and the reader; a refusal leaves the default.
  if (fd) (void)::fcntl(fd.get(), F_SETPIPE_SZ, pipe_bytes);
  // Counts every forwarded line, plus one for the read that finds the connection closed; the EOF
  // log and the stderr warning report it.
  std::size_t count = 0;
  const auto prefix = fmt::format("[Build:{}:{}] ", pid, is_stderr ? "err" : "out");
  std::string log_block;
  std::vector<BridgeResponse> batch;
  // Writes the log block and sends the batch in one call each, then empties both; an empty batch
  // means nothing arrived since the last flush.
  auto flush = [&] {
    if (batch.empty()) return;
    log_out(log_block);
    events->send_all(std::move(batch));
    log_block.clear();
    batch.clear();
  };
  // Returning false stops the reading; fd then goes out of scope, closing the read end, so cargo's
  // later writes to that stream fail instead of blocking.
  read_text_batches(std::move(fd), [&](std::span<const std::string_view> lines) {
    // The connection is asked once per read: the lines of one read go or stop together.
    if (events->closed()) {
      ++count;
      if (is_stderr) err("[Build:{}] ⚠️ WS closed (stderr line {})", pid, count);
      return false;
    }
    for (const auto line : lines) {
      ++count;
      if (!log_block.empty()) log_block += '\n';
      log_block += prefix;
      log_block += line;
      batch.emplace_back(progress_line(std::string(line)));
    }
    flush();
    return true;
  });
  out("[Build:{}] EOF {} — {} lines", pid, is_stderr ? "stderr" : "stdout", count);
}

// Without a thread the stream is closed unread: the compiler then gets write errors
// on it, as when the connection ends, instead of stalling on a full pipe.
std::thread start_reader(base::UniqueFd fd, pid_t pid, bool is_stderr, const EventSender& events) {
  try {
    // The descriptor is moved into the thread and the sender is captured by value, so the thread
    // depends on nothing in this frame; handle_cargo_build joins it.
    return std::thread([fd = std::move(fd), pid, is_stderr, events]() mutable {
      forward_build_output(std::move(fd), pid, is_stderr, events);
    });
  } catch (const std::system_error& error) {
    // The lambda that held fd is destroyed with the failed construction, which closes the stream;
    // the default thread returned is not joinable, and the caller checks for that before joining.
    err("[Build:{}] ❌ reader thread: {}", pid, error.what());
    return {};
  }
}

// Each diagnosis line is both logged and sent as progress, then a failed finish with an empty
// message ends the job for the client.
void report_missing_dir(const std::string& manifest_dir, const EventSender& events) {
  err("[Build] ❌ Directory does not exist: {}", manifest_dir);
  for (auto& line : missing_dir_diagnosis(manifest_dir)) {
    err("[Build] {}", line);
    events->send(progress_line(std::move(line)));
  }
  events->send(finished(false, ""));
}

}  // namespace

// Each argument is followed by one space, so the text before "(cwd=" already ends in a space: args
// {"--release"} and "/p" give "cargo build --release (cwd=/p)".
std::string build_command_text(const std::vector<std::string>& args, std::string_view manifest_dir) {
  std::string joined;
  for (const auto& arg : args) {
    joined += arg;
    joined += ' ';
  }
  return fmt::format("cargo build {}(cwd={})", joined, manifest_dir);
}

// For "/p/game" the lines list the names in "/p". The listing stops early with one explanatory
// line when there is no parent, the parent cannot be opened, or it holds no entries; otherwise
// names are sorted byte-wise.
std::vector<std::string> missing_dir_diagnosis(const std::string& manifest_dir) {
  std::vector<std::string> lines{
      fmt::format("Error: build directory missing: {}", manifest_dir),
      "(hint: click ⚡ Generate first, or use the Build button which does Codegen+Build in one step).",
  };
  const auto parent = parent_part(manifest_dir);
  if (!parent) {
    lines.emplace_back("(pas de dossier parent — chemin au niveau racine ?)");
    return lines;
  }
  lines.push_back(fmt::format("Contents of {}:", *parent));
  auto dir = base::Directory::open(*parent);
  if (!dir) {
    lines.push_back(fmt::format("  (impossible de lister : {})", base::os_error_text(dir.error())));
    return lines;
  }
  std::vector<std::string> names;
  while (const auto name = dir->next()) names.push_back(base::utf8::to_lossy(*name));
  if (names.empty()) {
    lines.emplace_back("  (vide)");
    return lines;
  }
  std::ranges::sort(names);
  for (const auto& name : names) lines.push_back(fmt::format("  - {}", name));
  return lines;
}

// Directory, arguments and sender are copied into the job so it uses nothing from the request
// after this returns; Ok only means the job started, and the build's result arrives later as a
// finished event.
BridgeResponse cargo_build(const request::CargoBuild& request, const EventSender& events) {
  auto started = start_detached([dir = request.manifest_dir, args = request.args, events] {
    handle_cargo_build(dir, args, events);
  });
  if (!started) return response::Error{fmt::format("CargoBuild: {}", started.error())};
  return response::Ok{};
}

void handle_cargo_build(const std::string& manifest_dir, const std::vector<std::string>& args,
                        const EventSender& events) {
  SpawnOptions options;
  options.argv = {"cargo", "build"};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.cwd = manifest_dir;
  options.stdout_setup = StreamSetup::pipe();
  options.stderr_setup = StreamSetup::pipe();

  // Taken before the directory check, so the reported time covers spawning and draining both
  // streams.
  const auto start = std::chrono::steady_clock::now();
  const auto command = build_command_text(args, manifest_dir);
  out("[Build] Command: {}", command);

  // A missing directory ends the job here with the parent's listing and a failed finish, before
  // cargo is spawned.
  if (!can_examine(manifest_dir)) return report_missing_dir(manifest_dir, events);

  auto child = spawn(options);
  if (!child) {
    err("[Build] ❌ Error launching cargo: {}", child.error());
    err("[Build]   Command: {}", command);
    events->send(finished(false, fmt::format("Error launching cargo: {}\n  Command: {}",
                                             child.error(), command)));
    return;
  }
  const pid_t pid = child->pid();
  out("[Build] PID {} — reading stdout+stderr…", pid);
  events->send(progress_line(fmt::format("[bridge] cargo PID {} lancé, attente de sortie…", pid)));

  // Both streams are read at the same time, so cargo never blocks on a full pipe while the other
  // pipe is being drained.
  std::thread err_reader = start_reader(child->take_stderr(), pid, true, events);
  std::thread out_reader = start_reader(child->take_stdout(), pid, false, events);
  // Joined before wait(): every forwarded line is sent before the finished event, and the status
  // is read only after both streams ended or were abandoned.
  if (err_reader.joinable()) err_reader.join();
  if (out_reader.joinable()) out_reader.join();

  bool success = false;
  // A failed wait counts as a failed build; the client sees only "✗ failed".
  if (auto status = child->wait(); !status) {
    err("[Build:{}] ❌ child.wait() error: {}", pid, status.error());
  } else {
    success = status->success();
  }
  // Truncated to whole seconds: a 2.9 s build reports 2s.
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  const std::string_view status_text = success ? "✓ success" : "✗ failed";
  out("[Build:{}] Finished in {}s — {}", pid, seconds.count(), status_text);
  events->send(finished(success, fmt::format("[bridge] cargo finished in {}s — {}",
                                             seconds.count(), status_text)));
}

}  // namespace vorn::bridge
