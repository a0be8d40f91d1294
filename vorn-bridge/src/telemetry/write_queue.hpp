// Report writes with group commit: writes that arrive while a transaction is being written
// wait and go together into the next one, so the disk syncs once per batch rather than once
// per report. A request is answered only after the transaction holding its write committed.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>

#include "telemetry/db.hpp"

namespace vorn::bridge {

// Runs the statements of one request; false when one of them failed.
using WriteJob = std::move_only_function<bool(sqlite::Connection&)>;

// Writes a batch of jobs in as few transactions as possible. A job whose failure ends the
// transaction (a full disk, a lost lock) fails the jobs written before it in that
// transaction too, and a new one is opened for the rest. Exposed for tests.
std::vector<bool> write_batch(sqlite::Connection& connection, std::vector<WriteJob*> jobs);

class WriteQueue : public std::enable_shared_from_this<WriteQueue> {
 public:
  WriteQueue(std::shared_ptr<TelemetryDb> db, boost::asio::thread_pool& pool)
      : db_(std::move(db)), pool_(pool) {}

  // True once the job succeeded and its transaction committed; false means nothing can be
  // promised about the data (the client should send it again).
  boost::asio::awaitable<bool> submit(WriteJob job);

 private:
  struct Pending {
    WriteJob job;
    std::move_only_function<void(bool)> done;
  };
  void enqueue(Pending pending);
  void drain();

  std::shared_ptr<TelemetryDb> db_;
  boost::asio::thread_pool& pool_;
  std::mutex mutex_;
  std::vector<Pending> pending_;
  bool draining_ = false;
};

}  // namespace vorn::bridge
