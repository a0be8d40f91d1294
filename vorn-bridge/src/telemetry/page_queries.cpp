#include "telemetry/page_queries.hpp"

#include <optional>

namespace vorn::bridge {
namespace {

std::int64_t first_integer(sqlite::Connection& connection, std::string_view sql,
                           std::optional<std::string_view> parameter) {
  auto statement = connection.prepare(sql);
  if (!statement) return 0;
  if (parameter) statement->bind(1, *parameter);
  const auto row = statement->step();
  if (!row || !*row || statement->column_type(0) != sqlite::Statement::Type::integer) return 0;
  return statement->column_int(0);
}

}  // namespace

std::int64_t count_or_zero(sqlite::Connection& connection, std::string_view sql) {
  return first_integer(connection, sql, std::nullopt);
}

std::int64_t count_or_zero(sqlite::Connection& connection, std::string_view sql, std::string_view parameter) {
  return first_integer(connection, sql, parameter);
}

}  // namespace vorn::bridge
