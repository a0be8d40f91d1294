// The tests' own access to the telemetry store under a bridge: the SQLite file or the
// PostgreSQL database, queried with SQL both understand, every value read back as text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorn::e2e {

using Rows = std::vector<std::vector<std::optional<std::string>>>;

enum class StoreKind { sqlite, postgres };

// "SQLite" or "PostgreSQL", to name a test's instance.
inline std::string store_name(StoreKind kind) { return kind == StoreKind::sqlite ? "SQLite" : "PostgreSQL"; }

// SQLite: the file's path; PostgreSQL: the database's URI.
Rows query_store(StoreKind kind, const std::string& db, const std::string& sql);
void execute_on_store(StoreKind kind, const std::string& db, const std::string& sql);

// The table's rows in id order, every column.
Rows table_rows(StoreKind kind, const std::string& db, const std::string& table);

}  // namespace vorn::e2e
