// Console lines gathered and written by a thread of their own: the threads that log only
// append to a queue, and the writer sends whatever has gathered since its last write in
// one system call per stream. Lines keep the order in which they were logged, across both
// streams, and are never split or interleaved.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vorn::bridge {

class LogWriter {
 public:
  // A logger that is this far behind makes the threads that log wait, as a console that
  // is not read would: memory stays bounded.
  static constexpr std::size_t max_pending_bytes = 4 * 1024 * 1024;

  LogWriter();
  ~LogWriter();  // writes what is pending
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;

  // Queues `line` and a line feed for `fd`; the writer wakes when it was idle.
  void push(int fd, std::string_view line);
  // Returns once every line pushed before the call has been written.
  void flush();

 private:
  // Consecutive lines for the same descriptor, written in one go.
  struct Run {
    int fd;
    std::string text;
  };

  void run();
  void write_batch(std::vector<Run>& batch);

  std::mutex mutex_;
  std::condition_variable work_ready_;   // the writer waits for lines
  std::condition_variable progressed_;   // flushers and held-back loggers wait for the writer
  std::vector<Run> pending_;
  std::size_t pending_bytes_ = 0;
  std::uint64_t pushed_ = 0;   // lines queued so far
  std::uint64_t written_ = 0;  // lines written so far
  bool writer_idle_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vorn::bridge
