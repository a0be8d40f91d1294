/*
 * Runs SQL against the telemetry store for the tests, whether the store is an SQLite file or a
 * PostgreSQL database, and returns one Rows shape in which NULL becomes std::nullopt. Every
 * failure to open, prepare, step or execute becomes a std::runtime_error. When a statement fails,
 * the SQL is appended to the message so the test shows which query failed. SQLite rows are read
 * one step at a time, while PostgreSQL results are fetched whole and then copied cell by cell.
 */
#include "store_access.hpp"

#include <stdexcept>

#include "telemetry/postgres.hpp"
#include "telemetry/sqlite.hpp"

namespace vorn::e2e {
namespace {

// Each column is read as optional text, so NULL stays distinct from an empty string.
Rows sqlite_rows(const std::string& path, const std::string& sql) {
  auto connection = bridge::sqlite::Connection::open(path);
  if (!connection) throw std::runtime_error(connection.error().message);
  auto statement = connection->prepare(sql);
  if (!statement) throw std::runtime_error(statement.error().message + ": " + sql);
  Rows rows;
  const int columns = statement->column_count();
  while (true) {
    auto more = statement->step();
    if (!more) throw std::runtime_error(more.error().message + ": " + sql);
    // step() yields false once the rows are exhausted.
    if (!*more) break;
    std::vector<std::optional<std::string>> row;
    for (int i = 0; i < columns; ++i) row.push_back(statement->column_optional_text(i));
    rows.push_back(std::move(row));
  }
  return rows;
}

bridge::pg::Result postgres_result(const std::string& uri, const std::string& sql) {
  auto connection = bridge::pg::Connection::open(uri);
  if (!connection) throw std::runtime_error(connection.error());
  auto result = connection->exec(sql);
  if (!result.ok()) throw std::runtime_error(result.error() + ": " + sql);
  return result;
}

}  // namespace

Rows query_store(StoreKind kind, const std::string& db, const std::string& sql) {
  if (kind == StoreKind::sqlite) return sqlite_rows(db, sql);
  const auto result = postgres_result(db, sql);
  Rows rows;
  for (int r = 0; r < result.rows(); ++r) {
    std::vector<std::optional<std::string>> row;
    for (int c = 0; c < result.columns(); ++c) {
      row.push_back(result.is_null(r, c) ? std::nullopt : std::optional<std::string>(result.value(r, c)));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// For SQLite the text may hold several statements, run as one batch. For PostgreSQL it is one
// exec, and its result is discarded.
void execute_on_store(StoreKind kind, const std::string& db, const std::string& sql) {
  if (kind == StoreKind::postgres) {
    (void)postgres_result(db, sql);
    return;
  }
  auto connection = bridge::sqlite::Connection::open(db);
  if (!connection) throw std::runtime_error(connection.error().message);
  if (auto ran = connection->execute_batch(sql); !ran) throw std::runtime_error(ran.error().message + ": " + sql);
}

Rows table_rows(StoreKind kind, const std::string& db, const std::string& table) {
  // The table name is pasted into the SQL unquoted, and the table must have an id column.
  return query_store(kind, db, "SELECT * FROM " + table + " ORDER BY id");
}

}  // namespace vorn::e2e
