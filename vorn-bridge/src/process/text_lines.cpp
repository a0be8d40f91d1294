#include "process/text_lines.hpp"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "process/line_reader.hpp"

namespace vorn::bridge {
namespace {

constexpr std::size_t chunk_bytes = 8192;

std::string_view without_carriage_return(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

void read_text_lines(int fd, const std::function<bool(std::string_view line)>& on_line) {
  if (fd < 0) return;
  read_lines(fd, [&](std::string_view line) { return !is_valid_utf8(line) || on_line(line); });
  ::close(fd);
}

void read_text_batches(int fd,
                       const std::function<bool(std::span<const std::string_view> lines)>& on_batch) {
  if (fd < 0) return;
  std::string pending;
  std::vector<std::string_view> batch;
  char chunk[chunk_bytes];
  bool wanted = true;
  while (wanted) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const std::size_t scan_from = pending.size();
    pending.append(chunk, static_cast<std::size_t>(n));
    batch.clear();
    std::size_t start = 0;
    for (auto end = pending.find('\n', scan_from); end != std::string::npos;
         end = pending.find('\n', start)) {
      const auto line = without_carriage_return(std::string_view(pending).substr(start, end - start));
      if (is_valid_utf8(line)) batch.push_back(line);
      start = end + 1;
    }
    if (!batch.empty()) wanted = on_batch(batch);
    pending.erase(0, start);
  }
  // A last line without a line feed still counts.
  if (wanted && !pending.empty() && is_valid_utf8(pending)) {
    const std::string_view last = pending;
    on_batch(std::span(&last, 1));
  }
  ::close(fd);
}

}  // namespace vorn::bridge
