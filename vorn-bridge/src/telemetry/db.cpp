#include "telemetry/db.hpp"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fmt/format.h>

#include "app/log.hpp"

namespace vorn::bridge {
namespace {

constexpr const char* pragmas = "PRAGMA journal_mode=WAL; PRAGMA busy_timeout=5000;";
// The database file is read through read(), never mapped: a mapped file that shrinks or
// cannot be backed (a full or failing disk) kills the process with SIGBUS instead of
// failing one statement. 0 is SQLite's usual default; this keeps it whatever the build.
constexpr const char* no_memory_map = "PRAGMA mmap_size=0;";

constexpr const char* schema = R"sql(
CREATE TABLE IF NOT EXISTS machines (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uuid TEXT NOT NULL UNIQUE,
  gpus TEXT,
  cpu TEXT,
  ram_gb INTEGER,
  screens TEXT,
  os TEXT,
  browser TEXT,
  platform TEXT,
  editor_version TEXT,
  country TEXT,
  region TEXT,
  city TEXT,
  ip TEXT,
  first_seen TEXT NOT NULL,
  last_seen TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS usage (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uuid TEXT NOT NULL,
  date TEXT NOT NULL,
  session_duration_s INTEGER,
  build_count INTEGER,
  entity_types TEXT,
  backend TEXT,
  errors TEXT,
  platform TEXT,
  received_at TEXT NOT NULL,
  UNIQUE(uuid, date)
);
CREATE TABLE IF NOT EXISTS feedback (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uuid TEXT,
  category TEXT NOT NULL,
  description TEXT NOT NULL,
  email TEXT,
  editor_version TEXT,
  platform TEXT,
  country TEXT,
  ip TEXT,
  created_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS feedback_replies (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  feedback_id INTEGER NOT NULL REFERENCES feedback(id),
  author TEXT NOT NULL,
  message TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_machines_uuid ON machines(uuid);
CREATE INDEX IF NOT EXISTS idx_usage_uuid_date ON usage(uuid, date);
CREATE INDEX IF NOT EXISTS idx_replies_feedback ON feedback_replies(feedback_id);
)sql";

// Run at every start; on an up-to-date file each fails with "duplicate column", which is fine.
constexpr std::array<const char*, 10> upgrades = {
    "ALTER TABLE feedback ADD COLUMN archived INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE machines ADD COLUMN username TEXT",
    "ALTER TABLE machines ADD COLUMN user_profile TEXT",
    "ALTER TABLE machines ADD COLUMN hostname TEXT",
    "ALTER TABLE machines ADD COLUMN ram_mb INTEGER",
    "ALTER TABLE machines ADD COLUMN external_ip TEXT",
    "ALTER TABLE usage ADD COLUMN build_attempts INTEGER",
    "ALTER TABLE usage ADD COLUMN build_failures INTEGER",
    "ALTER TABLE machines ADD COLUMN lat REAL",
    "ALTER TABLE machines ADD COLUMN lon REAL",
};

}  // namespace

std::expected<std::shared_ptr<TelemetryDb>, std::string> try_open_db(const std::string& path) {
  auto connection = sqlite::Connection::open(path);
  // SQLite opens lazily: reading the schema is what finds a file that is not a database.
  if (connection) {
    if (auto probe = connection->execute_batch("SELECT count(*) FROM sqlite_master;"); !probe) {
      connection = std::unexpected(probe.error());
    }
  }
  if (!connection) {
    return std::unexpected(fmt::format("SQLite telemetry {}: {}", path, connection.error().message));
  }
  (void)connection->execute_batch(pragmas);
  (void)connection->execute_batch(no_memory_map);
  if (auto created = connection->execute_batch(schema); !created) {
    return std::unexpected(fmt::format("Migration telemetry echouee: {}", created.error().message));
  }
  for (const char* upgrade : upgrades) (void)connection->execute_batch(upgrade);
  return std::make_shared<TelemetryDb>(std::move(*connection));
}

std::optional<std::string> storage_problem(sqlite::Connection& connection) {
  if (connection.has_moved()) return "the database file was deleted or replaced; restart the bridge to start a new one";
  const auto file = connection.file_name();
  if (file.empty()) return std::nullopt;
  auto mode = connection.prepare_cached("PRAGMA journal_mode");
  if (!mode || !mode->step().value_or(false) || mode->column_text(0) != "wal") return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    const auto companion = file + suffix;
    struct stat info {};
    if (::stat(companion.c_str(), &info) != 0 && errno == ENOENT) {
      return fmt::format("{} was deleted; restart the bridge", companion);
    }
  }
  return std::nullopt;
}

std::shared_ptr<TelemetryDb> open_db(const std::string& path) {
  auto db = try_open_db(path);
  if (!db) {
    log_err(db.error());
    std::exit(1);
  }
  return std::move(*db);
}

}  // namespace vorn::bridge
