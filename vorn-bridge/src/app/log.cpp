#include "app/log.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>

#include "app/log_writer.hpp"

#include <vorn/base/file_io.hpp>

namespace vorn::bridge {
namespace {

std::atomic<LogWriter*> log_writer{nullptr};
std::terminate_handler previous_terminate = nullptr;

std::mutex& log_mutex() {
  static std::mutex mutex;
  return mutex;
}

void write_all(int fd, std::string_view text) {
  (void)base::write_all(fd, text);  // a closed console must not take the bridge down
}

void write_line_now(int fd, std::string_view line) {
  std::string buffer;
  buffer.reserve(line.size() + 1);
  buffer.append(line);
  buffer.push_back('\n');
  const std::lock_guard lock(log_mutex());
  write_all(fd, buffer);
}

void write_line(int fd, std::string_view line) {
  if (auto* writer = log_writer.load(std::memory_order_acquire)) {
    writer->push(fd, line);
  } else {
    write_line_now(fd, line);
  }
}

// The last lines often say why the process stops.
[[noreturn]] void flush_then_terminate() {
  flush_log();
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

}  // namespace

void log_out(std::string_view line) { write_line(STDOUT_FILENO, line); }
void log_err(std::string_view line) { write_line(STDERR_FILENO, line); }

void start_log_writer() {
  if (log_writer.load() != nullptr) return;
  // Never destroyed: lines may still be logged while the process ends.
  log_writer.store(new LogWriter(), std::memory_order_release);
  std::atexit(flush_log);
  previous_terminate = std::set_terminate(flush_then_terminate);
}

void flush_log() {
  if (auto* writer = log_writer.load(std::memory_order_acquire)) writer->flush();
}

}  // namespace vorn::bridge
