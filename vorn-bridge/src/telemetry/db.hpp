// The telemetry database: one SQLite connection shared by every telemetry handler
// under one lock.
#pragma once

#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "telemetry/sqlite.hpp"

namespace vorn::bridge {

inline constexpr const char* telemetry_db_file = "vorn_telemetry.db";

class TelemetryDb {
 public:
  explicit TelemetryDb(sqlite::Connection connection) : connection_(std::move(connection)) {}

  // Runs `work(connection)` while holding the lock; keep network and child
  // processes out of it.
  template <typename Work>
  auto with_connection(Work&& work) {
    const std::lock_guard lock(mutex_);
    return std::forward<Work>(work)(connection_);
  }

 private:
  std::mutex mutex_;
  sqlite::Connection connection_;
};

// Opens (creating if needed) the database, applies the pragmas, creates the schema
// and runs the upgrade statements. The error is the fatal start-up message.
std::expected<std::shared_ptr<TelemetryDb>, std::string> try_open_db(const std::string& path);

// As above, but prints the message and ends the process when the file cannot be used.
std::shared_ptr<TelemetryDb> open_db(const std::string& path);

// Why writes through `connection` would not last: its database file, or in WAL mode the
// log or the shared-memory index beside it, was deleted or replaced while the bridge ran.
std::optional<std::string> storage_problem(sqlite::Connection& connection);

}  // namespace vorn::bridge
