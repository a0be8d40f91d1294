// The telemetry database on a PostgreSQL server, which several bridges may share: a small
// pool of connections, re-opened when lost, on threads of the store's own, so that a slow or
// unreachable server never holds up the bridge's local work.
#pragma once

#include <atomic>
#include <cstddef>
#include <expected>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/asio/thread_pool.hpp>

#include "telemetry/db.hpp"
#include "telemetry/postgres.hpp"

namespace vorn::bridge {

// The store interface over a libpq connection (the PostgreSQL text of each statement).
class PgSession final : public store::Connection {
 public:
  // A read session restarts its transaction after a failed statement, so that the statements
  // after it still run (as they would on SQLite); a write session leaves that to the batch.
  enum class Mode { read, write };
  PgSession(pg::Connection& connection, Mode mode) : connection_(connection), mode_(mode) {}

  std::expected<store::Statement, store::Error> prepare(const store::Sql& sql) override;
  std::expected<store::Statement, store::Error> prepare_cached(const store::Sql& sql) override;
  std::expected<void, store::Error> execute(const store::Sql& sql) override;

  // Called by the statements after each round trip.
  void after_failure(const pg::Result& result);
  pg::Connection& raw() { return connection_; }
  // The SQLSTATE of the latest failure ("" when there was none).
  const std::string& last_sqlstate() const { return last_sqlstate_; }

 private:
  pg::Connection& connection_;
  Mode mode_;
  std::string last_sqlstate_;
};

class PostgresTelemetryDb final : public TelemetryDb {
 public:
  // At most this many connections, one per thread of the store's pool.
  static constexpr std::size_t pool_size = 4;

  PostgresTelemetryDb(std::string uri, pg::Connection first);
  ~PostgresTelemetryDb() override;

  bool read(const std::function<void(store::Connection&)>& work) override;
  std::vector<WriteOutcome> write(std::span<WriteJob* const> jobs) override;
  boost::asio::thread_pool* own_pool() override { return pool_.get(); }

 private:
  // An open connection whose transaction has begun with `begin`; a connection that died
  // while idle (a server restart) is replaced once.
  std::expected<pg::Connection, std::string> begun(const std::string& begin);
  std::expected<pg::Connection, std::string> take();
  void give_back(pg::Connection connection);
  void drop_idle();
  void note_unavailable(const std::string& why);
  void note_reachable();

  const std::string uri_;
  std::mutex mutex_;
  std::vector<pg::Connection> idle_;
  std::atomic<bool> reachable_{true};
  std::unique_ptr<boost::asio::thread_pool> pool_ = std::make_unique<boost::asio::thread_pool>(pool_size);
};

// Connects, creates or upgrades the schema, and keeps that first connection in the pool. The
// error is the fatal start-up message.
std::expected<std::shared_ptr<PostgresTelemetryDb>, std::string> try_open_postgres_db(const std::string& uri);

// Writes a batch of jobs in one transaction, with the write lock that makes the bridges sharing
// the database write one at a time. A job whose statement fails is rolled back and fails
// alone: the transaction is begun again for the others. Exposed for tests.
std::vector<WriteOutcome> write_batch(pg::Connection& connection, std::span<WriteJob* const> jobs);

}  // namespace vorn::bridge
