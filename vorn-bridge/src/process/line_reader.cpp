#include "process/line_reader.hpp"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace vorn::bridge {
namespace {

// Large reads: a compiler that writes in blocks is read in few system calls.
constexpr std::size_t chunk_bytes = 64 * 1024;

std::string_view without_line_end(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

void read_line_batches(int fd, const std::function<bool(std::span<const std::string_view> lines)>& on_batch) {
  std::string pending;
  std::vector<std::string_view> batch;
  char chunk[chunk_bytes];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Only the new bytes can hold the next line feed.
    const std::size_t scan_from = pending.size();
    pending.append(chunk, static_cast<std::size_t>(n));
    batch.clear();
    std::size_t start = 0;
    for (auto end = pending.find('\n', scan_from); end != std::string::npos; end = pending.find('\n', start)) {
      batch.push_back(without_line_end(std::string_view(pending).substr(start, end - start)));
      start = end + 1;
    }
    if (!batch.empty() && !on_batch(batch)) return;
    pending.erase(0, start);
  }
  if (!pending.empty()) {  // no line feed: nothing to strip
    const std::string_view last = pending;
    on_batch(std::span(&last, 1));
  }
}

void read_lines(int fd, const std::function<bool(std::string_view line)>& on_line) {
  read_line_batches(fd, [&](std::span<const std::string_view> lines) {
    for (const auto line : lines) {
      if (!on_line(line)) return false;
    }
    return true;
  });
}

}  // namespace vorn::bridge
