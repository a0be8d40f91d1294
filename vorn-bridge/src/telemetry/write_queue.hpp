// Report writes with group commit: writes that arrive while a transaction is being written
// wait and go together into the next one, so the disk syncs once per batch rather than once
// per report. A request is answered only after the transaction holding its write committed.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>

#include "telemetry/db.hpp"
#include "telemetry/write_job.hpp"

namespace vorn::bridge {

class WriteQueue : public std::enable_shared_from_this<WriteQueue> {
 public:
  WriteQueue(std::shared_ptr<TelemetryDb> db, boost::asio::thread_pool& pool)
      : db_(std::move(db)), pool_(pool) {}

  // True once the job succeeded and its transaction committed; false means nothing can be
  // promised about the data (the client should send it again). Failures are logged.
  boost::asio::awaitable<bool> submit(WriteJob job);

 private:
  struct Pending {
    WriteJob job;
    std::move_only_function<void(bool)> done;
  };
  void enqueue(Pending pending);
  void drain();
  void report_failures(const std::vector<WriteOutcome>& outcomes);

  std::shared_ptr<TelemetryDb> db_;
  boost::asio::thread_pool& pool_;
  std::mutex mutex_;
  std::vector<Pending> pending_;
  bool draining_ = false;

  // Touched by the one drain that runs at a time. A failure that goes on (a full disk)
  // is logged again only when its text changes or after a while, with a count.
  std::string last_failure_;
  std::chrono::steady_clock::time_point last_failure_logged_;
  std::size_t failures_not_logged_ = 0;
};

}  // namespace vorn::bridge
