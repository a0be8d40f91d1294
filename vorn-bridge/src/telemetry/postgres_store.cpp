#include "telemetry/postgres_store.hpp"

#include <charconv>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "app/log.hpp"
#include "telemetry/postgres_schema.hpp"

namespace vorn::bridge {
namespace {

// A page sees one state of the data, however many statements it runs.
constexpr const char* begin_read = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
// Writes from all the bridges on the database take turns, as SQLite's single writer does:
// upserts, archive toggles and ticket deletions never interleave, and no two batches can
// deadlock on each other's rows.
const std::string begin_write = fmt::format("BEGIN; SELECT pg_advisory_xact_lock({})", write_lock_key);
// A deadlock or serialisation failure caused by another client is retried this many times.
constexpr int conflict_retries = 3;
// As SQLite's busy timeout: a statement that waits longer for a lock (another client's, or
// the write lock while a copy runs) fails, and the report is refused rather than held. Only
// when the server, the role or the URI set no limit of their own.
constexpr const char* default_lock_timeout =
    "SELECT set_config('lock_timeout', '5s', false) WHERE current_setting('lock_timeout') = '0'";

// Type OIDs of PostgreSQL's built-in types (pg_type.dat).
constexpr unsigned bool_oid = 16, bytea_oid = 17, int8_oid = 20, int2_oid = 21, int4_oid = 23, oid_oid = 26,
                   float4_oid = 700, float8_oid = 701, numeric_oid = 1700;

bool is_integer_text(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The highest $N of a statement: the number of parameters it takes.
int parameter_count(std::string_view sql) {
  int highest = 0;
  for (std::size_t at = sql.find('$'); at != std::string_view::npos; at = sql.find('$', at + 1)) {
    int number = 0;
    const auto* begin = sql.data() + at + 1;
    const auto [end, error] = std::from_chars(begin, sql.data() + sql.size(), number);
    if (error == std::errc() && end != begin) highest = std::max(highest, number);
  }
  return highest;
}

class PgCursor final : public store::Cursor {
 public:
  PgCursor(PgSession& session, std::string sql)
      : session_(session), sql_(std::move(sql)), params_(static_cast<std::size_t>(parameter_count(sql_))) {}

  void bind_text(int index, std::string_view text) override {
    // libpq passes text parameters as C strings: a NUL would silently cut the value.
    if (text.find('\0') != std::string_view::npos) {
      problem_ = "text with a NUL character cannot be stored in PostgreSQL";
      return;
    }
    set(index, std::string(text));
  }
  void bind_integer(int index, std::int64_t value) override { set(index, std::to_string(value)); }
  // The shortest text that reads back as the same double.
  void bind_real(int index, double value) override { set(index, fmt::format("{}", value)); }
  void bind_null(int index) override { set(index, std::nullopt); }

  std::expected<bool, store::Error> step() override {
    if (executed_) return ++row_ < result_.rows();
    if (problem_) return std::unexpected(store::Error{0, *problem_});
    result_ = session_.raw().exec_prepared(sql_, params_);
    executed_ = true;
    if (!result_.ok()) {
      session_.after_failure(result_);
      return std::unexpected(store::Error{0, result_.error()});
    }
    row_ = 0;
    return row_ < result_.rows();
  }

  int column_count() const override { return result_.columns(); }

  store::ColumnType column_type(int column) const override {
    if (result_.is_null(row_, column)) return store::ColumnType::null;
    switch (result_.type(column)) {
      case bool_oid:
      case int2_oid:
      case int4_oid:
      case int8_oid:
      case oid_oid:
        return store::ColumnType::integer;
      case float4_oid:
      case float8_oid:
        return store::ColumnType::real;
      case numeric_oid:
        return is_integer_text(result_.value(row_, column)) ? store::ColumnType::integer : store::ColumnType::real;
      case bytea_oid:
        return store::ColumnType::blob;
      default:
        return store::ColumnType::text;
    }
  }

  std::int64_t column_int(int column) const override {
    const auto text = result_.value(row_, column);
    if (result_.type(column) == bool_oid) return text == "t" ? 1 : 0;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

  double column_double(int column) const override {
    const auto text = result_.value(row_, column);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

  std::string column_text(int column) const override {
    if (result_.is_null(row_, column)) return {};
    return std::string(result_.value(row_, column));
  }

 private:
  void set(int index, std::optional<std::string> value) {
    if (index < 1 || static_cast<std::size_t>(index) > params_.size()) return;  // as SQLite: out of range is ignored
    params_[static_cast<std::size_t>(index) - 1] = std::move(value);
  }

  PgSession& session_;
  std::string sql_;
  pg::Params params_;
  std::optional<std::string> problem_;
  pg::Result result_;
  bool executed_ = false;
  int row_ = 0;
};

using Failure = std::unexpected<std::string>;

void fail_all(std::vector<WriteOutcome>& results, const std::vector<std::size_t>& which, const std::string& why) {
  for (const auto index : which) results[index] = Failure(why);
}

std::string lost(pg::Connection& connection, std::string_view when) {
  return fmt::format("connection lost {}: {}", when, connection.error());
}

// One pass over the jobs still to write, in the transaction begun for it. Returns the jobs
// to write again in a new transaction (empty when done).
std::vector<std::size_t> write_pass(pg::Connection& connection, std::span<WriteJob* const> jobs,
                                    const std::vector<std::size_t>& pending, std::vector<WriteOutcome>& results,
                                    int& conflicts) {
  PgSession session(connection, PgSession::Mode::write);
  std::vector<std::size_t> written;    // ran, waiting for the commit
  std::vector<std::size_t> unwritten;  // not run yet, or lost with the transaction
  for (std::size_t at = 0; at < pending.size(); ++at) {
    const auto index = pending[at];
    auto outcome = (*jobs[index])(session);
    const auto state = connection.transaction();
    if (state == pg::Connection::Transaction::in_block) {
      // A failure that left the transaction usable (a value refused before it was sent) is this job's alone.
      if (outcome) {
        written.push_back(index);
      } else {
        results[index] = std::move(outcome);
      }
      continue;
    }
    unwritten.assign(pending.begin() + static_cast<std::ptrdiff_t>(at) + 1, pending.end());
    if (state != pg::Connection::Transaction::failed) {
      // The transaction ended under the job: the connection is gone.
      written.push_back(index);
      written.insert(written.end(), unwritten.begin(), unwritten.end());
      fail_all(results, written, connection.broken() ? lost(connection, "during the batch") : "transaction ended");
      return {};
    }
    // The job's statement failed and PostgreSQL rolled everything back: the job fails (unless
    // another client's lock conflict was to blame) and the others go again.
    (void)connection.exec("ROLLBACK");
    if (connection.broken()) {
      written.push_back(index);
      written.insert(written.end(), unwritten.begin(), unwritten.end());
      fail_all(results, written, lost(connection, "during the batch"));
      return {};
    }
    const bool conflict = session.last_sqlstate().starts_with("40") && ++conflicts <= conflict_retries;
    if (conflict) {
      written.push_back(index);
    } else {
      results[index] = outcome ? Failure("rolled back") : std::move(outcome);
    }
    written.insert(written.end(), unwritten.begin(), unwritten.end());
    return written;
  }
  auto committed = connection.exec("COMMIT");
  if (committed.ok() && committed.command_status() == "COMMIT") {
    for (const auto index : written) results[index] = {};
    return {};
  }
  // A COMMIT whose answer never came may or may not have stored the batch: say it was not.
  const auto why = connection.broken() ? lost(connection, "at COMMIT (the outcome is unknown)")
                                       : "COMMIT: " + (committed.ok() ? "transaction rolled back" : committed.error());
  fail_all(results, written, why);
  return {};
}

// `first_begun`: the first transaction is already open (see PostgresTelemetryDb::begun).
std::vector<WriteOutcome> write_jobs(pg::Connection& connection, std::span<WriteJob* const> jobs, bool first_begun) {
  std::vector<WriteOutcome> results(jobs.size());
  std::vector<std::size_t> pending(jobs.size());
  std::iota(pending.begin(), pending.end(), std::size_t{0});
  int conflicts = 0;
  bool begun = first_begun;
  while (!pending.empty()) {
    if (!begun) {
      auto started = connection.exec(begin_write);
      if (!started.ok()) {
        fail_all(results, pending, "BEGIN: " + started.error());
        return results;
      }
    }
    begun = false;
    pending = write_pass(connection, jobs, pending, results, conflicts);
  }
  return results;
}

}  // namespace

std::expected<store::Statement, store::Error> PgSession::prepare(const store::Sql& sql) {
  return store::Statement(std::make_unique<PgCursor>(*this, pg::numbered_parameters(sql.postgres)));
}

// Every statement is prepared once per connection: they are all constants of the program.
std::expected<store::Statement, store::Error> PgSession::prepare_cached(const store::Sql& sql) { return prepare(sql); }

std::expected<void, store::Error> PgSession::execute(const store::Sql& sql) {
  auto result = connection_.exec(pg::numbered_parameters(sql.postgres));
  if (result.ok()) return {};
  after_failure(result);
  return std::unexpected(store::Error{0, result.error()});
}

void PgSession::after_failure(const pg::Result& result) {
  // The statements after a failure in a transaction fail only because of it: keep the first cause.
  if (auto state = result.sqlstate(); state != "25P02") last_sqlstate_ = std::move(state);
  if (mode_ != Mode::read || connection_.transaction() != pg::Connection::Transaction::failed) return;
  (void)connection_.exec("ROLLBACK");
  (void)connection_.exec(begin_read);
}

std::vector<WriteOutcome> write_batch(pg::Connection& connection, std::span<WriteJob* const> jobs) {
  return write_jobs(connection, jobs, false);
}

PostgresTelemetryDb::PostgresTelemetryDb(std::string uri, pg::Connection first) : uri_(std::move(uri)) {
  if (first.exec(default_lock_timeout).ok()) idle_.push_back(std::move(first));
}

// Work still queued on the pool runs before the connections go.
PostgresTelemetryDb::~PostgresTelemetryDb() {
  if (pool_->get_executor().running_in_this_thread()) {
    // The last reference went on one of the store's own threads, which cannot wait for
    // itself: the pool is stopped and left to end with its threads.
    pool_->stop();
    (void)pool_.release();
    return;
  }
  pool_->join();
}

std::expected<pg::Connection, std::string> PostgresTelemetryDb::take() {
  {
    const std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
  }
  auto opened = pg::Connection::open(uri_);
  if (!opened) return Failure("connect: " + opened.error());
  if (auto limited = opened->exec(default_lock_timeout); !limited.ok()) return Failure("connect: " + limited.error());
  return opened;
}

void PostgresTelemetryDb::give_back(pg::Connection connection) {
  if (connection.broken() || connection.transaction() != pg::Connection::Transaction::idle) return;
  const std::lock_guard lock(mutex_);
  if (idle_.size() < pool_size) idle_.push_back(std::move(connection));
}

void PostgresTelemetryDb::drop_idle() {
  std::vector<pg::Connection> dropped;
  const std::lock_guard lock(mutex_);
  dropped.swap(idle_);
}

std::expected<pg::Connection, std::string> PostgresTelemetryDb::begun(const std::string& begin) {
  for (int attempt = 0;; ++attempt) {
    auto connection = take();
    if (!connection) return connection;
    auto started = connection->exec(begin);
    if (started.ok()) return connection;
    if (!connection->broken()) {
      (void)connection->exec("ROLLBACK");
      give_back(std::move(*connection));
      return Failure("BEGIN: " + started.error());
    }
    // A connection that died while idle: the others in the pool went with it.
    drop_idle();
    if (attempt == 1) return Failure(lost(*connection, "at BEGIN"));
  }
}

void PostgresTelemetryDb::note_unavailable(const std::string& why) {
  if (reachable_.exchange(false)) err("[telemetry] ❌ PostgreSQL unavailable: {}", why);
}

void PostgresTelemetryDb::note_reachable() {
  if (!reachable_.exchange(true)) out("[telemetry] ✓ PostgreSQL reachable again");
}

bool PostgresTelemetryDb::read(const std::function<void(store::Connection&)>& work) {
  auto connection = begun(begin_read);
  if (!connection) {
    note_unavailable(connection.error());
    return false;
  }
  {
    PgSession session(*connection, PgSession::Mode::read);
    work(session);
  }
  if (connection->broken()) {
    note_unavailable(lost(*connection, "while reading"));
    drop_idle();
    return false;
  }
  (void)connection->exec("ROLLBACK");
  give_back(std::move(*connection));
  note_reachable();
  return true;
}

std::vector<WriteOutcome> PostgresTelemetryDb::write(std::span<WriteJob* const> jobs) {
  auto connection = begun(begin_write);
  if (!connection) {
    note_unavailable(connection.error());
    return std::vector<WriteOutcome>(jobs.size(), Failure(connection.error()));
  }
  auto results = write_jobs(*connection, jobs, true);
  if (connection->broken()) {
    note_unavailable(connection->error());
    drop_idle();
  } else {
    give_back(std::move(*connection));
    note_reachable();
  }
  return results;
}

std::expected<std::shared_ptr<PostgresTelemetryDb>, std::string> try_open_postgres_db(const std::string& uri) {
  const auto shown = pg::redacted_uri(uri);
  if (auto problem = pg::uri_problem(uri)) return Failure(fmt::format("PostgreSQL telemetry {}: {}", shown, *problem));
  auto connection = pg::Connection::open(uri);
  if (!connection) return Failure(fmt::format("PostgreSQL telemetry {}: {}", shown, connection.error()));
  if (auto schema = ensure_postgres_schema(*connection); !schema) {
    return Failure(fmt::format("Migration telemetry echouee: {}", schema.error()));
  }
  return std::make_shared<PostgresTelemetryDb>(uri, std::move(*connection));
}

}  // namespace vorn::bridge
