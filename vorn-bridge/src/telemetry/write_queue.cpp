#include "telemetry/write_queue.hpp"

#include <algorithm>

#include <boost/asio/async_result.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;

// Long enough to share a disk sync among many reports, short enough to keep the lock brief.
constexpr std::size_t max_batch = 512;

bool begin(sqlite::Connection& connection) { return connection.execute_batch("BEGIN IMMEDIATE").has_value(); }

}  // namespace

std::vector<bool> write_batch(sqlite::Connection& connection, std::vector<WriteJob*> jobs) {
  std::vector<bool> results(jobs.size(), false);
  if (!begin(connection)) return results;
  std::size_t first_in_transaction = 0;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const bool ok = (*jobs[i])(connection);
    if (connection.in_transaction()) {
      results[i] = ok;
      continue;
    }
    // SQLite rolled the whole transaction back: what came before is lost as well.
    std::fill(results.begin() + static_cast<std::ptrdiff_t>(first_in_transaction),
              results.begin() + static_cast<std::ptrdiff_t>(i) + 1, false);
    first_in_transaction = i + 1;
    if (!begin(connection)) return results.assign(jobs.size(), false), results;
  }
  if (!connection.execute_batch("COMMIT")) {
    (void)connection.execute_batch("ROLLBACK");
    std::fill(results.begin() + static_cast<std::ptrdiff_t>(first_in_transaction), results.end(), false);
  }
  return results;
}

asio::awaitable<bool> WriteQueue::submit(WriteJob job) {
  // A named initiation: a capturing lambda temporary in a co_await expression is
  // miscompiled by g++ 12.
  auto initiation = [this](auto handler, WriteJob write) {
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
    const auto results = db_->with_connection([&](sqlite::Connection& connection) {
      return write_batch(connection, std::move(jobs));
    });
    for (std::size_t i = 0; i < batch.size(); ++i) batch[i].done(results[i]);
  }
}

}  // namespace vorn::bridge
