// The output of a tool forwarded line by line: lines that are not UTF-8 are skipped.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include <vorn/base/fd.hpp>

namespace vorn::bridge {

// Calls `on_line` for every valid UTF-8 line of the pipe until it returns false or
// the stream ends, then closes `fd` (a tool still writing then gets a broken pipe).
void read_text_lines(base::UniqueFd fd, const std::function<bool(std::string_view line)>& on_line);

// The same, handing over the valid lines completed by each read together, so that a
// chatty tool costs one log write and one queue operation per read, not per line.
void read_text_batches(base::UniqueFd fd,
                       const std::function<bool(std::span<const std::string_view> lines)>& on_batch);

}  // namespace vorn::bridge
