// Query helpers for the pages: a page shows what it can read; a count that fails reads as 0
// and a list that fails stops where it failed.
#pragma once

#include <cstdint>
#include <string_view>

#include "telemetry/sqlite.hpp"

namespace vorn::bridge {

std::int64_t count_or_zero(sqlite::Connection& connection, std::string_view sql);
std::int64_t count_or_zero(sqlite::Connection& connection, std::string_view sql, std::string_view parameter);

// Calls `bind(statement)` once, then `each(statement)` for every row.
template <class Bind, class Each>
void each_row(sqlite::Connection& connection, std::string_view sql, Bind&& bind, Each&& each) {
  auto statement = connection.prepare(sql);
  if (!statement) return;
  bind(*statement);
  for (;;) {
    const auto more = statement->step();
    if (!more || !*more) return;
    each(*statement);
  }
}

template <class Each>
void each_row(sqlite::Connection& connection, std::string_view sql, Each&& each) {
  each_row(connection, sql, [](sqlite::Statement&) {}, std::forward<Each>(each));
}

}  // namespace vorn::bridge
