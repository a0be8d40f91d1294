// What the telemetry handlers see of a database: a connection that prepares statements,
// binds numbered parameters and reads typed columns. SQLite (sqlite_store) and PostgreSQL
// (postgres_store) both offer it, so that the ingestion, ticket and page code is written once.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::bridge::store {

struct Error {
  int code = 0;
  std::string message;
};

// One SQL text as each store takes it, with parameters written ?1, ?2 ... Most statements
// read the same for both. Where PostgreSQL needs other words (a cast, a stricter GROUP BY,
// or the order that SQLite gives rows of equal sort keys, written out), `postgres` holds
// them. Always a constant of the program: never text built from a request.
struct Sql {
  std::string_view sqlite;
  std::string_view postgres;

  constexpr Sql(const char* both) : sqlite(both), postgres(both) {}  // NOLINT: implicit on purpose
  constexpr Sql(std::string_view both) : sqlite(both), postgres(both) {}  // NOLINT
  constexpr Sql(std::string_view sqlite_text, std::string_view postgres_text)
      : sqlite(sqlite_text), postgres(postgres_text) {}
};

enum class ColumnType { integer, real, text, blob, null };

// One prepared statement of a store, with its parameters and its current row.
class Cursor {
 public:
  virtual ~Cursor() = default;
  virtual void bind_text(int index, std::string_view text) = 0;
  virtual void bind_integer(int index, std::int64_t value) = 0;
  virtual void bind_real(int index, double value) = 0;
  virtual void bind_null(int index) = 0;
  // True when a row is available, false when done.
  virtual std::expected<bool, Error> step() = 0;
  virtual int column_count() const = 0;
  virtual ColumnType column_type(int column) const = 0;
  virtual std::int64_t column_int(int column) const = 0;
  virtual double column_double(int column) const = 0;
  virtual std::string column_text(int column) const = 0;
};

class Statement {
 public:
  explicit Statement(std::unique_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {}

  // Parameters are numbered from 1, as ?1, ?2 ... in the SQL text; unbound ones are NULL.
  Statement& bind(int index, std::string_view text) {
    cursor_->bind_text(index, text);
    return *this;
  }
  Statement& bind(int index, std::int64_t value) {
    cursor_->bind_integer(index, value);
    return *this;
  }
  Statement& bind(int index, double value) {
    cursor_->bind_real(index, value);
    return *this;
  }
  Statement& bind_null(int index) {
    cursor_->bind_null(index);
    return *this;
  }
  template <typename T>
  Statement& bind(int index, const std::optional<T>& value) {
    return value ? bind(index, *value) : bind_null(index);
  }

  std::expected<bool, Error> step() { return cursor_->step(); }
  // Steps to completion (for statements that return no rows).
  std::expected<void, Error> run();

  int column_count() const { return cursor_->column_count(); }
  ColumnType column_type(int column) const { return cursor_->column_type(column); }
  bool is_null(int column) const { return column_type(column) == ColumnType::null; }
  std::int64_t column_int(int column) const { return cursor_->column_int(column); }
  double column_double(int column) const { return cursor_->column_double(column); }
  std::string column_text(int column) const { return cursor_->column_text(column); }
  std::optional<std::string> column_optional_text(int column) const;

 private:
  std::unique_ptr<Cursor> cursor_;
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual std::expected<Statement, Error> prepare(const Sql& sql) = 0;
  // For statements run again and again: kept with the connection once prepared.
  virtual std::expected<Statement, Error> prepare_cached(const Sql& sql) = 0;
  // Runs statements that take no parameters and return no rows.
  virtual std::expected<void, Error> execute(const Sql& sql) = 0;
};

}  // namespace vorn::bridge::store
