/*
 * Copies the telemetry tables from a read-only SQLite file into PostgreSQL in one transaction.
 * copy_telemetry_to_postgres opens both sides and ensures the schema. It then takes the advisory
 * write lock and the table locks before copy_all runs. copy_all refuses or empties a target that
 * already holds rows, then copies each table row by row and moves its id sequence forward. Any
 * failure rolls the whole transaction back, so the target is either filled completely or left as
 * it was.
 */
#include "telemetry/copy_to_postgres.hpp"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "app/log.hpp"
#include "telemetry/postgres.hpp"
#include "telemetry/postgres_schema.hpp"
#include "telemetry/sqlite.hpp"

namespace vorn::bridge {
namespace {

using Failure = std::unexpected<std::string>;

std::string joined(const std::vector<std::string_view>& names) { return fmt::format("{}", fmt::join(names, ",")); }

// The table's columns that the file has (an older file lacks the added ones, which then take
// their defaults), in the schema's order. Names come from the schema, never from the file.
std::expected<std::vector<std::string_view>, std::string> source_columns(sqlite::Connection& source,
                                                                         const TelemetryTable& table) {
  auto info = source.prepare("SELECT name FROM pragma_table_info(?1)");
  if (!info) return Failure(info.error().message);
  info->bind(1, table.name);
  std::set<std::string> present;
  while (true) {
    auto row = info->step();
    if (!row) return Failure(row.error().message);
    if (!*row) break;
    present.insert(info->column_text(0));
  }
  if (present.empty()) return Failure(fmt::format("no table {}: not a telemetry database", table.name));
  std::vector<std::string_view> columns;
  for (const auto column : table.columns) {
    // Keeping the schema's order and names makes the SELECT and INSERT column lists built from
    // this vector line up position by position.
    if (present.contains(std::string(column))) columns.push_back(column);
  }
  return columns;
}

// One SQLite value in PostgreSQL's text form.
std::expected<std::optional<std::string>, std::string> value_of(const sqlite::Statement& row, int column) {
  // The cell's SQLite storage type decides its text form: a NULL cell yields no value, while
  // integers and reals are printed as decimal text.
  switch (row.column_type(column)) {
    case sqlite::Statement::Type::null:
      return std::nullopt;
    case sqlite::Statement::Type::integer:
      return std::to_string(row.column_int(column));
    case sqlite::Statement::Type::real:
      return fmt::format("{}", row.column_double(column));
    case sqlite::Statement::Type::text: {
      auto text = row.column_text(column);
      if (text.find('\0') != std::string::npos) return Failure("a text with a NUL character, which PostgreSQL cannot hold");
      return text;
    }
    case sqlite::Statement::Type::blob:
      break;
  }
  return Failure("binary data, which no telemetry column holds");
}

std::expected<std::int64_t, std::string> copy_rows(sqlite::Connection& source, pg::Connection& target,
                                                   const TelemetryTable& table,
                                                   const std::vector<std::string_view>& columns) {
  auto rows = source.prepare(fmt::format("SELECT {} FROM {} ORDER BY id", joined(columns), table.name));
  if (!rows) return Failure(rows.error().message);
  std::vector<std::string> placeholders;
  // Placeholders are numbered from 1: three columns give "$1,$2,$3".
  for (std::size_t i = 1; i <= columns.size(); ++i) placeholders.push_back(fmt::format("${}", i));
  const auto insert = fmt::format("INSERT INTO {} ({}) VALUES ({})", table.name, joined(columns),
                                  fmt::join(placeholders, ","));
  std::int64_t copied = 0;
  // One Params vector of the column count is reused; every slot is overwritten for each row before
  // its insert.
  pg::Params params(columns.size());
  while (true) {
    auto row = rows->step();
    if (!row) return Failure(row.error().message);
    if (!*row) break;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      auto value = value_of(*rows, static_cast<int>(i));
      if (!value) {
        // The message names the row by column 0, so it reads as the id only while the schema lists
        // id first.
        return Failure(fmt::format("{} row {}, column {}: {}", table.name, rows->column_int(0), columns[i],
                                   value.error()));
      }
      params[i] = std::move(*value);
    }
    // Each row is a separate prepared INSERT inside the caller's transaction, so one rejected row
    // aborts the whole copy.
    auto inserted = target.exec_prepared(insert, params);
    if (!inserted.ok()) {
      return Failure(fmt::format("{} row {}: {}", table.name, rows->column_int(0), inserted.error()));
    }
    ++copied;
  }
  return copied;
}

// The next id is past every id SQLite ever handed out, deleted rows' included.
std::expected<void, std::string> advance_sequence(sqlite::Connection& source, pg::Connection& target,
                                                  std::string_view table) {
  // Starts from SQLite's AUTOINCREMENT high-water mark when the file has one; a missing
  // sqlite_sequence table or row leaves 0.
  std::int64_t used = 0;
  if (auto seq = source.prepare("SELECT seq FROM sqlite_sequence WHERE name = ?1")) {
    seq->bind(1, table);
    if (seq->step().value_or(false)) used = seq->column_int(0);
  }
  auto highest = target.exec("SELECT COALESCE(MAX(id), 0) FROM " + std::string(table));
  if (!highest.ok()) return Failure(fmt::format("{}: {}", table, highest.error()));
  // The larger of that mark and the copied maximum id wins: a mark of 40 with rows up to 37 gives
  // 40, so ids 38 to 40 are never handed out again.
  used = std::max<std::int64_t>(used, std::stoll(std::string(highest.value(0, 0))));
  // setval(…, 1, false): nothing handed out yet, the next id is 1.
  auto advanced = target.exec("SELECT setval(pg_get_serial_sequence($1, 'id'), $2, $3)",
                              {std::string(table), std::to_string(std::max<std::int64_t>(used, 1)),
                               used > 0 ? "true" : "false"});
  if (!advanced.ok()) return Failure(fmt::format("{} id sequence: {}", table, advanced.error()));
  return {};
}

// Counts the four tables in one query, in the same order as TelemetryCopied and describe.
std::expected<std::array<std::int64_t, 4>, std::string> target_counts(pg::Connection& target) {
  auto counts = target.exec(
      "SELECT (SELECT COUNT(*) FROM machines), (SELECT COUNT(*) FROM usage), (SELECT COUNT(*) FROM feedback), "
      "(SELECT COUNT(*) FROM feedback_replies)");
  if (!counts.ok()) return Failure(counts.error());
  std::array<std::int64_t, 4> rows{};
  for (int i = 0; i < 4; ++i) rows[static_cast<std::size_t>(i)] = std::stoll(std::string(counts.value(0, i)));
  return rows;
}

std::string describe(const std::array<std::int64_t, 4>& rows) {
  return fmt::format("{} machines, {} usage rows, {} tickets, {} replies", rows[0], rows[1], rows[2], rows[3]);
}

// Everything in the target's open transaction; the caller commits.
std::expected<TelemetryCopied, std::string> copy_all(sqlite::Connection& source, pg::Connection& target,
                                                     bool replace) {
  // The target is checked before anything is deleted or written, so an occupied target without
  // replace is refused untouched.
  auto held = target_counts(target);
  if (!held) return Failure(held.error());
  if (std::ranges::any_of(*held, [](std::int64_t n) { return n > 0; })) {
    if (!replace) {
      return Failure(fmt::format("the database already holds telemetry ({}); add --replace to empty it first",
                                 describe(*held)));
    }
    // Deleting inside the open transaction means a later failure brings the old rows back on
    // rollback.
    for (const auto& table : telemetry_tables()) {
      if (auto emptied = target.exec("DELETE FROM " + std::string(table.name)); !emptied.ok()) {
        return Failure(emptied.error());
      }
    }
  }
  TelemetryCopied copied;
  // The index ties each table to its slot in copied.rows, so telemetry_tables must list the four
  // tables in the order describe prints them.
  for (std::size_t i = 0; i < telemetry_tables().size(); ++i) {
    const auto& table = telemetry_tables()[i];
    auto columns = source_columns(source, table);
    if (!columns) return Failure(columns.error());
    auto rows = copy_rows(source, target, table, *columns);
    if (!rows) return Failure(rows.error());
    copied.rows[i] = *rows;
    // Each sequence is moved right after its table's rows, in the same transaction.
    if (auto advanced = advance_sequence(source, target, table.name); !advanced) return Failure(advanced.error());
  }
  return copied;
}

}  // namespace

std::expected<TelemetryCopied, std::string> copy_telemetry_to_postgres(const std::string& sqlite_file,
                                                                       const std::string& postgres_uri, bool replace) {
  // Opened read-only, so the copy never modifies the file.
  auto source = sqlite::Connection::open_read_only(sqlite_file);
  if (!source) return Failure(fmt::format("SQLite telemetry {}: {}", sqlite_file, source.error().message));
  // One read transaction: a bridge still writing to the file does not change what is copied.
  if (auto begun = source->execute_batch("BEGIN; SELECT count(*) FROM sqlite_master;"); !begun) {
    return Failure(fmt::format("SQLite telemetry {}: {}", sqlite_file, begun.error().message));
  }
  // Messages show the redacted form of the URI, never the raw one.
  const auto shown = pg::redacted_uri(postgres_uri);
  if (auto problem = pg::uri_problem(postgres_uri)) return Failure(fmt::format("PostgreSQL {}: {}", shown, *problem));
  auto target = pg::Connection::open(postgres_uri);
  if (!target) return Failure(fmt::format("PostgreSQL {}: {}", shown, target.error()));
  // The schema is ensured before the transaction begins, so the tables exist by the time they are
  // locked.
  if (auto schema = ensure_postgres_schema(*target); !schema) return Failure("schema: " + schema.error());

  // Bridges already serving the database wait for the copy (they write under the same lock);
  // other clients cannot write to the tables meanwhile.
  auto begun = target->exec(fmt::format(
      "BEGIN; SELECT pg_advisory_xact_lock({}); "
      "LOCK TABLE machines, usage, feedback, feedback_replies IN SHARE ROW EXCLUSIVE MODE",
      write_lock_key));
  if (!begun.ok()) return Failure(begun.error());
  auto copied = copy_all(*source, *target, replace);
  // The rollback's own result is ignored: the copy's error is the one reported.
  if (!copied) {
    (void)target->exec("ROLLBACK");
    return copied;
  }
  auto committed = target->exec("COMMIT");
  // PostgreSQL answers COMMIT in a failed transaction with a ROLLBACK status rather than an error,
  // so the status text is checked as well.
  if (!committed.ok() || committed.command_status() != "COMMIT") {
    return Failure("COMMIT: " + (committed.ok() ? std::string("rolled back") : committed.error()));
  }
  return copied;
}

// Returns 1 when nothing was copied and 0 otherwise, with one summary line on the matching stream.
int run_telemetry_copy(const std::string& sqlite_file, const std::string& postgres_uri, bool replace) {
  auto copied = copy_telemetry_to_postgres(sqlite_file, postgres_uri, replace);
  if (!copied) {
    err("copy-telemetry: nothing copied: {}", copied.error());
    return 1;
  }
  out("copy-telemetry: {} copied into {}: {}", sqlite_file, pg::redacted_uri(postgres_uri), describe(copied->rows));
  return 0;
}

}  // namespace vorn::bridge
