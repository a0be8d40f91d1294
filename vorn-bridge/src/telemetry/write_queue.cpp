/*
 * Implements group commit. submit suspends the caller and queues its job, enqueue starts at most
 * one drain on the thread pool, and drain passes batches of up to 512 jobs to one db_->write call
 * until the queue is empty. pending_ and draining_ are shared under mutex_, while the failure-log
 * fields are used only by the running drain.
 */
#include "telemetry/write_queue.hpp"

#include <algorithm>
#include <map>

#include <boost/asio/async_result.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "app/log.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;

// Long enough to share a disk sync among many reports, short enough to keep the lock brief.
constexpr std::size_t max_batch = 512;
// A failure that lasts is logged again after this long.
constexpr auto failure_log_interval = std::chrono::seconds(10);

}  // namespace

asio::awaitable<bool> WriteQueue::submit(WriteJob job) {
  // A named initiation: a capturing lambda temporary in a co_await expression is
  // miscompiled by g++ 12.
  auto initiation = [this](auto handler, WriteJob write) {
    // Completion is posted to the handler's executor, so the coroutine resumes there and not on a
    // pool thread.
    auto executor = asio::get_associated_executor(handler);
    enqueue(Pending{std::move(write), [handler = std::move(handler), executor](bool ok) mutable {
                      asio::post(executor, [handler = std::move(handler), ok]() mutable {
                        std::move(handler)(ok);
                      });
                    }});
  };
  co_return co_await asio::async_initiate<const asio::use_awaitable_t<>&, void(bool)>(
      initiation, asio::use_awaitable, std::move(job));
}

void WriteQueue::enqueue(Pending pending) {
  bool start = false;
  {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(pending));
    // Only a call that finds draining_ false posts a drain; the others just join the queue that
    // drain is working through.
    start = !std::exchange(draining_, true);
  }
  if (start) asio::post(pool_, [self = shared_from_this()] { self->drain(); });
}

void WriteQueue::drain() {
  for (;;) {
    std::vector<Pending> batch;
    {
      const std::lock_guard lock(mutex_);
      if (pending_.empty()) {
        // The flag is cleared under the lock that saw the queue empty, so a job enqueued right
        // after starts a new drain.
        draining_ = false;
        return;
      }
      const auto count = std::min(pending_.size(), max_batch);
      batch.assign(std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.begin() + static_cast<std::ptrdiff_t>(count)));
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
    }
    std::vector<WriteJob*> jobs;
    jobs.reserve(batch.size());
    for (auto& pending : batch) jobs.push_back(&pending.job);
    const auto results = db_->write(jobs);
    report_failures(results);
    // There is one outcome per job, in the same order, and done runs only after db_->write has
    // returned.
    for (std::size_t i = 0; i < batch.size(); ++i) batch[i].done(results[i].has_value());
  }
}

void WriteQueue::report_failures(const std::vector<WriteOutcome>& outcomes) {
  std::map<std::string, std::size_t> reasons;
  for (const auto& outcome : outcomes) {
    if (!outcome) ++reasons[outcome.error()];
  }
  const auto now = std::chrono::steady_clock::now();
  for (const auto& [reason, count] : reasons) {
    // Example: a reason logged at 0 s that recurs at 4 s with 2 failures is held back; one more
    // failure at 12 s logs a total of 3. Any log resets the held-back count.
    if (reason == last_failure_ && now - last_failure_logged_ < failure_log_interval) {
      failures_not_logged_ += count;
      continue;
    }
    const auto total = count + (reason == last_failure_ ? failures_not_logged_ : 0);
    err("[telemetry] ❌ {} write(s) not stored: {}", total, reason);
    last_failure_ = reason;
    last_failure_logged_ = now;
    failures_not_logged_ = 0;
  }
}

}  // namespace vorn::bridge
