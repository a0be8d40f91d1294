/*
 * Tests how the SQLite telemetry store opens a file. On a new file, try_open_sqlite_db must create
 * four tables with columns in a fixed order, three indexes and WAL journaling. On a file with an
 * older feedback table it must append the archived column and keep the rows, and opening it again
 * must change nothing. An unreadable or unopenable path must give an error text naming the path.
 * with_connection runs a callback on the store's connection and returns the callback's result,
 * which column_names uses.
 */
#include "telemetry/sqlite_store.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

namespace fs = std::filesystem;

class TelemetryDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name in the directory name keep parallel runs and separate tests
    // on separate database files.
    dir_ = fs::temp_directory_path() / ("vorn-db-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Every test uses this one file name inside its own directory, so TearDown removes all of it.
  std::string path() const { return (dir_ / "vorn_telemetry.db").string(); }

  // Returns the column names in cid order, which is declaration order. Columns added later with
  // ALTER TABLE come last.
  static std::vector<std::string> column_names(SqliteTelemetryDb& db, const std::string& table) {
    return db.with_connection([&](sqlite::Connection& connection) {
      std::vector<std::string> names;
      auto statement = connection.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
      statement->bind(1, std::string_view(table));
      while (*statement->step()) names.push_back(statement->column_text(0));
      return names;
    });
  }
  fs::path dir_;
};

TEST_F(TelemetryDbTest, FreshFileGetsTheWholeSchema) {
  auto db = try_open_sqlite_db(path());
  ASSERT_TRUE(db.has_value()) << db.error();
  using Names = std::vector<std::string>;
  // The full order is compared, so a schema change must update this list in the same position.
  EXPECT_EQ(column_names(**db, "machines"),
            (Names{"id", "uuid", "gpus", "cpu", "ram_gb", "screens", "os", "browser", "platform",
                   "editor_version", "country", "region", "city", "ip", "first_seen", "last_seen",
                   "username", "user_profile", "hostname", "ram_mb", "external_ip", "lat", "lon"}));
  EXPECT_EQ(column_names(**db, "usage"),
            (Names{"id", "uuid", "date", "session_duration_s", "build_count", "entity_types",
                   "backend", "errors", "platform", "received_at", "build_attempts",
                   "build_failures"}));
  EXPECT_EQ(column_names(**db, "feedback"),
            (Names{"id", "uuid", "category", "description", "email", "editor_version", "platform",
                   "country", "ip", "created_at", "archived"}));
  EXPECT_EQ(column_names(**db, "feedback_replies"),
            (Names{"id", "feedback_id", "author", "message", "created_at"}));

  (*db)->with_connection([](sqlite::Connection& connection) {
    std::set<std::string> indexes;
    auto statement = connection.prepare("SELECT name FROM sqlite_master WHERE type = 'index'");
    while (*statement->step()) indexes.insert(statement->column_text(0));
    EXPECT_TRUE(indexes.contains("idx_machines_uuid"));
    EXPECT_TRUE(indexes.contains("idx_usage_uuid_date"));
    EXPECT_TRUE(indexes.contains("idx_replies_feedback"));

    auto mode = connection.prepare("PRAGMA journal_mode");
    ASSERT_TRUE(*mode->step());
    EXPECT_EQ(mode->column_text(0), "wal");

    // archived defaults to 0; a reply may name a ticket that does not exist.
    ASSERT_TRUE(connection.execute_batch(
        "INSERT INTO feedback (category, description, created_at) VALUES ('bug', 'x', 't');"
        "INSERT INTO feedback_replies (feedback_id, author, message, created_at) "
        "VALUES (999, 'admin', 'hi', 't');"));
    auto archived = connection.prepare("SELECT archived FROM feedback");
    ASSERT_TRUE(*archived->step());
    // The feedback row was inserted without archived, so this reads the column's default.
    EXPECT_EQ(archived->column_int(0), 0);
  });
}

TEST_F(TelemetryDbTest, OlderFileIsUpgradedAndReopeningChangesNothing) {
  {
    // Builds the older layout by hand: feedback without archived, holding one row. The connection
    // closes when the scope ends, before the store opens the file.
    auto old = sqlite::Connection::open(path());
    ASSERT_TRUE(old.has_value());
    ASSERT_TRUE(old->execute_batch(
        "CREATE TABLE feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT, category TEXT "
        "NOT NULL, description TEXT NOT NULL, email TEXT, editor_version TEXT, platform TEXT, "
        "country TEXT, ip TEXT, created_at TEXT NOT NULL);"
        "INSERT INTO feedback (category, description, created_at) VALUES ('bug', 'kept', 't');"));
  }
  // The first round upgrades the file. The second must find it current and leave the row and the
  // column as they are.
  for (int round = 0; round < 2; ++round) {
    auto db = try_open_sqlite_db(path());
    ASSERT_TRUE(db.has_value()) << db.error();
    // archived is last because SQLite appends added columns to the end.
    EXPECT_EQ(column_names(**db, "feedback").back(), "archived");
    (*db)->with_connection([](sqlite::Connection& connection) {
      auto rows = connection.prepare("SELECT description, archived FROM feedback");
      ASSERT_TRUE(*rows->step());
      EXPECT_EQ(rows->column_text(0), "kept");
      // The existing row gets the column default 0, and the following check shows no row was
      // added.
      EXPECT_EQ(rows->column_int(1), 0);
      EXPECT_FALSE(*rows->step());
    });
  }
}

TEST_F(TelemetryDbTest, UnusableFilesGiveTheFatalMessages) {
  // A file of plain bytes, not empty, makes SQLite report that it is not a database.
  std::ofstream(path()) << std::string(4096, 'x');  // not a database
  auto garbage = try_open_sqlite_db(path());
  ASSERT_FALSE(garbage.has_value());
  // The error text is "SQLite telemetry ", then the path, ": " and SQLite's own message.
  EXPECT_EQ(garbage.error(), "SQLite telemetry " + path() + ": file is not a database");

  // The parent directory does not exist, so SQLite cannot create the file.
  const auto missing_dir = (dir_ / "missing" / "db").string();
  auto unopenable = try_open_sqlite_db(missing_dir);
  ASSERT_FALSE(unopenable.has_value());
  EXPECT_EQ(unopenable.error(), "SQLite telemetry " + missing_dir + ": unable to open database file");
}

}  // namespace
}  // namespace vorn::bridge
