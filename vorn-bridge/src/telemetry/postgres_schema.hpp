// The telemetry tables in PostgreSQL: the same tables, columns and indexes as the SQLite file,
// with PostgreSQL's types. Text keeps byte order ("C" collation), so that sorting, MAX and the
// timestamp comparisons give what SQLite gives.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "telemetry/postgres.hpp"

namespace vorn::bridge {

// Advisory lock keys, the same in every bridge: schema changes are made by one bridge at a
// time; writes, and the copy of a SQLite file, take turns like SQLite's single writer.
inline constexpr std::int64_t schema_lock_key = 0x766f726e'5343484d;  // "vornSCHM"
inline constexpr std::int64_t write_lock_key = 0x766f726e'57524954;   // "vornWRIT"

// The four tables and all their columns (the added ones included), in the order SQLite has them.
struct TelemetryTable {
  std::string_view name;
  std::vector<std::string_view> columns;
};
const std::array<TelemetryTable, 4>& telemetry_tables();

// Creates the tables and indexes that are missing and adds the columns that an older
// database lacks, inside one transaction under the schema lock, so that bridges starting
// together are safe. The error is the database's.
std::expected<void, std::string> ensure_postgres_schema(pg::Connection& connection);

}  // namespace vorn::bridge
