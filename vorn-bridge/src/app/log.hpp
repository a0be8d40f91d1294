// Console logging: whole lines, in the order they were logged, never interleaved. Until
// `start_log_writer`, each line is written at once with one system call under one lock;
// after it, lines are queued and written in batches by a thread of their own.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace vorn::bridge {

void log_out(std::string_view line);  // standard output
void log_err(std::string_view line);  // standard error

// Hands every later line to the log writer (app/log_writer.hpp). What is queued is written
// before the process ends through `exit` or `std::terminate`; a path that ends it with
// `_exit` calls `flush_log` first.
void start_log_writer();
// Returns once every line logged before the call has been written.
void flush_log();

template <typename... Args>
void out(fmt::format_string<Args...> format, Args&&... args) {
  log_out(fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void err(fmt::format_string<Args...> format, Args&&... args) {
  log_err(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vorn::bridge
