// A thin RAII layer over the SQLite C API: one connection, prepared statements with
// numbered parameters, errors as values.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace vorn::bridge::sqlite {

struct Error {
  int code = 0;
  std::string message;
};

class Statement;

class Connection {
 public:
  // Read-write, created when missing, URI names allowed, no SQLite-side mutex, through the
  // guarded file layer (telemetry/sqlite_vfs.hpp).
  static std::expected<Connection, Error> open(const std::string& path);
  // Read-only, never created: for reading a file another program owns.
  static std::expected<Connection, Error> open_read_only(const std::string& path);

  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Runs one or more statements separated by semicolons.
  std::expected<void, Error> execute_batch(const std::string& sql);
  std::expected<Statement, Error> prepare(std::string_view sql);
  // For statements run again and again: prepared on first use and kept with the
  // connection. The statement handed out is reset and its parameters cleared when it
  // goes; one user at a time per SQL text.
  std::expected<Statement, Error> prepare_cached(std::string_view sql);
  std::int64_t last_insert_rowid() const;
  int changes() const;
  // False in autocommit mode: no transaction is open (or a failed statement ended it).
  bool in_transaction() const;
  // The file behind the connection was deleted, renamed or replaced since it was opened:
  // what is written now would be lost.
  bool has_moved() const;
  // The database file's full path; empty for a database in memory.
  std::string file_name() const;
  sqlite3* handle() const { return db_; }
  // Takes ownership of an open handle.
  static Connection adopt(sqlite3* db) { return Connection(db); }

 private:
  explicit Connection(sqlite3* db) : db_(db) {}
  Error last_error() const;
  void close();
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> cached_;
};

class Statement {
 public:
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters are numbered from 1, as ?1, ?2 ... in the SQL text.
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, double value);
  Statement& bind_null(int index);
  template <typename T>
  Statement& bind(int index, const std::optional<T>& value) {
    return value ? bind(index, *value) : bind_null(index);
  }

  // True when a row is available, false when done.
  std::expected<bool, Error> step();
  // Steps to completion (for statements that return no rows).
  std::expected<void, Error> run();

  int column_count() const;
  enum class Type { integer, real, text, blob, null };
  Type column_type(int column) const;
  bool is_null(int column) const;
  std::int64_t column_int(int column) const;
  double column_double(int column) const;
  std::string column_text(int column) const;
  std::optional<std::string> column_optional_text(int column) const;
  const sqlite3_stmt* handle() const { return stmt_; }

 private:
  friend class Connection;
  Statement(sqlite3* db, sqlite3_stmt* stmt, bool owned = true) : db_(db), stmt_(stmt), owned_(owned) {}
  void release();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool owned_ = true;  // false for a cached statement, which the connection finalizes
};

}  // namespace vorn::bridge::sqlite
