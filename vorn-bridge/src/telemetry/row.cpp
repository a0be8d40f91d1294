/*
 * Reads columns of the current result row with a strict type check. A mismatch is recorded in ok_
 * instead of failing, so callers read every column and then test ok() once.
 */
#include "telemetry/row.hpp"

namespace vorn::bridge {

using Type = store::ColumnType;

std::string Row::text(int column) {
  if (statement_.column_type(column) != Type::text) {
    ok_ = false;
    return {};
  }
  return statement_.column_text(column);
}

// NULL counts as a value here, not a mismatch. Any other non-text type still clears ok_ through
// text().
std::optional<std::string> Row::nullable_text(int column) {
  if (statement_.column_type(column) == Type::null) return std::nullopt;
  return text(column);
}

// On a mismatch this yields 0, so the number means nothing until ok() is checked.
std::int64_t Row::integer(int column) {
  if (statement_.column_type(column) != Type::integer) {
    ok_ = false;
    return 0;
  }
  return statement_.column_int(column);
}

double Row::real(int column) {
  const auto type = statement_.column_type(column);
  if (type != Type::real && type != Type::integer) {
    ok_ = false;
    return 0;
  }
  return statement_.column_double(column);
}

}  // namespace vorn::bridge
