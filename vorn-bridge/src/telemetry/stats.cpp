/*
 * Builds the compact stats JSON from one store connection: three totals, then lists of [name,
 * count] pairs for countries and platforms. Each list query has a SQLite text and a PostgreSQL
 * text; the PostgreSQL one spells out the tie order. A list that fails to prepare or step drops
 * the whole document.
 */
#include "telemetry/stats.hpp"

#include <vorn/motor/json_writer.hpp>

#include "telemetry/page_queries.hpp"
#include "telemetry/row.hpp"

namespace vorn::bridge {
namespace {

// SQLite lists groups of equal count by their key, highest first, with the NULL group last.
constexpr store::Sql top_countries_query{
    "SELECT COALESCE(country,'?'),COUNT(*) FROM machines GROUP BY country ORDER BY COUNT(*) DESC LIMIT 20",
    "SELECT COALESCE(country,'?'),COUNT(*) FROM machines GROUP BY country "
    "ORDER BY COUNT(*) DESC, country DESC NULLS LAST LIMIT 20"};
// No LIMIT here, so every platform is listed, while countries stop at 20.
constexpr store::Sql top_platforms_query{
    "SELECT COALESCE(platform,'?'),COUNT(*) FROM machines GROUP BY platform ORDER BY COUNT(*) DESC",
    "SELECT COALESCE(platform,'?'),COUNT(*) FROM machines GROUP BY platform "
    "ORDER BY COUNT(*) DESC, platform DESC NULLS LAST"};

// Returns false on a prepare or step failure and leaves the writer inside an open array; the
// caller then discards it.
bool write_pairs(store::Connection& connection, const store::Sql& sql, motor::json::Writer& writer) {
  auto statement = connection.prepare(sql);
  if (!statement) return false;
  writer.begin_array();
  for (;;) {
    const auto more = statement->step();
    if (!more) return false;
    if (!*more) break;
    Row row(*statement);
    const auto name = row.text(0);
    const auto count = row.integer(1);
    // A row that Row reports as not ok is skipped rather than failing the list.
    if (row.ok()) writer.begin_array().string(name).number(count).end_array();
  }
  writer.end_array();
  return true;
}

}  // namespace

std::optional<std::string> stats_json(store::Connection& connection) {
  motor::json::Writer writer;
  writer.begin_object()
      .key("total_machines").number(count_or_zero(connection, "SELECT COUNT(*) FROM machines"))
      .key("total_sessions").number(count_or_zero(connection, "SELECT COUNT(*) FROM usage"))
      .key("total_feedback").number(count_or_zero(connection, "SELECT COUNT(*) FROM feedback"))
      .key("top_countries");
  // Returning here discards the partly written writer.
  if (!write_pairs(connection, top_countries_query, writer)) {
    return std::nullopt;
  }
  writer.key("top_platforms");
  if (!write_pairs(connection, top_platforms_query, writer)) {
    return std::nullopt;
  }
  writer.end_object();
  return writer.take();
}

}  // namespace vorn::bridge
