// The telemetry database in one SQLite file: one connection shared by every telemetry handler
// under one lock.
#pragma once

#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "telemetry/db.hpp"
#include "telemetry/sqlite.hpp"

namespace vorn::bridge {

// The store interface over a SQLite connection (the SQLite text of each statement).
class SqliteSession final : public store::Connection {
 public:
  explicit SqliteSession(sqlite::Connection& connection) : connection_(connection) {}
  std::expected<store::Statement, store::Error> prepare(const store::Sql& sql) override;
  std::expected<store::Statement, store::Error> prepare_cached(const store::Sql& sql) override;
  std::expected<void, store::Error> execute(const store::Sql& sql) override;
  sqlite::Connection& raw() { return connection_; }

 private:
  sqlite::Connection& connection_;
};

class SqliteTelemetryDb final : public TelemetryDb {
 public:
  explicit SqliteTelemetryDb(sqlite::Connection connection) : connection_(std::move(connection)) {}

  // Runs `work(connection)` while holding the lock; keep network and child processes out of it.
  template <typename Work>
  auto with_connection(Work&& work) {
    const std::lock_guard lock(mutex_);
    return std::forward<Work>(work)(connection_);
  }

  // Never unreachable: the file is open for the life of the process.
  bool read(const std::function<void(store::Connection&)>& work) override;
  // Refused as a whole when the file was deleted or replaced (see storage_problem).
  std::vector<WriteOutcome> write(std::span<WriteJob* const> jobs) override;

 private:
  std::mutex mutex_;
  sqlite::Connection connection_;
};

// Opens (creating if needed) the database, applies the pragmas, creates the schema and runs
// the upgrade statements. The error is the fatal start-up message.
std::expected<std::shared_ptr<SqliteTelemetryDb>, std::string> try_open_sqlite_db(const std::string& path);

// Writes a batch of jobs in as few transactions as possible. A job whose failure ends the
// transaction (a full disk, a lost lock) fails the jobs written before it in that
// transaction too, and a new one is opened for the rest. Exposed for tests.
std::vector<WriteOutcome> write_batch(SqliteSession& session, std::span<WriteJob* const> jobs);

// Why writes through `connection` would not last: its database file, or in WAL mode the
// log or the shared-memory index beside it, was deleted or replaced while the bridge ran.
std::optional<std::string> storage_problem(sqlite::Connection& connection);

}  // namespace vorn::bridge
