// The PostgreSQL store's text handling that needs no server: parameters renumbered for
// PostgreSQL, and URIs shown without their secrets.
#include <gtest/gtest.h>

#include "telemetry/db.hpp"
#include "telemetry/postgres.hpp"

namespace vorn::bridge {
namespace {

TEST(PostgresText, ParametersAreRenumberedOutsideQuotes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"SELECT ?1, ?12 FROM t WHERE a = ?2", "SELECT $1, $12 FROM t WHERE a = $2"},
      {"SELECT '?1', \"?2\" FROM t", "SELECT '?1', \"?2\" FROM t"},
      {"SELECT 'it''s', ?3", "SELECT 'it''s', $3"},
      {"SELECT COALESCE(country,'?'),?1", "SELECT COALESCE(country,'?'),$1"},
      {"SELECT a ? b", "SELECT a ? b"},
  };
  for (const auto& [sqlite, postgres] : cases) EXPECT_EQ(pg::numbered_parameters(sqlite), postgres) << sqlite;
}

TEST(PostgresText, UrisAreShownWithoutPasswords) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"postgresql://vorn:s3cret@db.example:5433/hub?sslmode=require", "postgresql://vorn@db.example:5433/hub"},
      {"postgres://db.example/hub?user=ana&password=s3cret", "postgresql://ana@db.example/hub"},
      {"postgresql://%2Fvar%2Frun%2Fpostgresql/hub", "postgresql:///var/run/postgresql/hub"},
      {"postgresql://[::1", "postgresql://(unreadable URI)"},
  };
  for (const auto& [uri, shown] : cases) {
    EXPECT_EQ(pg::redacted_uri(uri), shown) << uri;
    EXPECT_EQ(telemetry_db_banner(uri), "Telemetry PostgreSQL: " + shown);
  }
  EXPECT_EQ(telemetry_db_banner("vorn_telemetry.db"), "Telemetry SQLite: vorn_telemetry.db");
  EXPECT_FALSE(pg::uri_problem("postgresql://vorn@localhost/hub?connect_timeout=3"));
  EXPECT_EQ(pg::uri_problem("postgresql://localhost/hub?colour=blue").value_or(""),
            "invalid URI query parameter: \"colour\"");
}

TEST(PostgresText, StoreIsChosenByScheme) {
  for (const auto* uri : {"postgresql://h/db", "postgres://h/db"}) EXPECT_TRUE(is_postgres_uri(uri)) << uri;
  for (const auto* file : {"vorn_telemetry.db", "file:vorn.db?mode=rwc", "Postgresql://h/db", "./postgres://x"}) {
    EXPECT_FALSE(is_postgres_uri(file)) << file;
  }
}

}  // namespace
}  // namespace vorn::bridge
