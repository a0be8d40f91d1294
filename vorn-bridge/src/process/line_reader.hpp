// Reads a pipe line by line: a line ends at "\n" (a "\r" before it goes too), and a
// last line without one still counts. Lines of any length are delivered whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorn::bridge {

// Calls `on_line` for every line until it returns false or the stream ends; read
// errors other than interruptions end the stream. Does not close `fd`.
void read_lines(int fd, const std::function<bool(std::string_view line)>& on_line);

bool is_valid_utf8(std::string_view text);

// Length of the valid UTF-8 sequence starting at byte `i` of `text`, or 0 when the
// bytes there do not form one.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

// Invalid UTF-8 sequences become U+FFFD.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace vorn::bridge
