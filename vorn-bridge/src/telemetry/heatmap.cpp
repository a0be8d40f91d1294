/*
 * Builds the heatmap JSON: machines with both coordinates are grouped by latitude and longitude
 * rounded to one decimal, counted per cell, and each cell takes the greatest city, region and
 * country text of its group, each column chosen separately. Every query has a SQLite and a
 * PostgreSQL form, and the windowed one binds a cutoff timestamp as ?1. heatmap_window reads the
 * window name from the request path; heatmap_json maps it to seconds, picks the query and turns
 * each row into a point object.
 */
#include "telemetry/heatmap.hpp"

#include <optional>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include "http/json_body.hpp"
#include "telemetry/row.hpp"

namespace vorn::bridge {
namespace {

// PostgreSQL rounds numerics, not doubles (both round half away from zero on the decimal
// digits), and returns groups in no order unless told SQLite's: by the rounded coordinates.
// Numerics have no negative zero: a small negative coordinate rounds to -0.0 as in SQLite.
constexpr store::Sql windowed_query{
    "SELECT ROUND(lat,1), ROUND(lon,1), COUNT(*),\n"
    "MAX(city), MAX(region), MAX(country)\n"
    "FROM machines\n"
    "WHERE lat IS NOT NULL AND lon IS NOT NULL AND last_seen >= ?1\n"
    "GROUP BY ROUND(lat,1), ROUND(lon,1)",
    "SELECT CASE WHEN lat < 0 THEN -ROUND((-lat)::numeric,1)::float8 ELSE ROUND(lat::numeric,1)::float8 END,\n"
    "CASE WHEN lon < 0 THEN -ROUND((-lon)::numeric,1)::float8 ELSE ROUND(lon::numeric,1)::float8 END, COUNT(*),\n"
    "MAX(city), MAX(region), MAX(country)\n"
    "FROM machines\n"
    "WHERE lat IS NOT NULL AND lon IS NOT NULL AND last_seen >= ?1\n"
    "GROUP BY 1, 2 ORDER BY 1, 2"};
// The same grouping without the last_seen filter, used for any window name that window_seconds
// does not know.
constexpr store::Sql all_time_query{
    "SELECT ROUND(lat,1), ROUND(lon,1), COUNT(*),\n"
    "MAX(city), MAX(region), MAX(country)\n"
    "FROM machines\n"
    "WHERE lat IS NOT NULL AND lon IS NOT NULL\n"
    "GROUP BY ROUND(lat,1), ROUND(lon,1)",
    "SELECT CASE WHEN lat < 0 THEN -ROUND((-lat)::numeric,1)::float8 ELSE ROUND(lat::numeric,1)::float8 END,\n"
    "CASE WHEN lon < 0 THEN -ROUND((-lon)::numeric,1)::float8 ELSE ROUND(lon::numeric,1)::float8 END, COUNT(*),\n"
    "MAX(city), MAX(region), MAX(country)\n"
    "FROM machines\n"
    "WHERE lat IS NOT NULL AND lon IS NOT NULL\n"
    "GROUP BY 1, 2 ORDER BY 1, 2"};

// 30 days is 2,592,000 s (30 × 86,400); an unknown name, "all" included, gives no value.
std::optional<std::int64_t> window_seconds(std::string_view window) {
  if (window == "24h") return 86'400;
  if (window == "7d") return 604'800;
  if (window == "30d") return 2'592'000;
  return std::nullopt;
}

}  // namespace

std::string heatmap_window(std::string_view sub_path) {
  const auto question = sub_path.find('?');
  if (question == std::string_view::npos) return "all";
  auto query = sub_path.substr(question + 1);
  // Cuts at a second '?', so "p?window=7d?x" reads only "window=7d".
  query = query.substr(0, query.find('?'));
  while (true) {
    const auto amp = query.find('&');
    const auto piece = query.substr(0, amp);
    // The first matching piece wins: "?a=1&window=24h&window=7d" gives "24h". The value is not
    // decoded, and "window=" alone gives an empty name, which later means all time.
    if (piece.starts_with("window=")) return std::string(piece.substr(7));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return "all";
}

std::expected<std::string, HeatmapFailure> heatmap_json(store::Connection& connection, std::string_view window,
                                                        SystemTime now) {
  const auto seconds = window_seconds(window);
  auto statement = connection.prepare(seconds ? windowed_query : all_time_query);
  if (!statement) return std::unexpected(HeatmapFailure::prepare);
  // Bound only for the windowed query, the one with ?1; for "7d" the cutoff is now minus 604,800
  // s.
  if (seconds) statement->bind(1, format_timestamp(now - std::chrono::seconds(*seconds)));
  boost::json::array points;
  for (;;) {
    const auto more = statement->step();
    // A failed step ends the request with no answer, dropping the points gathered so far.
    if (!more) return std::unexpected(HeatmapFailure::query);
    if (!*more) break;
    Row row(*statement);
    const auto lat = row.real(0);
    const auto lon = row.real(1);
    const auto count = row.integer(2);
    const auto city = row.nullable_text(3).value_or("");
    const auto region = row.nullable_text(4).value_or("");
    const auto country = row.nullable_text(5).value_or("");
    // A row that Row reports as not ok is skipped; the remaining rows still make up the answer.
    if (!row.ok()) continue;
    boost::json::object point;
    // Keys are inserted alphabetically and boost::json::object keeps insertion order, so that is
    // the serialized order.
    point["city"] = city;
    point["count"] = count;
    point["country"] = country;
    point["lat"] = lat;
    point["lon"] = lon;
    point["region"] = region;
    points.push_back(std::move(point));
  }
  return json_body(points);
}

}  // namespace vorn::bridge
