/*
 * Runs a child that reads input. It spawns the child, then one poll loop writes the input through
 * a non-blocking pipe while it drains standard error. After that the child is reaped. One
 * deadline, fixed right after spawning, covers both loops; once it passes, the child is killed
 * with SIGKILL and waited for. A write error is reported only after the child has been reaped.
 */
#include "process/run_with_input.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <thread>

#include <vorn/base/os_error.hpp>

namespace vorn::bridge {
namespace {

using Clock = std::chrono::steady_clock;

// Caps each poll wait at one second and never goes negative, so a passed deadline gives 0 and poll
// returns at once; for example, 2500 ms left gives 1000.
int milliseconds_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1000));
}

}  // namespace

std::expected<InputRun, std::string> run_with_input(const SpawnOptions& options, std::string_view input,
                                                    std::chrono::milliseconds timeout) {
  auto child = spawn(options);
  if (!child) return std::unexpected(child.error());
  const auto deadline = Clock::now() + timeout;
  base::UniqueFd in = child->take_stdin();
  base::UniqueFd err = child->take_stderr();
  // Non-blocking, so a write that would fill the pipe returns EAGAIN instead of stalling the loop
  // while standard error still needs draining.
  if (in) ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) | O_NONBLOCK);
  if (in && input.empty()) in.reset();

  InputRun run;
  std::optional<int> write_error;
  while ((in || err) && !run.timed_out) {
    std::array<pollfd, 2> fds{pollfd{in.get(), POLLOUT, 0}, pollfd{err.get(), POLLIN, 0}};
    const int ready = ::poll(fds.data(), fds.size(), milliseconds_left(deadline));
    if (ready < 0 && errno != EINTR) break;
    // A timeout or an EINTR lands here; since each wait is capped at one second, timed_out is set
    // only once the deadline has really passed.
    if (ready <= 0) {
      run.timed_out = Clock::now() >= deadline;
      continue;
    }
    if (in && fds[0].revents != 0) {
      const auto written = ::write(in.get(), input.data(), input.size());
      if (written >= 0) {
        input.remove_prefix(static_cast<std::size_t>(written));
        if (input.empty()) in.reset();
      } else if (errno != EINTR && errno != EAGAIN) {
        write_error = errno;
        in.reset();
      }
    }
    if (err && fds[1].revents != 0) {
      std::array<char, 4096> chunk;
      const auto bytes = ::read(err.get(), chunk.data(), chunk.size());
      if (bytes > 0) {
        run.err.append(chunk.data(), static_cast<std::size_t>(bytes));
      } else if (bytes == 0 || (errno != EINTR && errno != EAGAIN)) {
        err.reset();
      }
    }
  }
  in.reset();
  err.reset();

  for (;;) {
    if (run.timed_out) {
      (void)child->kill(SIGKILL);
      auto status = child->wait();
      if (!status) return std::unexpected(status.error());
      run.status = *status;
      break;
    }
    auto status = child->try_wait();
    if (!status) return std::unexpected(status.error());
    if (*status) {
      run.status = **status;
      break;
    }
    if (Clock::now() >= deadline) {
      run.timed_out = true;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (write_error) return std::unexpected(base::os_error_text(*write_error));
  return run;
}

}  // namespace vorn::bridge
