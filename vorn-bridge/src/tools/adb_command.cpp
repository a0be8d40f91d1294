/*
 * Runs an adb command for the editor on a detached thread and streams its output as events.
 * adb_command answers Ok as soon as the thread starts. handle_adb_command then spawns adb with
 * both streams piped, gives each pipe to a reader thread of its own, waits for the process and
 * sends a finished event.
 */
#include "tools/adb_command.hpp"

#include <unistd.h>

#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "app/debug_form.hpp"
#include "app/detached_thread.hpp"
#include "app/log.hpp"
#include "process/child_process.hpp"
#include "process/text_lines.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

// Each line becomes a BuildOutput event holding either stdout_text or stderr_text, and the result
// of send is handed back to read_text_lines.
void forward_stream(base::UniqueFd fd, bool is_stdout, const EventSender& events) {
  read_text_lines(std::move(fd), [&](std::string_view line) {
    response::BuildOutput event;
    (is_stdout ? event.stdout_text : event.stderr_text) = std::string(line);
    return events->send(std::move(event));
  });
}

// Without a thread the stream is closed unread, so adb cannot stall on it.
std::thread start_forwarding(base::UniqueFd fd, bool is_stdout, const EventSender& events) {
  try {
    return std::thread([fd = std::move(fd), is_stdout, events]() mutable {
      forward_stream(std::move(fd), is_stdout, events);
    });
  } catch (const std::system_error& error) {
    err("[Bridge] ❌ adb reader thread: {}", error.what());
    return {};
  }
}

}  // namespace

BridgeResponse adb_command(const request::AdbCommand& request, const EventSender& events) {
  // The thread gets its own copies of program, args and events.
  auto program = request.adb_exe.empty() ? std::string("adb") : request.adb_exe;
  auto started = start_detached([program = std::move(program), args = request.args, events] {
    handle_adb_command(program, args, events);
  });
  if (!started) return response::Error{fmt::format("AdbCommand: {}", started.error())};
  return response::Ok{};
}

void handle_adb_command(const std::string& program, const std::vector<std::string>& args,
                        const EventSender& events) {
  SpawnOptions options;
  options.argv = {program};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.stdout_setup = StreamSetup::pipe();
  options.stderr_setup = StreamSetup::pipe();
  err("[Bridge] {} {}", program, list_form(args));
  auto child = spawn(options);
  if (!child) {
    events->send(finished(false, fmt::format("Error launching adb: {}", child.error())));
    return;
  }
  // Each pipe is read on its own thread, so adb does not stall on one stream while the other is
  // being read.
  std::thread out_reader = start_forwarding(child->take_stdout(), true, events);
  std::thread err_reader = start_forwarding(child->take_stderr(), false, events);
  const auto status = child->wait();
  const bool success = status && status->success();
  // Both readers are joined before the finished event, so every output line is sent ahead of it. A
  // failed wait counts as a failure.
  if (out_reader.joinable()) out_reader.join();
  if (err_reader.joinable()) err_reader.join();
  events->send(finished(success, ""));
}

}  // namespace vorn::bridge
