// Reads a pipe line by line: a line ends at "\n" (a "\r" before it goes too), and a
// last line without one still counts, as it is. Lines of any length are delivered whole.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace vorn::bridge {

// Calls `on_batch` with the lines completed by each read until it returns false or the
// stream ends; read errors other than interruptions end the stream. Does not close `fd`.
void read_line_batches(int fd, const std::function<bool(std::span<const std::string_view> lines)>& on_batch);

// The same, one line at a time.
void read_lines(int fd, const std::function<bool(std::string_view line)>& on_line);

}  // namespace vorn::bridge
