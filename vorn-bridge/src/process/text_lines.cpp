#include "process/text_lines.hpp"

#include <unistd.h>

#include "process/line_reader.hpp"

namespace vorn::bridge {

void read_text_lines(int fd, const std::function<bool(std::string_view line)>& on_line) {
  if (fd < 0) return;
  read_lines(fd, [&](std::string_view line) { return !is_valid_utf8(line) || on_line(line); });
  ::close(fd);
}

}  // namespace vorn::bridge
