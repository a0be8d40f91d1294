/*
 * Keeps only the lines from the line reader that are valid UTF-8, and closes the descriptor when
 * reading stops, because the UniqueFd is taken by value and dropped on return.
 */
#include "process/text_lines.hpp"

#include <string>
#include <vector>

#include <vorn/base/utf8.hpp>

#include "process/line_reader.hpp"

namespace vorn::bridge {

void read_text_lines(base::UniqueFd fd, const std::function<bool(std::string_view line)>& on_line) {
  if (!fd) return;
  // An invalid line returns true, so it is skipped without ending the stream.
  read_lines(fd.get(), [&](std::string_view line) { return !base::utf8::is_valid(line) || on_line(line); });
}

void read_text_batches(base::UniqueFd fd,
                       const std::function<bool(std::span<const std::string_view> lines)>& on_batch) {
  if (!fd) return;
  std::vector<std::string_view> valid;
  read_line_batches(fd.get(), [&](std::span<const std::string_view> lines) {
    valid.clear();
    for (const auto line : lines) {
      if (base::utf8::is_valid(line)) valid.push_back(line);
    }
    return valid.empty() || on_batch(valid);
  });
}

}  // namespace vorn::bridge
