/*
 * UniqueFd's closing calls, and a close-on-exec pipe whose ends are stored only when pipe2
 * succeeds.
 */
#include "vorn/base/fd.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vorn::base {

void UniqueFd::reset(int fd) noexcept {
  // A failing close of the old descriptor is not reported here; close() is the call that reports
  // one.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

int UniqueFd::close() noexcept {
  if (fd_ < 0) return 0;
  return ::close(std::exchange(fd_, -1));
}

int make_pipe(Pipe& pipe) noexcept {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return errno;
  pipe.read_end.reset(ends[0]);
  pipe.write_end.reset(ends[1]);
  return 0;
}

}  // namespace vorn::base
