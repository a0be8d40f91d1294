/*
 * Drives sendfile in a loop, advancing the caller's offset until the announced size is reached,
 * the socket is full or an error occurs.
 */
#include "http/open_file.hpp"

#include <sys/sendfile.h>

#include <algorithm>
#include <cerrno>

namespace vorn::bridge {

SendProgress send_file_part(int socket_fd, const OpenFile& file, std::uint64_t& offset) {
  // Each call asks for at most 1 GiB; a zero return, a file shorter than announced, ends as
  // failed.
  constexpr std::uint64_t max_step = 1u << 30;
  while (offset < file.size()) {
    auto position = static_cast<off_t>(offset);
    const auto step = static_cast<std::size_t>(std::min(file.size() - offset, max_step));
    const ssize_t sent = ::sendfile(socket_fd, file.fd(), &position, step);
    if (sent > 0) {
      offset += static_cast<std::uint64_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return SendProgress::socket_full;
    return SendProgress::failed;
  }
  return SendProgress::done;
}

}  // namespace vorn::bridge
