#include "run_with_input.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <thread>

namespace vorn::bridge {
namespace {

using Clock = std::chrono::steady_clock;

int milliseconds_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1000));
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

std::expected<InputRun, std::string> run_with_input(const SpawnOptions& options, std::string_view input,
                                                    std::chrono::milliseconds timeout) {
  auto child = spawn(options);
  if (!child) return std::unexpected(child.error());
  const auto deadline = Clock::now() + timeout;
  int in = child->take_stdin();
  int err = child->take_stderr();
  if (in >= 0) ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) | O_NONBLOCK);
  if (in >= 0 && input.empty()) close_fd(in);

  InputRun run;
  std::optional<int> write_error;
  while ((in >= 0 || err >= 0) && !run.timed_out) {
    std::array<pollfd, 2> fds{pollfd{in, POLLOUT, 0}, pollfd{err, POLLIN, 0}};
    const int ready = ::poll(fds.data(), fds.size(), milliseconds_left(deadline));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) {
      run.timed_out = Clock::now() >= deadline;
      continue;
    }
    if (in >= 0 && fds[0].revents != 0) {
      const auto written = ::write(in, input.data(), input.size());
      if (written >= 0) {
        input.remove_prefix(static_cast<std::size_t>(written));
        if (input.empty()) close_fd(in);
      } else if (errno != EINTR && errno != EAGAIN) {
        write_error = errno;
        close_fd(in);
      }
    }
    if (err >= 0 && fds[1].revents != 0) {
      std::array<char, 4096> chunk;
      const auto bytes = ::read(err, chunk.data(), chunk.size());
      if (bytes > 0) {
        run.err.append(chunk.data(), static_cast<std::size_t>(bytes));
      } else if (bytes == 0 || (errno != EINTR && errno != EAGAIN)) {
        close_fd(err);
      }
    }
  }
  close_fd(in);
  close_fd(err);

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
  if (write_error) return std::unexpected(os_error_text(*write_error));
  return run;
}

}  // namespace vorn::bridge
