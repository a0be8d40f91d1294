#include "app/log_writer.hpp"

#include <chrono>
#include <utility>

#include <vorn/base/file_io.hpp>

namespace vorn::bridge {
namespace {

constexpr auto gather_time = std::chrono::milliseconds(1);

void write_all(int fd, std::string_view text) {
  (void)base::write_all(fd, text);  // a closed console must not take the bridge down
}

}  // namespace

LogWriter::LogWriter() : thread_([this] { run(); }) {}

LogWriter::~LogWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_ready_.notify_one();
  thread_.join();
}

void LogWriter::push(int fd, std::string_view line) {
  bool wake = false;
  {
    std::unique_lock lock(mutex_);
    progressed_.wait(lock, [&] { return pending_bytes_ < max_pending_bytes; });
    if (pending_.empty() || pending_.back().fd != fd) pending_.push_back(Run{fd, {}});
    auto& text = pending_.back().text;
    text.append(line);
    text.push_back('\n');
    pending_bytes_ += line.size() + 1;
    ++pushed_;
    wake = std::exchange(writer_idle_, false);
  }
  if (wake) work_ready_.notify_one();
}

void LogWriter::flush() {
  std::unique_lock lock(mutex_);
  const auto target = pushed_;
  progressed_.wait(lock, [&] { return written_ >= target; });
}

void LogWriter::run() {
  std::vector<Run> batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (pending_.empty()) {
      if (stopping_) return;
      writer_idle_ = true;
      work_ready_.wait(lock, [&] { return !pending_.empty() || stopping_; });
      continue;
    }
    // Lines come in bursts (a request and its answer, a build's output): a moment's wait lets
    // the burst go out in one write, instead of a wake-up and a write for each line.
    work_ready_.wait_for(lock, gather_time, [&] { return stopping_; });
    batch.swap(pending_);
    pending_bytes_ = 0;
    const auto lines = pushed_;
    lock.unlock();
    write_batch(batch);
    lock.lock();
    written_ = lines;
    progressed_.notify_all();
  }
}

void LogWriter::write_batch(std::vector<Run>& batch) {
  for (const auto& run : batch) write_all(run.fd, run.text);
  batch.clear();
}

}  // namespace vorn::bridge
