/*
 * run steps until no row is left and ignores any rows; column_optional_text turns a NULL column
 * into nullopt.
 */
#include "telemetry/store.hpp"

namespace vorn::bridge::store {

std::expected<void, Error> Statement::run() {
  for (;;) {
    const auto row = step();
    if (!row) return std::unexpected(row.error());
    if (!*row) return {};
  }
}

std::optional<std::string> Statement::column_optional_text(int column) const {
  if (is_null(column)) return std::nullopt;
  return column_text(column);
}

}  // namespace vorn::bridge::store
