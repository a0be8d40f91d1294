// Console logging: whole lines, each written with one system call under one lock,
// so lines from different threads never interleave.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace vorn::bridge {

void log_out(std::string_view line);  // standard output
void log_err(std::string_view line);  // standard error

template <typename... Args>
void out(fmt::format_string<Args...> format, Args&&... args) {
  log_out(fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void err(fmt::format_string<Args...> format, Args&&... args) {
  log_err(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vorn::bridge
