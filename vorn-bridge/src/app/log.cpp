#include "app/log.hpp"

#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace vorn::bridge {
namespace {

std::mutex& log_mutex() {
  static std::mutex mutex;
  return mutex;
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // a closed console must not take the bridge down
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void write_line(int fd, std::string_view line) {
  std::string buffer;
  buffer.reserve(line.size() + 1);
  buffer.append(line);
  buffer.push_back('\n');
  const std::lock_guard lock(log_mutex());
  write_all(fd, buffer);
}

}  // namespace

void log_out(std::string_view line) { write_line(STDOUT_FILENO, line); }
void log_err(std::string_view line) { write_line(STDERR_FILENO, line); }

}  // namespace vorn::bridge
