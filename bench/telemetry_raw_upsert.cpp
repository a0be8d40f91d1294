// The daily-usage upsert straight into the store, in one process: the same statement, one
// statement per transaction (autocommit). The floor that the HTTP route is compared with.
// SQLite: the same pragmas as the bridge. PostgreSQL: one libpq connection, the statement
// prepared once, each execution its own transaction.
//
//   telemetry_raw_upsert <database file | postgresql:// URI> <reports>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "telemetry/db.hpp"
#include "telemetry/ingest.hpp"
#include "telemetry/postgres_store.hpp"
#include "telemetry/sqlite_store.hpp"
#include "telemetry/timestamps.hpp"

namespace {

using namespace vorn::bridge;

// Runs one job in autocommit mode; true when it succeeded.
using RunJob = std::function<bool(WriteJob&)>;

std::expected<RunJob, std::string> raw_runner(const std::string& db) {
  if (is_postgres_uri(db)) {
    auto schema = try_open_postgres_db(db);  // creates the tables
    if (!schema) return std::unexpected(schema.error());
    auto connection = pg::Connection::open(db);
    if (!connection) return std::unexpected(connection.error());
    auto shared = std::make_shared<pg::Connection>(std::move(*connection));
    return [shared](WriteJob& job) {
      PgSession session(*shared, PgSession::Mode::write);
      return job(session).has_value();
    };
  }
  auto sqlite_db = try_open_sqlite_db(db);
  if (!sqlite_db) return std::unexpected(sqlite_db.error());
  return [shared = *sqlite_db](WriteJob& job) {
    return shared->with_connection([&](sqlite::Connection& connection) {
      SqliteSession session(connection);
      return job(session).has_value();
    });
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: telemetry_raw_upsert <database file | postgresql:// URI> <reports>\n", stderr);
    return 2;
  }
  const long reports = std::atol(argv[2]);
  auto run = raw_runner(argv[1]);
  if (!run) {
    std::fputs((run.error() + "\n").c_str(), stderr);
    return 1;
  }
  constexpr int machines = 2000;
  const auto base = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
  const auto start = std::chrono::steady_clock::now();
  long stored = 0;
  for (long i = 0; i < reports; ++i) {
    UsagePayload report;
    report.uuid = fmt::format("raw-{:04}", i % machines);
    report.session_duration_s = i;
    report.build_count = 1;
    report.build_attempts = 1;
    report.entity_types = R"({"Cube":3,"Light":1})";
    report.backend = "webgpu";
    report.platform = "web";
    const auto date = format_day(base + std::chrono::days{i / machines});
    auto write = usage_write(std::move(report), date, now_timestamp());
    if ((*run)(write)) ++stored;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%ld %.3f %.0f\n", stored, elapsed.count(), static_cast<double>(stored) / elapsed.count());
  return stored == reports ? 0 : 1;
}
