#include "telemetry/sqlite_store.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include <fmt/format.h>

namespace vorn::bridge {
namespace {

// The null case breaks out to the shared return instead of returning inside the switch, so the
// function still returns a value for any input.
store::ColumnType column_type_of(sqlite::Statement::Type type) {
  switch (type) {
    case sqlite::Statement::Type::integer: return store::ColumnType::integer;
    case sqlite::Statement::Type::real: return store::ColumnType::real;
    case sqlite::Statement::Type::text: return store::ColumnType::text;
    case sqlite::Statement::Type::blob: return store::ColumnType::blob;
    case sqlite::Statement::Type::null: break;
  }
  return store::ColumnType::null;
}

// Owns the prepared statement; each override forwards to it and translates only step's error type
// and the column type.
class SqliteCursor final : public store::Cursor {
 public:
  explicit SqliteCursor(sqlite::Statement statement) : statement_(std::move(statement)) {}
  void bind_text(int index, std::string_view text) override { statement_.bind(index, text); }
  void bind_integer(int index, std::int64_t value) override { statement_.bind(index, value); }
  void bind_real(int index, double value) override { statement_.bind(index, value); }
  void bind_null(int index) override { statement_.bind_null(index); }
  std::expected<bool, store::Error> step() override {
    auto row = statement_.step();
    if (!row) return std::unexpected(store::Error{row.error().code, std::move(row.error().message)});
    return *row;
  }
  int column_count() const override { return statement_.column_count(); }
  store::ColumnType column_type(int column) const override { return column_type_of(statement_.column_type(column)); }
  std::int64_t column_int(int column) const override { return statement_.column_int(column); }
  double column_double(int column) const override { return statement_.column_double(column); }
  std::string column_text(int column) const override { return statement_.column_text(column); }

 private:
  sqlite::Statement statement_;
};

// Moves a successful prepare into a heap cursor owned by the store::Statement; on failure only the
// code and message carry over.
std::expected<store::Statement, store::Error> wrapped(std::expected<sqlite::Statement, sqlite::Error> prepared) {
  if (!prepared) return std::unexpected(store::Error{prepared.error().code, std::move(prepared.error().message)});
  return store::Statement(std::make_unique<SqliteCursor>(std::move(*prepared)));
}

store::Error store_error(sqlite::Error error) { return {error.code, std::move(error.message)}; }

// BEGIN IMMEDIATE takes the write lock at once, so a busy database fails here, after the busy
// timeout, rather than partway through a job.
WriteOutcome begin(sqlite::Connection& connection) {
  auto begun = connection.execute_batch("BEGIN IMMEDIATE");
  if (begun) return {};
  return std::unexpected(begun.error().message);
}

// Joins the step name and the reason, e.g. failed("COMMIT", "disk I/O error") gives "COMMIT: disk
// I/O error".
WriteOutcome failed(std::string_view what, const std::string& why) {
  return std::unexpected(std::string(what) + ": " + why);
}

// WAL journaling and a 5000 ms busy timeout; a failure to apply either is ignored at open.
constexpr const char* pragmas = "PRAGMA journal_mode=WAL; PRAGMA busy_timeout=5000;";
// The database file is read through read(), never mapped: a mapped file that shrinks or
// cannot be backed (a full or failing disk) kills the process with SIGBUS instead of
// failing one statement. 0 is SQLite's usual default; this keeps it whatever the build.
constexpr const char* no_memory_map = "PRAGMA mmap_size=0;";

// IF NOT EXISTS makes this safe to rerun on an existing file; columns added later are in upgrades,
// so new and old files end with the same columns.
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

std::expected<store::Statement, store::Error> SqliteSession::prepare(const store::Sql& sql) {
  return wrapped(connection_.prepare(sql.sqlite));
}

// Same as prepare, but the connection keeps the statement for reuse; both take only the sqlite
// text of the Sql.
std::expected<store::Statement, store::Error> SqliteSession::prepare_cached(const store::Sql& sql) {
  return wrapped(connection_.prepare_cached(sql.sqlite));
}

std::expected<void, store::Error> SqliteSession::execute(const store::Sql& sql) {
  // The text is copied into a std::string for execute_batch and may hold several statements.
  auto ran = connection_.execute_batch(std::string(sql.sqlite));
  if (!ran) return std::unexpected(store_error(std::move(ran.error())));
  return {};
}

std::expected<std::shared_ptr<SqliteTelemetryDb>, std::string> try_open_sqlite_db(const std::string& path) {
  auto connection = sqlite::Connection::open(path);
  // SQLite opens lazily: reading the schema is what finds a file that is not a database.
  if (connection) {
    if (auto probe = connection->execute_batch("SELECT count(*) FROM sqlite_master;"); !probe) {
      // Turns a failed probe into a failed open, so both reach the single error message below.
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
  // Each upgrade runs on its own, so one that fails because its column already exists does not
  // stop the rest.
  for (const char* upgrade : upgrades) (void)connection->execute_batch(upgrade);
  return std::make_shared<SqliteTelemetryDb>(std::move(*connection));
}

std::optional<std::string> storage_problem(sqlite::Connection& connection) {
  if (connection.has_moved()) return "the database file was deleted or replaced; restart the bridge to start a new one";
  const auto file = connection.file_name();
  // An empty name leaves no file on disk to check.
  if (file.empty()) return std::nullopt;
  auto mode = connection.prepare_cached("PRAGMA journal_mode");
  // A failed query, a failed step or any mode other than wal counts as no problem; only WAL files
  // have -wal and -shm companions.
  if (!mode || !mode->step().value_or(false) || mode->column_text(0) != "wal") return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    const auto companion = file + suffix;
    struct stat info {};
    // Only a missing file is reported; other stat failures, such as a denied permission, are not
    // treated as a problem.
    if (::stat(companion.c_str(), &info) != 0 && errno == ENOENT) {
      return fmt::format("{} was deleted; restart the bridge", companion);
    }
  }
  return std::nullopt;
}

std::vector<WriteOutcome> write_batch(SqliteSession& session, std::span<WriteJob* const> jobs) {
  auto& connection = session.raw();
  // One outcome per job, in job order; with no jobs the result is an empty vector after a BEGIN
  // and a COMMIT.
  std::vector<WriteOutcome> results(jobs.size());
  if (auto begun = begin(connection); !begun) {
    results.assign(jobs.size(), failed("BEGIN", begun.error()));
    return results;
  }
  // Index of the first job in the open transaction; outcomes before it are already final.
  std::size_t first_in_transaction = 0;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // The job's own outcome is stored first and then overwritten if the transaction did not
    // survive it.
    results[i] = (*jobs[i])(session);
    if (connection.in_transaction()) continue;
    // SQLite rolled the whole transaction back: what came before is lost as well.
    const auto lost = failed("rolled back", results[i] ? "transaction ended" : results[i].error());
    std::fill(results.begin() + static_cast<std::ptrdiff_t>(first_in_transaction),
              results.begin() + static_cast<std::ptrdiff_t>(i) + 1, lost);
    first_in_transaction = i + 1;
    if (auto begun = begin(connection); !begun) {
      // Jobs from first_in_transaction onward never run; each of them gets the BEGIN error.
      std::fill(results.begin() + static_cast<std::ptrdiff_t>(first_in_transaction), results.end(),
                failed("BEGIN", begun.error()));
      return results;
    }
  }
  // If COMMIT fails, a ROLLBACK is tried and only the jobs since the last new BEGIN are marked
  // failed. Earlier rolled-back jobs keep their own messages.
  if (auto committed = connection.execute_batch("COMMIT"); !committed) {
    (void)connection.execute_batch("ROLLBACK");
    std::fill(results.begin() + static_cast<std::ptrdiff_t>(first_in_transaction), results.end(),
              failed("COMMIT", committed.error().message));
  }
  return results;
}

bool SqliteTelemetryDb::read(const std::function<void(store::Connection&)>& work) {
  // The lock is held for the whole of work, so no write can run in between; the result is always
  // true, and errors inside work are work's own to report.
  const std::lock_guard lock(mutex_);
  SqliteSession session(connection_);
  work(session);
  return true;
}

// A database file that was deleted or replaced still takes writes, into a file nobody will
// see again: refuse them rather than acknowledge reports that are lost.
std::vector<WriteOutcome> SqliteTelemetryDb::write(std::span<WriteJob* const> jobs) {
  // One lock covers both the storage check and the whole batch, so no other handler's statements
  // can interleave with these transactions.
  const std::lock_guard lock(mutex_);
  if (auto problem = storage_problem(connection_)) {
    // Every job gets the same message and none of them runs.
    return std::vector<WriteOutcome>(jobs.size(), std::unexpected(*problem));
  }
  SqliteSession session(connection_);
  return write_batch(session, jobs);
}

}  // namespace vorn::bridge
