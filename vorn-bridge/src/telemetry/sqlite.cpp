/*
 * Wraps SQLite connections and statements so that handles are closed or finalized in destructors,
 * and failures come back as Error values carrying SQLite's code and message. Connections open
 * through the guarded VFS with extended result codes turned on. prepare hands out statements the
 * caller owns. prepare_cached keeps persistent statements in a per-connection map and hands out
 * non-owning Statements, which are reset and unbound on release. The connection finalizes its
 * cached statements when it closes.
 */
#include "telemetry/sqlite.hpp"

#include <sqlite3.h>

#include <utility>

#include "telemetry/sqlite_vfs.hpp"

namespace vorn::bridge::sqlite {

namespace {

// Declared ahead so that the public open functions can sit above its definition.
std::expected<Connection, Error> open_with(const std::string& path, int flags);

}  // namespace

std::expected<Connection, Error> Connection::open(const std::string& path) {
  // NOMUTEX turns off SQLite's per-connection locking, so a connection must be used by one thread
  // at a time.
  return open_with(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
}

std::expected<Connection, Error> Connection::open_read_only(const std::string& path) {
  return open_with(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

namespace {

std::expected<Connection, Error> open_with(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, guarded_vfs_name());
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails. Its message is more specific than the
    // generic text for the code, and the handle must still be closed; closing a null handle does
    // nothing.
    Error error{rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    sqlite3_close(db);
    return std::unexpected(std::move(error));
  }
  // With extended codes on, Error.code can tell apart, for example, SQLITE_BUSY_SNAPSHOT from
  // plain SQLITE_BUSY.
  sqlite3_extended_result_codes(db, 1);
  return Connection::adopt(db);
}

}  // namespace

Connection::Connection(Connection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), cached_(std::move(other.cached_)) {
  // A moved-from map is not guaranteed to be empty. Clearing it keeps the source's destructor from
  // finalizing statements it no longer owns.
  other.cached_.clear();
}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    // This object's own statements and handle are released first; otherwise they would leak when
    // overwritten.
    close();
    db_ = std::exchange(other.db_, nullptr);
    cached_ = std::move(other.cached_);
    other.cached_.clear();
  }
  return *this;
}

Connection::~Connection() { close(); }

void Connection::close() {
  // Cached statements are finalized before the close, because sqlite3_close refuses to close a
  // connection that still has unfinalized statements.
  for (auto& [sql, stmt] : cached_) sqlite3_finalize(stmt);
  cached_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

Error Connection::last_error() const { return {sqlite3_errcode(db_), sqlite3_errmsg(db_)}; }

std::expected<void, Error> Connection::execute_batch(const std::string& sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return {};
  // The message from sqlite3_exec is allocated by SQLite and must be freed with sqlite3_free.
  // Without one, the generic text for the code is used.
  Error error{rc, message ? message : sqlite3_errstr(rc)};
  sqlite3_free(message);
  return std::unexpected(std::move(error));
}

std::expected<Statement, Error> Connection::prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  const int rc =
      sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) return std::unexpected(last_error());
  return Statement(db_, stmt);
}

std::expected<Statement, Error> Connection::prepare_cached(std::string_view sql) {
  const std::string key(sql);
  // The map is keyed by the exact SQL text, so texts that differ only in white space are prepared
  // and cached separately.
  if (const auto found = cached_.find(key); found != cached_.end()) return Statement(db_, found->second, false);
  sqlite3_stmt* stmt = nullptr;
  // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused for a long time.
  const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                    nullptr);
  if (rc != SQLITE_OK) return std::unexpected(last_error());
  // A statement is added only after a successful prepare, so a failed text is prepared again on
  // its next use.
  cached_.emplace(key, stmt);
  return Statement(db_, stmt, false);
}

bool Connection::has_moved() const {
  int moved = 0;
  // A failed file-control call is reported as not moved.
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
  return moved != 0;
}

std::string Connection::file_name() const {
  const char* name = sqlite3_db_filename(db_, "main");
  return name != nullptr ? name : "";
}

std::int64_t Connection::last_insert_rowid() const { return sqlite3_last_insert_rowid(db_); }

int Connection::changes() const { return sqlite3_changes(db_); }

bool Connection::in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

// The source keeps db_ and owned_ but loses stmt_, so its release does nothing.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)), owned_(other.owned_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    release();
    db_ = other.db_;
    stmt_ = std::exchange(other.stmt_, nullptr);
    owned_ = other.owned_;
  }
  return *this;
}

Statement::~Statement() { release(); }

void Statement::release() {
  if (stmt_ == nullptr) return;
  if (owned_) {
    sqlite3_finalize(stmt_);
  } else {
    // Ready for the next user, holding no lock and no parameter values.
    sqlite3_reset(stmt_);
    // sqlite3_reset leaves bound values in place, hence the separate clear.
    sqlite3_clear_bindings(stmt_);
  }
  stmt_ = nullptr;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end once bind returns.
  sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

Statement& Statement::bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
  return *this;
}

Statement& Statement::bind_null(int index) {
  sqlite3_bind_null(stmt_, index);
  return *this;
}

// Any other code, such as a busy database or a constraint failure, becomes an error with the
// connection's current message.
std::expected<bool, Error> Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return std::unexpected(Error{rc, sqlite3_errmsg(db_)});
}

// Rows the statement produces are stepped over and dropped; the first error ends the loop.
std::expected<void, Error> Statement::run() {
  for (;;) {
    const auto row = step();
    if (!row) return std::unexpected(row.error());
    if (!*row) return {};
  }
}

int Statement::column_count() const { return sqlite3_column_count(stmt_); }

Statement::Type Statement::column_type(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return Type::integer;
    case SQLITE_FLOAT: return Type::real;
    case SQLITE_TEXT: return Type::text;
    case SQLITE_BLOB: return Type::blob;
    // Anything else, including SQLITE_NULL, maps to null.
    default: return Type::null;
  }
}

bool Statement::is_null(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t Statement::column_int(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::column_double(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::column_text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // A null pointer, as for a NULL value, gives an empty string. Calling sqlite3_column_bytes after
  // the text call makes the length match the UTF-8 text, and the explicit length keeps embedded
  // NULs.
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<std::string> Statement::column_optional_text(int column) const {
  if (is_null(column)) return std::nullopt;
  return column_text(column);
}

}  // namespace vorn::bridge::sqlite
