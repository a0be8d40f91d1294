// Query helpers for the pages: a page shows what it can read; a count that fails reads as 0
// and a list that fails stops where it failed.
#pragma once

#include <cstdint>
#include <string_view>

#include "telemetry/store.hpp"

namespace vorn::bridge {

std::int64_t count_or_zero(store::Connection& connection, const store::Sql& sql);
std::int64_t count_or_zero(store::Connection& connection, const store::Sql& sql, std::string_view parameter);

// Calls `bind(statement)` once, then `each(statement)` for every row.
template <class Bind, class Each>
void each_row(store::Connection& connection, const store::Sql& sql, Bind&& bind, Each&& each) {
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
void each_row(store::Connection& connection, const store::Sql& sql, Each&& each) {
  each_row(connection, sql, [](store::Statement&) {}, std::forward<Each>(each));
}

}  // namespace vorn::bridge
