// The telemetry service's stateful pieces: report parsing, the geo-IP and tile caches,
// the administrator access rule, batched writes and the mail command runner.
#include <csignal>
#include <map>

#include <gtest/gtest.h>

#include "process/run_with_input.hpp"
#include "telemetry/admin_access.hpp"
#include "telemetry/sqlite_store.hpp"
#include "telemetry/geoip.hpp"
#include "telemetry/payloads.hpp"
#include "telemetry/tiles.hpp"
#include "telemetry/write_queue.hpp"

namespace vorn::bridge {
namespace {

TEST(TelemetryPayloads, ObjectAndArrayForms) {
  // 18446744073709551615 is 2^64−1, which does not fit the signed 64-bit integers SQLite stores,
  // so the whole report is refused.
  const auto usage = parse_usage_payload(
      R"({"uuid":"m","session_duration_s":18446744073709551615,"ignored":1})");
  EXPECT_FALSE(usage) << "beyond what SQLite stores";
  const auto object = parse_usage_payload(
      R"({"uuid":"m","date":null,"build_count":4294967295,"entity_types":{"b":[1,2.5,null],"a":true},"errors":null})");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->uuid, "m");
  EXPECT_EQ(object->date, std::nullopt);
  EXPECT_EQ(object->build_count, 4294967295);
  // entity_types is kept as compact JSON text with keys in sorted order: "b" then "a" comes back
  // as "a" then "b", and 2.5 and null are kept.
  EXPECT_EQ(object->entity_types, R"({"a":true,"b":[1,2.5,null]})");
  EXPECT_EQ(object->errors, std::nullopt);

  const auto array = parse_machine_payload(
      R"(["m",["a","b\"c"],"cpu",8,"big",null,null,null,null,null,null,null,9223372036854775807,"1.2.3.4"])");
  ASSERT_TRUE(array);
  EXPECT_EQ(array->gpus, R"(["a","b\"c"])");
  EXPECT_EQ(array->ram_gb, 8);
  EXPECT_EQ(array->screens, "\"big\"");
  // 9223372036854775807 is INT64_MAX, the largest value the signed column holds, so it is taken
  // where 2^64−1 was not.
  EXPECT_EQ(array->ram_mb, INT64_MAX);
  EXPECT_EQ(array->external_ip, "1.2.3.4");

  // In the feedback array, position 0 is uuid (null here), 1 is category, 2 is description and 5
  // is platform.
  const auto feedback = parse_feedback_payload(R"([null,"bug","d",null,null,"web"])");
  ASSERT_TRUE(feedback);
  EXPECT_EQ(feedback->uuid, std::nullopt);
  EXPECT_EQ(feedback->platform, "web");
  // A reply with only a message is accepted and author comes back as nullopt.
  const auto reply = parse_reply_payload(R"({"message":"m"})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->author, std::nullopt);

  // Each body is refused: an empty or short array, a bare string, text after the object, a
  // negative count, an integer written with an exponent, and a non-string backend.
  for (const auto* body : {R"([])", R"(["m",null])", R"("m")", R"({"uuid":"m"} x)", R"({"uuid":"m","build_count":-1})",
                           R"({"uuid":"m","session_duration_s":1e3})", R"({"uuid":"m","backend":1})"}) {
    EXPECT_FALSE(parse_usage_payload(body)) << body;
  }
  // A required text field given as null refuses the report instead of being read as absent.
  EXPECT_FALSE(parse_feedback_payload(R"({"category":"bug","description":null})"));
  EXPECT_FALSE(parse_reply_payload(R"({"message":"m","author":1})"));
}

TEST(TelemetryPayloads, TextFieldsHaveCaps) {
  // Makes a JSON string of exactly the given number of bytes between its quotes.
  const auto text = [](std::size_t bytes) { return "\"" + std::string(bytes, 'x') + "\""; };
  struct Case {
    std::string field;
    std::size_t cap;
  };
  // One field of each cap; a field at its cap is taken, one byte more is refused by name.
  const Case feedback[] = {{"uuid", 128}, {"category", 64}, {"description", 65536}, {"email", 320}, {"platform", 256}};
  for (const auto& c : feedback) {
    // Starts from the required category and description and overrides one field. std::map writes
    // members in name order, and the first member has no comma because json is just "{" at that
    // point.
    const auto body = [&](std::size_t bytes) {
      std::map<std::string, std::string> members{{"category", "\"bug\""}, {"description", "\"d\""}};
      members[c.field] = text(bytes);
      std::string json = "{";
      for (const auto& [name, value] : members) json += (json.size() > 1 ? ",\"" : "\"") + name + "\":" + value;
      return json + "}";
    };
    // A value of exactly the cap is taken, while cap+1 bytes is refused with kind too_long, the
    // field's name and the cap.
    EXPECT_TRUE(parse_feedback_payload(body(c.cap))) << c.field;
    const auto refused = parse_feedback_payload(body(c.cap + 1));
    ASSERT_FALSE(refused) << c.field;
    EXPECT_EQ(refused.error().kind, PayloadRefusal::Kind::too_long);
    EXPECT_EQ(refused.error().field, c.field);
    EXPECT_EQ(refused.error().cap, c.cap);
  }
  // Values of any JSON kind and lists are measured as their compact text.
  const auto entity_types = R"({"uuid":"m","entity_types":{"a":")" + std::string(16384 - 8, 'x') + "\"}}";
  EXPECT_TRUE(parse_usage_payload(entity_types));
  const auto too_many = R"({"uuid":"m","entity_types":{"a":")" + std::string(16384 - 7, 'x') + "\"}}";
  EXPECT_EQ(parse_usage_payload(too_many).error().field, "entity_types");
  // One 4096-byte entry plus its quotes and brackets measures 4100 bytes as list text, which is
  // over the gpus cap.
  const auto gpus = R"({"uuid":"m","gpus":[)" + text(4096) + "]}";
  EXPECT_EQ(parse_machine_payload(gpus).error().field, "gpus");
  // Position 13 of the machine array is external_ip, and a 65-character value there is refused by
  // that name, as in the object form.
  EXPECT_EQ(parse_machine_payload(R"(["m",null,null,null,null,null,null,null,null,null,null,null,null,)" + text(65) + "]")
                .error()
                .field,
            "external_ip");
  EXPECT_EQ(parse_reply_payload(R"({"message":"m","author":)" + text(129) + "}").error().field, "author");
  // Shape errors stay "invalid".
  EXPECT_EQ(parse_reply_payload(R"({"message":1})").error().kind, PayloadRefusal::Kind::invalid);
}

TEST(TelemetryGeo, AnswersAndUrls) {
  // Wrong-typed fields are dropped, not refused: city as a number gives "", integer lat 48 gives
  // 48.0, and lon as a string gives nullopt.
  const auto info = parse_geoip_answer(
      R"({"status":"success","country":"France","regionName":"IDF","city":7,"lat":48,"lon":"2.3"})");
  EXPECT_EQ(info.country, "France");
  EXPECT_EQ(info.region, "IDF");
  EXPECT_EQ(info.city, "");
  EXPECT_EQ(info.lat, 48.0);
  EXPECT_EQ(info.lon, std::nullopt);
  // A status other than "success", or a body that is not JSON, gives an empty answer.
  EXPECT_TRUE(parse_geoip_answer(R"({"status":"fail","country":"France"})").empty());
  EXPECT_TRUE(parse_geoip_answer("<html>").empty());
  // A trailing slash on the base is not doubled. Colons in the address stay as they are, while
  // space and slash are percent-encoded as %20 and %2F.
  EXPECT_EQ(geoip_url("http://geo.example/", "2001:db8::1"),
            "http://geo.example/json/2001:db8::1?fields=status,country,regionName,city,lat,lon");
  EXPECT_EQ(geoip_url("http://geo.example", "a b/c"),
            "http://geo.example/json/a%20b%2Fc?fields=status,country,regionName,city,lat,lon");
}

TEST(TelemetryGeo, CacheExpiryAndTwoStageEviction) {
  using Clock = GeoCache::Clock;
  // Times are passed in, so expiry is tested without waiting.
  const auto now = Clock::now();
  GeoCache cache;
  cache.store("a", GeoInfo{"France", "", "", {}, {}}, now + std::chrono::seconds(10), now);
  EXPECT_EQ(cache.find("a", now)->country, "France");
  // An entry is already gone at its exact expiry time.
  EXPECT_FALSE(cache.find("a", now + std::chrono::seconds(10)));
  EXPECT_FALSE(cache.find("b", now));

  // Full of live entries: half of them make room.
  GeoCache full;
  for (std::size_t i = 0; i < geo_cache_limit; ++i) {
    // All entries stay live for an hour, so nothing can be dropped as expired.
    full.store(std::to_string(i), GeoInfo{}, now + std::chrono::hours(1), now);
  }
  EXPECT_EQ(full.size(), geo_cache_limit);
  full.store("new", GeoInfo{}, now + std::chrono::hours(1), now);
  // With no expired entries, storing one more drops half the entries. That leaves
  // geo_cache_limit/2 plus the new one.
  EXPECT_EQ(full.size(), geo_cache_limit / 2 + 1);
  EXPECT_TRUE(full.find("new", now));

  // Expired entries go first, and alone when that is enough.
  GeoCache stale;
  for (std::size_t i = 0; i < geo_cache_limit; ++i) {
    // The first ten entries expire at now, and the rest an hour later.
    stale.store(std::to_string(i), GeoInfo{}, now + (i < 10 ? std::chrono::seconds(0) : std::chrono::hours(1)), now);
  }
  // Storing at now+1s finds the ten expired entries and drops them. That alone makes room, so no
  // live entry goes and the size is limit−10+1.
  stale.store("new", GeoInfo{}, now + std::chrono::hours(1), now + std::chrono::seconds(1));
  EXPECT_EQ(stale.size(), geo_cache_limit - 10 + 1);
}

TEST(TelemetryTiles, CacheHalvesAtTheLimit) {
  TileCache cache;
  // The tile cache has no expiry. Storing one past tile_cache_limit halves it and keeps the new
  // tile.
  for (std::size_t i = 0; i < tile_cache_limit; ++i) cache.store(std::to_string(i), "png");
  EXPECT_EQ(cache.size(), tile_cache_limit);
  cache.store("new", "fresh");
  EXPECT_EQ(cache.size(), tile_cache_limit / 2 + 1);
  EXPECT_EQ(cache.find("new"), "fresh");
}

TEST(TelemetryAdmin, AccessRule) {
  // The request head has no trailing CRLF, so each case appends its header after "\r\n".
  const std::string plain = "GET /telemetry/admin HTTP/1.1\r\nHost: x";
  struct Case {
    std::string peer, head, token;
    AdminAccess expected;
  };
  const std::vector<Case> cases = {
      {"127.0.0.1", plain, "", AdminAccess::granted},
      {"::1", plain, "t0k", AdminAccess::granted},
      {"127.0.0.1", plain + "\r\nX-Forwarded-For: 203.0.113.9", "", AdminAccess::forbidden},
      {"127.0.0.1", plain + "\r\nx-forwarded-for : 203.0.113.9", "t0k", AdminAccess::unauthorized},
      {"127.0.0.1", plain + "\r\nForwarded: for=203.0.113.9", "t0k", AdminAccess::unauthorized},
      {"127.0.0.1", plain + "\r\nX-Real-IP: 203.0.113.9", "t0k", AdminAccess::unauthorized},
      {"203.0.113.9", plain, "", AdminAccess::forbidden},
      {"::ffff:127.0.0.1", plain, "t0k", AdminAccess::unauthorized},
      {"203.0.113.9", plain + "\r\nAuthorization: Bearer t0k", "t0k", AdminAccess::granted},
      {"203.0.113.9", plain + "\r\nauthorization: bearer t0k", "t0k", AdminAccess::granted},
      {"203.0.113.9", plain + "\r\nAuthorization: Bearer t0kx", "t0k", AdminAccess::unauthorized},
      {"203.0.113.9", plain + "\r\nAuthorization: Bearer t0", "t0k", AdminAccess::unauthorized},
      {"203.0.113.9", plain + "\r\nAuthorization: Bearer ", "t0k", AdminAccess::unauthorized},
      // "anyone:t0k", ":t0k", "t0k" (no colon), "a:b:t0k"
      {"203.0.113.9", plain + "\r\nAuthorization: Basic YW55b25lOnQwaw==", "t0k", AdminAccess::granted},
      {"203.0.113.9", plain + "\r\nAuthorization: Basic OnQwaw==", "t0k", AdminAccess::granted},
      {"203.0.113.9", plain + "\r\nAuthorization: Basic dDBr", "t0k", AdminAccess::unauthorized},
      {"203.0.113.9", plain + "\r\nAuthorization: Basic YTpiOnQwaw==", "t0k", AdminAccess::unauthorized},
      {"203.0.113.9", plain + "\r\nAuthorization: Basic !!!", "t0k", AdminAccess::unauthorized},
      {"203.0.113.9", plain + "\r\nAuthorization: Bearer t0k", "", AdminAccess::forbidden},
  };
  // A remote caller with no token set is forbidden, and with a wrong credential it is
  // unauthorized. Scheme names match case-insensitively. For Basic, the part after the first colon
  // must equal the token exactly, and a body that is not valid base64 is unauthorized.
  for (const auto& c : cases) {
    EXPECT_EQ(admin_access(c.peer, c.head, c.token), c.expected) << c.peer << " | " << c.head << " | " << c.token;
  }
  EXPECT_TRUE(constant_time_equal("abc", "abc"));
  EXPECT_FALSE(constant_time_equal("abc", "abd"));
  // Unequal lengths give false in either order, and two empty strings compare equal.
  EXPECT_FALSE(constant_time_equal("ab", "abc"));
  EXPECT_FALSE(constant_time_equal("abcd", "abc"));
  EXPECT_TRUE(constant_time_equal("", ""));
}

// Each test gets a fresh in-memory store. write passes the jobs to write_batch in one session and
// turns each outcome into "ok" or its error text.
class BatchedWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = try_open_sqlite_db(":memory:");
    ASSERT_TRUE(opened);
    db_ = *opened;
  }
  // Each job's outcome: "ok" or the error text.
  std::vector<std::string> write(std::vector<WriteJob>& jobs) {
    // write_batch takes pointers, so the jobs stay owned by the caller's vector.
    std::vector<WriteJob*> pointers;
    for (auto& job : jobs) pointers.push_back(&job);
    const auto outcomes = db_->with_connection([&](sqlite::Connection& c) {
      SqliteSession session(c);
      return write_batch(session, pointers);
    });
    std::vector<std::string> texts;
    for (const auto& outcome : outcomes) texts.push_back(outcome ? "ok" : outcome.error());
    return texts;
  }
  std::int64_t count() {
    return db_->with_connection([](sqlite::Connection& c) {
      auto statement = c.prepare("SELECT COUNT(*) FROM feedback_replies");
      (void)statement->step();
      return statement->column_int(0);
    });
  }
  std::shared_ptr<SqliteTelemetryDb> db_;
};

// feedback_id 1 has no feedback row here, which the schema allows, as the other test shows. The
// message is copied into the closure so the job outlives the argument.
WriteJob insert_reply(std::string message) {
  return [message](store::Connection& c) {
    auto statement = c.prepare_cached(
        "INSERT INTO feedback_replies (feedback_id, author, message, created_at) VALUES (1,'a',?1,'t')");
    statement->bind(1, message);
    return outcome_of(statement->run());
  };
}

TEST_F(BatchedWrites, FailedJobsFailAloneUnlessTheTransactionIsLost) {
  std::vector<WriteJob> jobs;
  jobs.push_back(insert_reply("one"));
  // This job fails on its own. The other two commit, so two rows exist afterwards.
  jobs.push_back([](store::Connection& c) { return outcome_of(c.execute("INSERT INTO nowhere VALUES (1)")); });
  jobs.push_back(insert_reply("two"));
  // SQLite's own text says why.
  EXPECT_EQ(write(jobs), (std::vector<std::string>{"ok", "no such table: nowhere", "ok"}));
  EXPECT_EQ(count(), 2);

  // A job that ends the transaction takes the jobs before it down; later ones are kept.
  std::vector<WriteJob> lost;
  lost.push_back(insert_reply("three"));
  // ROLLBACK ends the batch's transaction. "three" is lost and the ROLLBACK job reports the same
  // text. "four" runs afterwards and is kept, so the count goes from 2 to 3.
  lost.push_back([](store::Connection& c) { return outcome_of(c.execute("ROLLBACK")); });
  lost.push_back(insert_reply("four"));
  EXPECT_EQ(write(lost),
            (std::vector<std::string>{"rolled back: transaction ended", "rolled back: transaction ended", "ok"}));
  EXPECT_EQ(count(), 3);
  // No transaction is left open after the batch, even though a job ended one mid-way.
  EXPECT_FALSE(db_->with_connection([](sqlite::Connection& c) { return c.in_transaction(); }));
}

// A statement run for every report is prepared once; each use starts without the values
// of the one before.
TEST(SqliteStatements, CachedStatementsAreReusedClean) {
  auto connection = sqlite::Connection::open(":memory:");
  ASSERT_TRUE(connection);
  ASSERT_TRUE(connection->execute_batch("CREATE TABLE t (a, b)"));
  const std::string_view insert = "INSERT INTO t VALUES (?1, ?2)";
  // Keeps the first statement's handle only to compare addresses below.
  const sqlite3_stmt* first = nullptr;
  {
    auto statement = connection->prepare_cached(insert);
    ASSERT_TRUE(statement);
    statement->bind(1, std::int64_t{1}).bind(2, std::string_view("x"));
    ASSERT_TRUE(statement->run());
    first = statement->handle();
  }
  {
    auto statement = connection->prepare_cached(insert);
    ASSERT_TRUE(statement);
    // The same sqlite3_stmt comes back, so the statement was prepared once.
    EXPECT_EQ(statement->handle(), first);
    statement->bind(1, std::int64_t{2});  // ?2 left unbound: NULL, not the "x" of before
    ASSERT_TRUE(statement->run());
  }
  // "b IS NULL" gives 1 for a NULL b and 0 otherwise.
  auto rows = connection->prepare("SELECT a, b IS NULL FROM t ORDER BY a");
  ASSERT_TRUE(rows);
  std::vector<std::pair<std::int64_t, std::int64_t>> seen;
  while (rows->step().value_or(false)) seen.emplace_back(rows->column_int(0), rows->column_int(1));
  // Row 1 kept "x" (0), and row 2 got NULL (1), so the cached statement's old binding was cleared.
  EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 0}, {2, 1}}));
  const auto broken = connection->prepare_cached("INSERT INTO nowhere VALUES (1)");
  ASSERT_FALSE(broken);
  // A failed prepare_cached gives an error carrying SQLite's own message.
  EXPECT_EQ(broken.error().message, "no such table: nowhere");
}

TEST(RunWithInput, FeedsInputCollectsErrorsAndStopsAtTheTimeLimit) {
  // With SIGPIPE ignored, writing to a closed pipe fails with an error instead of ending the
  // process, which the last case relies on.
  std::signal(SIGPIPE, SIG_IGN);  // as the bridge does at start
  SpawnOptions options;
  // wc reads all of stdin. Standard output is discarded, the stderr text is collected, and exit
  // code 4 is reported.
  options.argv = {"sh", "-c", "wc -c; echo oops >&2; exit 4"};
  options.stdin_setup = StreamSetup::pipe();
  options.stdout_setup = StreamSetup::null();
  options.stderr_setup = StreamSetup::pipe();
  // More than a pipe holds, so the writer has to wait for the reader.
  const std::string input(1 << 20, 'x');
  // 1 MiB of input with a 20-second limit that is not reached.
  auto run = run_with_input(options, input, std::chrono::seconds(20));
  ASSERT_TRUE(run) << run.error();
  EXPECT_EQ(run->status.code, 4);
  EXPECT_EQ(run->err, "oops\n");
  EXPECT_FALSE(run->timed_out);

  options.argv = {"sleep", "30"};
  // sleep outlasts the 200 ms limit, so the child is killed with signal 9, SIGKILL.
  run = run_with_input(options, "", std::chrono::milliseconds(200));
  ASSERT_TRUE(run);
  EXPECT_TRUE(run->timed_out);
  EXPECT_EQ(run->status.signal, 9);

  options.argv = {"/nonexistent/docker"};
  run = run_with_input(options, "x", std::chrono::seconds(5));
  ASSERT_FALSE(run);
  // A missing program fails the run itself. The error is the system's message followed by "(os
  // error N)".
  EXPECT_EQ(run.error(), "No such file or directory (os error 2)");

  // A command that exits without reading: the write fails with the system's text.
  options.argv = {"true"};
  // true exits without reading the 1 MiB, so writing to its closed pipe fails with error 32.
  run = run_with_input(options, input, std::chrono::seconds(20));
  ASSERT_FALSE(run);
  EXPECT_EQ(run.error(), "Broken pipe (os error 32)");
}

}  // namespace
}  // namespace vorn::bridge
