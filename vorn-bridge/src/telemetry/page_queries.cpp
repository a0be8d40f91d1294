/*
 * Reads one integer, such as a count, from the first row of a query, with or without one bound
 * text parameter.
 */
#include "telemetry/page_queries.hpp"

#include <optional>

namespace vorn::bridge {
namespace {

std::int64_t first_integer(store::Connection& connection, const store::Sql& sql,
                           std::optional<std::string_view> parameter) {
  auto statement = connection.prepare(sql);
  if (!statement) return 0;
  if (parameter) statement->bind(1, *parameter);
  const auto row = statement->step();
  // A step error, an empty result or a first column that is not an integer (NULL, for instance)
  // all give 0, just as a failed prepare does.
  if (!row || !*row || statement->column_type(0) != store::ColumnType::integer) return 0;
  return statement->column_int(0);
}

}  // namespace

std::int64_t count_or_zero(store::Connection& connection, const store::Sql& sql) {
  return first_integer(connection, sql, std::nullopt);
}

std::int64_t count_or_zero(store::Connection& connection, const store::Sql& sql, std::string_view parameter) {
  return first_integer(connection, sql, parameter);
}

}  // namespace vorn::bridge
