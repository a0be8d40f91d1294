#include "telemetry/db.hpp"

#include <cstdlib>

#include "app/log.hpp"
#include "telemetry/postgres.hpp"
#include "telemetry/postgres_store.hpp"
#include "telemetry/sqlite_store.hpp"

namespace vorn::bridge {

bool is_postgres_uri(std::string_view db) { return db.starts_with("postgresql://") || db.starts_with("postgres://"); }

std::expected<std::shared_ptr<TelemetryDb>, std::string> try_open_telemetry_db(const std::string& db) {
  if (is_postgres_uri(db)) return try_open_postgres_db(db);
  return try_open_sqlite_db(db);
}

std::shared_ptr<TelemetryDb> open_telemetry_db(const std::string& db) {
  auto opened = try_open_telemetry_db(db);
  if (!opened) {
    log_err(opened.error());
    // Logs and ends the process with status 1; callers that must survive a failure use
    // try_open_telemetry_db.
    std::exit(1);
  }
  return std::move(*opened);
}

std::string telemetry_db_banner(const std::string& db) {
  if (is_postgres_uri(db)) return "Telemetry PostgreSQL: " + pg::redacted_uri(db);
  return "Telemetry SQLite: " + db;
}

}  // namespace vorn::bridge
