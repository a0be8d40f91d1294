// The telemetry service through the real binary: reports stored and read back from the
// database, geo-IP and tile servers faked on loopback, mail through a fake docker. The suite
// runs once per store: the SQLite file, and a PostgreSQL server of the tests' own.
#include <sys/mount.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "http_client.hpp"
#include "postgres_server.hpp"
#include "recording_server.hpp"
#include "store_access.hpp"
#include "telemetry/sqlite.hpp"
#include "telemetry/timestamps.hpp"
#include "tools_support.hpp"
#include "text_pattern.hpp"

namespace vorn::e2e {
namespace {

using testing::CannedAnswer;
using testing::http_exchange;
using testing::http_get;
using testing::http_request;
using testing::HttpReply;
using testing::RecordingServer;
namespace fs = std::filesystem;

// Reads the whole file as bytes. A missing file gives an empty string.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The geo-IP service: known documentation addresses are placed, everything else fails.
CannedAnswer geo_answer(const std::string& target, const std::string&) {
  // Only the path up to the '?' is matched, so the field list in the query does not affect the
  // answer.
  if (target.starts_with("/json/198.51.100.7?")) {
    return {200, "application/json",
            R"({"status":"success","country":"France","regionName":"Île-de-France","city":"Paris","lat":48.8566,"lon":2.3522})"};
  }
  if (target.starts_with("/json/198.51.100.8?")) {
    return {200, "application/json",
            R"({"status":"success","country":"France","regionName":"Île-de-France","city":"Paris","lat":48.8612,"lon":2.3698})"};
  }
  if (target.starts_with("/json/203.0.113.9?")) {
    return {200, "application/json",
            R"({"status":"success","country":"France","regionName":"Auvergne-Rhône-Alpes","city":"Lyon","lat":45.764,"lon":4.8357})"};
  }
  return {200, "application/json", R"({"status":"fail","message":"reserved range"})"};
}

// Each run writes args.<pid> and stdin.<pid> next to the script, so concurrent sends stay apart. A
// file named fail in the same directory makes it exit with status 3.
constexpr std::string_view fake_docker = R"sh(#!/bin/sh
# Records its arguments and standard input for the test; fails when asked to.
dir="$(dirname "$0")"
printf '%s\n' "$@" > "$dir/args.$$"
cat > "$dir/stdin.$$"
if [ -e "$dir/fail" ]; then echo "sendmail: cannot deliver" >&2; exit 3; fi
exit 0
)sh";

// One recorded invocation: the arguments, one per line, and the message read from standard input.
struct Mail {
  std::string args;
  std::string message;
};

// A bridge with its outside services faked, on the store the test names.
class TelemetryBridge : public ::testing::Test {
 protected:
  // The store kind is fixed at construction. The parameterised suite passes it in, and the
  // SQLite-only suite fixes it.
  explicit TelemetryBridge(StoreKind kind) : kind_(kind) {}

  void SetUp() override {
    // The PostgreSQL instance is skipped, not failed, when no shared server is available.
    if (kind_ == StoreKind::postgres && testing::shared_postgres() == nullptr) GTEST_SKIP() << testing::postgres_missing;
    start({});
  }

  // May be called again within a test. Each call starts a new bridge over a new empty store, with
  // the given variables, names to unset and arguments.
  void start(std::map<std::string, std::string> env, std::vector<std::string> unset = {},
             std::vector<std::string> args = {}) {
    // The previous bridge is destroyed before the next one starts, so two bridges never run at
    // once.
    bridge_.reset();
    fs::create_directories(tools_.path());
    const auto docker = tools_.path() / "docker";
    std::ofstream(docker) << fake_docker;
    // owner_all includes execute permission, so the bridge can run the script through PATH.
    fs::permissions(docker, fs::perms::owner_all);
    // emplace does not overwrite an existing key, so a PATH given by the test (such as
    // /nonexistent) wins over the tools directory.
    env.emplace("PATH", tools_.path().string() + ":" + std::getenv("PATH"));
    env.emplace("VORN_GEOIP_URL", geo_.base_url());
    env.emplace("VORN_TILE_URLS", dark_tiles_.base_url() + "," + osm_tiles_.base_url());
    // The notification settings and the admin token are unset unless the test gives them, so the
    // host's environment cannot change the run.
    for (const char* name : {"NOTIFY_TO", "NOTIFY_FROM", "NOTIFY_CONTAINER", "VORN_ADMIN_TOKEN"}) {
      if (!env.contains(name)) unset.emplace_back(name);
    }
    // Each start is a fresh, empty store.
    if (kind_ == StoreKind::postgres) {
      // Each start gets a newly created database on the shared server, passed with --telemetry-db.
      db_ = testing::shared_postgres()->create_database();
      args.insert(args.end(), {"--telemetry-db", db_});
    }
    bridge_ = std::make_unique<Bridge>(Bridge::Options{args, env, unset});
    // For SQLite, the store is the file in the bridge's working directory, which is known only
    // once the bridge exists.
    if (kind_ == StoreKind::sqlite) db_ = (bridge_->cwd() / "vorn_telemetry.db").string();
  }

  unsigned short port() const { return bridge_->http_port(); }
  // The SQLite file, or the PostgreSQL database's URI.
  const std::string& db() const { return db_; }
  // Both helpers throw on any database error, which fails the test.
  Rows sql(const std::string& text) const { return query_store(kind_, db_, text); }
  void execute(const std::string& text) const { execute_on_store(kind_, db_, text); }

  // extra holds raw header lines, each ending in CRLF.
  HttpReply post(std::string_view path, std::string_view body, std::string_view extra = "") {
    return http_request(port(), "POST", path, body, extra);
  }

  // Waits for the notification's log line, then returns what the fake docker recorded.
  std::vector<Mail> mails_after(std::string_view log_needle, LineLog& log) {
    // The mail is sent after the HTTP answer, so the log line is awaited first. Each args file is
    // then paired with the stdin file that has the same pid.
    EXPECT_TRUE(log.wait_for(log_needle, 10s)) << log_needle;
    std::vector<Mail> mails;
    for (const auto& entry : fs::directory_iterator(tools_.path())) {
      const auto name = entry.path().filename().string();
      if (!name.starts_with("args.")) continue;
      const auto pid = name.substr(5);
      mails.push_back({read_file(entry.path()), read_file(tools_.path() / ("stdin." + pid))});
    }
    return mails;
  }

  TempDir tools_;
  RecordingServer geo_{geo_answer};
  // The first tile source always fails with 500. Tiles therefore come from the second source,
  // which echoes the requested path in its body.
  RecordingServer dark_tiles_{[](const std::string&, const std::string&) { return CannedAnswer{500, "text/plain", "down"}; }};
  RecordingServer osm_tiles_{[](const std::string& target, const std::string&) {
    return CannedAnswer{200, "image/png", "PNG:" + target};
  }};
  std::unique_ptr<Bridge> bridge_;
  const StoreKind kind_;
  std::string db_;
};

class Telemetry : public TelemetryBridge, public ::testing::WithParamInterface<StoreKind> {
 protected:
  // GetParam is available in the constructor, so the store kind reaches the base before SetUp
  // starts the bridge.
  Telemetry() : TelemetryBridge(GetParam()) {}
};

// Names the instances SQLite and PostgreSQL in the test output.
std::string store_test_name(const ::testing::TestParamInfo<StoreKind>& param) { return store_name(param.param); }

INSTANTIATE_TEST_SUITE_P(Stores, Telemetry, ::testing::Values(StoreKind::sqlite, StoreKind::postgres),
                         store_test_name);

// What does not depend on the store, or depends on SQLite's own ways.
class TelemetryOnSqlite : public TelemetryBridge {
 protected:
  TelemetryOnSqlite() : TelemetryBridge(StoreKind::sqlite) {}
};

const std::string ok = "{\"status\":\"ok\"}";
const std::string invalid_json = "{\"error\":\"invalid json\"}";

TEST_P(Telemetry, RouteTableAndFixedAnswers) {
  struct Case {
    std::string method, path;
    int status;
    std::string body;
  };
  // Each case gives the method, path, expected status and exact body. A query string makes stats
  // unmatched, an empty machine UUID is a 400, and an unknown machine's ticket list is "[]".
  const std::vector<Case> cases = {
      {"GET", "/telemetry", 200, "ok"},
      {"GET", "/telemetry/", 200, "ok"},
      {"GET", "/telemetry/health", 200, "ok"},
      {"GET", "/telemetry/stats?x=1", 404, "{\"error\":\"not found\"}"},
      {"DELETE", "/telemetry/feedback", 404, "{\"error\":\"not found\"}"},
      {"GET", "/telemetry/usage", 404, "{\"error\":\"not found\"}"},
      {"POST", "/telemetry/admin", 404, "{\"error\":\"not found\"}"},
      {"GET", "/telemetry/machine/", 400, "UUID manquant"},
      {"GET", "/telemetry/my/nobody", 200, "[]"},
  };
  for (const auto& c : cases) {
    const auto reply = http_request(port(), c.method, c.path, "");
    EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path;
    EXPECT_EQ(reply.body, c.body) << c.method << " " << c.path;
  }
  const auto health = http_get(port(), "/telemetry/health");
  EXPECT_NE(health.head.find("Content-Type: text/plain\r\n"), std::string::npos);
  // The body matches only if the file written by the bridge holds exactly the UUID, with nothing
  // after it.
  const auto uuid = read_file(bridge_->cwd() / ".vorn_machine_uuid");
  EXPECT_EQ(http_get(port(), "/telemetry/uuid").body, "{\"uuid\":\"" + uuid + "\"}");
}

TEST_P(Telemetry, UsageReportsMergePerMachineAndDay) {
  ASSERT_EQ(post("/telemetry/usage",
                 R"({"uuid":"m1","date":"2025-03-01","session_duration_s":120,"build_count":2,"build_attempts":3,)"
                 R"("entity_types":{"Light":1,"Cube":3},"errors":[],"platform":"web","backend":"webgpu"})")
                .body,
            ok);
  // The first received_at is kept to show that the merge rewrites it.
  const auto first_received = sql("SELECT received_at FROM usage")[0][0];
  // The second report carries no build count and another platform.
  ASSERT_EQ(post("/telemetry/usage", R"({"uuid":"m1","date":"2025-03-01","session_duration_s":300,"platform":"linux"})")
                .body,
            ok);
  // The merged row shows the merge rules. The session duration takes the newer 300 over 120, while
  // the build counts 2 and 3, which the newer report omits, are kept. build_failures, never sent,
  // stays NULL, and the platform keeps its first value, web.
  const auto rows = sql(
      "SELECT uuid,date,session_duration_s,build_count,build_attempts,build_failures,entity_types,backend,errors,"
      "platform,received_at FROM usage");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][2], "300");
  EXPECT_EQ(rows[0][3], "2");
  EXPECT_EQ(rows[0][4], "3");
  EXPECT_EQ(rows[0][5], std::nullopt);
  // Entity types are stored with their keys in sorted order.
  EXPECT_EQ(rows[0][6], "{\"Cube\":3,\"Light\":1}");
  EXPECT_EQ(rows[0][7], "webgpu");
  EXPECT_EQ(rows[0][8], "[]");
  EXPECT_EQ(rows[0][9], "web");
  // The later received_at must sort after the first and be an RFC 3339 UTC time with 0, 3, 6 or 9
  // fractional digits.
  EXPECT_GT(*rows[0][10], *first_received);
  EXPECT_TRUE(test_support::full_match(*rows[0][10], R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00)"))
      << *rows[0][10];

  // Without a date the report is filed under today's UTC day; the array form is accepted.
  const auto day_before = bridge::format_day(std::chrono::system_clock::now());
  // Array members follow the column order uuid, date, session_duration_s, build_count,
  // build_attempts, build_failures, entity_types, backend, errors, platform. Here the date is
  // null.
  ASSERT_EQ(post("/telemetry/usage", R"(["m2",null,5,1,1,0,null,"gl",null,"desktop"])").body, ok);
  const auto day_after = bridge::format_day(std::chrono::system_clock::now());
  const auto today = sql("SELECT date, session_duration_s, backend FROM usage WHERE uuid='m2'");
  ASSERT_EQ(today.size(), 1u);
  EXPECT_TRUE(today[0][0] == day_before || today[0][0] == day_after) << *today[0][0];
  EXPECT_EQ(today[0][1], "5");
  EXPECT_EQ(today[0][2], "gl");
}

TEST_P(Telemetry, InvalidReportsAreRefusedAndNothingIsStored) {
  struct Case {
    std::string path, body;
  };
  // Refused cases: text that is not JSON, a missing or null uuid, a fractional or 2^32 count, a
  // duplicated key, a one-member array, a negative or 2^32 ram value, wrong element or field
  // types, and feedback whose description is missing or not a string.
  const std::vector<Case> cases = {
      {"/telemetry/usage", "not json"},
      {"/telemetry/usage", R"({"date":"2025-03-01"})"},
      {"/telemetry/usage", R"({"uuid":null})"},
      {"/telemetry/usage", R"({"uuid":"m","build_count":1.5})"},
      {"/telemetry/usage", R"({"uuid":"m","build_count":4294967296})"},
      {"/telemetry/usage", R"({"uuid":"m","uuid":"n"})"},
      {"/telemetry/usage", R"(["m"])"},
      {"/telemetry/machine", R"({"uuid":"m","ram_gb":-1})"},
      {"/telemetry/machine", R"({"uuid":"m","ram_gb":4294967296})"},
      {"/telemetry/machine", R"({"uuid":"m","gpus":[1]})"},
      {"/telemetry/machine", R"({"uuid":"m","cpu":5})"},
      {"/telemetry/feedback", R"({"uuid":"m","category":"bug"})"},
      {"/telemetry/feedback", R"({"category":"bug","description":7})"},
  };
  for (const auto& c : cases) {
    const auto reply = post(c.path, c.body);
    EXPECT_EQ(reply.status, 400) << c.path << " " << c.body;
    EXPECT_EQ(reply.body, invalid_json) << c.path << " " << c.body;
  }
  // One query sums the row counts of all three tables, so any stored row makes the total nonzero.
  EXPECT_EQ(sql("SELECT (SELECT COUNT(*) FROM usage)+(SELECT COUNT(*) FROM machines)+(SELECT COUNT(*) FROM feedback)")[0][0],
            "0");
  // No args file means the fake docker never ran.
  for (const auto& entry : fs::directory_iterator(tools_.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("args.")) << "a refused feedback sent mail";
  }
}

TEST_P(Telemetry, MachineReportsArePlacedAndMerged) {
  // Only a UUID, sent through a same-host proxy naming the client.
  ASSERT_EQ(post("/telemetry/machine", R"({"uuid":"m1"})", "X-Forwarded-For: 198.51.100.7, 10.0.0.1\r\n").body, ok);
  auto rows = sql(
      "SELECT gpus,cpu,ram_gb,screens,os,country,region,city,ip,lat,lon,"
      "CASE WHEN first_seen=last_seen THEN 1 ELSE 0 END FROM machines");
  ASSERT_EQ(rows.size(), 1u);
  // The first five columns (gpus, cpu, ram_gb, screens, os) were not sent and stay NULL.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[0][i], std::nullopt) << i;
  EXPECT_EQ(rows[0][5], "France");
  EXPECT_EQ(rows[0][6], "Île-de-France");
  EXPECT_EQ(rows[0][7], "Paris");
  EXPECT_EQ(rows[0][8], "198.51.100.0");
  EXPECT_EQ(rows[0][9], "48.8566");
  EXPECT_EQ(rows[0][10], "2.3522");
  // On a machine's first report, first_seen equals last_seen.
  EXPECT_EQ(rows[0][11], "1");
  ASSERT_EQ(geo_.targets().size(), 1u);
  EXPECT_EQ(geo_.targets()[0], "/json/198.51.100.7?fields=status,country,regionName,city,lat,lon");

  // A later report from an unplaced address: hardware fields update, coordinates stay,
  // the place texts and the address are rewritten.
  ASSERT_EQ(post("/telemetry/machine",
                 R"({"uuid":"m1","cpu":"Ryzen 7","gpus":["RTX 3060","Intel UHD"],"screens":{"w":1920,"h":1080},"ram_mb":16384})",
                 "X-Forwarded-For: 2001:db8::1\r\n")
                .body,
            ok);
  // The IPv6 address is stored as given. The failed lookup empties the country and city but leaves
  // lat at its old value.
  rows = sql(
      "SELECT cpu,gpus,screens,ram_mb,country,city,ip,lat,CASE WHEN first_seen<last_seen THEN 1 ELSE 0 END FROM "
      "machines");
  EXPECT_EQ(rows[0][0], "Ryzen 7");
  EXPECT_EQ(rows[0][1], R"(["RTX 3060","Intel UHD"])");
  // Screen keys are stored sorted, h before w.
  EXPECT_EQ(rows[0][2], R"({"h":1080,"w":1920})");
  EXPECT_EQ(rows[0][3], "16384");
  EXPECT_EQ(rows[0][4], "");
  EXPECT_EQ(rows[0][5], "");
  EXPECT_EQ(rows[0][6], "2001:db8::1");
  EXPECT_EQ(rows[0][7], "48.8566");
  EXPECT_EQ(rows[0][8], "1");
  EXPECT_EQ(geo_.targets().back(), "/json/2001:db8::1?fields=status,country,regionName,city,lat,lon");

  // Both outcomes are remembered: no more questions for these two addresses.
  const auto asked = geo_.hits();
  // m2 reuses the failed answer and m3 the successful one, so neither adds a lookup.
  post("/telemetry/machine", R"({"uuid":"m2"})", "X-Forwarded-For: 2001:db8::1\r\n");
  post("/telemetry/machine", R"({"uuid":"m3"})", "X-Forwarded-For: 198.51.100.7\r\n");
  EXPECT_EQ(geo_.hits(), asked);
  // m3 gets Paris from the remembered answer.
  EXPECT_EQ(sql("SELECT city FROM machines WHERE uuid='m3'")[0][0], "Paris");

  // A client text that is not an address cannot change the service's request.
  post("/telemetry/machine", R"({"uuid":"m4"})", "X-Forwarded-For: 1.2.3.4/../x?y#z\r\n");
  // The address text is percent-encoded into one path segment ('/' as %2F, '?' as %3F, '#' as
  // %23), so it cannot add path levels, a query or a fragment.
  EXPECT_EQ(geo_.targets().back(), "/json/1.2.3.4%2F..%2Fx%3Fy%23z?fields=status,country,regionName,city,lat,lon");
}

// Reports come from any page: a body over 1 MiB is refused on its announced length, a text
// field over its cap by name, and nothing is stored or mailed.
TEST_P(Telemetry, ReportBodiesAndFieldsHaveLimits) {
  // Only the head and the start of a body are sent. The 413 must come from the announced length of
  // 1048577, one byte over 1 MiB, without waiting for the rest of the body.
  const auto over = http_exchange(port(), "POST /telemetry/feedback HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                          "Content-Length: 1048577\r\n\r\n{\"category\":", 5s);
  EXPECT_EQ(over.status, 413);
  EXPECT_NE(over.head.find("HTTP/1.1 413 Content Too Large\r\nContent-Type: application/json\r\n"), std::string::npos);
  EXPECT_EQ(over.body, "{\"error\":\"body too large\"}");

  // A feedback whose `field` holds `bytes` bytes.
  const auto feedback = [](const std::string& field, std::size_t bytes) {
    // The members are kept in a std::map, so the JSON keys come out sorted and a replaced field
    // keeps a single entry.
    std::map<std::string, std::string> members{{"category", "bug"}, {"description", "d"}};
    members[field] = std::string(bytes, 'x');
    std::string body = "{";
    // No comma goes before the first member, because the body is just "{" at that point.
    for (const auto& [name, value] : members) body += (body.size() > 1 ? ",\"" : "\"") + name + "\":\"" + value + "\"";
    return body + "}";
  };
  // Each field is sent at its cap plus one byte: a 65537-byte description, a 321-byte email and a
  // 65-byte category. The error names the field and its limit.
  const std::pair<std::string, std::size_t> fields[] = {{"description", 65536}, {"email", 320}, {"category", 64}};
  for (const auto& [field, cap] : fields) {
    const auto reply = post("/telemetry/feedback", feedback(field, cap + 1));
    EXPECT_EQ(reply.status, 400) << field;
    EXPECT_EQ(reply.body, "{\"error\":\"field too long\",\"field\":\"" + field + "\",\"limit\":" + std::to_string(cap) + "}");
  }
  EXPECT_EQ(sql("SELECT COUNT(*) FROM feedback")[0][0], "0");
  for (const auto& entry : fs::directory_iterator(tools_.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("args.")) << "a refused feedback sent mail";
  }

  // At the limits: a 1 MiB body, a description of 64 KiB.
  std::string padded = R"({"uuid":"big"})";
  // Spaces pad valid JSON to exactly 1048576 bytes, the largest body accepted.
  padded.resize(1'048'576, ' ');
  EXPECT_EQ(post("/telemetry/usage", padded).body, ok);
  EXPECT_EQ(post("/telemetry/feedback", feedback("description", 65536)).body, ok);
  EXPECT_EQ(sql("SELECT length(description) FROM feedback")[0][0], "65536");
  EXPECT_EQ(sql("SELECT uuid FROM usage")[0][0], "big");
}

TEST_P(Telemetry, FeedbackIsStoredAndAnnouncedByMail) {
  // A 200-byte description makes the subject's cut to 60 bytes visible.
  const std::string description(200, 'd');
  ASSERT_EQ(post("/telemetry/feedback",
                 R"({"uuid":"m1","category":"bug","description":")" + description + R"("})",
                 "X-Forwarded-For: 203.0.113.9\r\n")
                .body,
            ok);
  const auto rows = sql("SELECT uuid,category,description,email,country,ip,archived FROM feedback");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][4], "France");
  EXPECT_EQ(rows[0][5], "203.0.113.0");
  EXPECT_EQ(rows[0][6], "0");

  // With no notification settings, the sender and the recipient are the same default address.
  const auto mails = mails_after("[telemetry] Notification feedback envoyee a telemetry@kelvane.invalid",
                                 bridge_->process().out());
  ASSERT_EQ(mails.size(), 1u);
  // The arguments run docker exec -i in the container mailserver, then sendmail -f with the sender
  // followed by the recipient.
  EXPECT_EQ(mails[0].args,
            "exec\n-i\nmailserver\nsendmail\n-f\ntelemetry@kelvane.invalid\ntelemetry@kelvane.invalid\n");
  // A missing email, platform and version print as —, ? and ?. The subject holds the category and
  // the first 60 bytes of the description.
  EXPECT_EQ(mails[0].message,
            "Subject: [Kelvane] bug : " + description.substr(0, 60) +
                "\r\nFrom: Kelvane <telemetry@kelvane.invalid>\r\nTo: telemetry@kelvane.invalid\r\n"
                "Content-Type: text/plain; charset=utf-8\r\n\r\nNouveau feedback Kelvane\r\n\r\nCategorie : bug\r\n"
                "Email : —\r\nPlateforme : ?\r\nVersion : ?\r\nPays : France\r\n\r\n---\r\n" +
                description + "\r\n");
}

TEST_P(Telemetry, MailSettingsHeadersAndFailures) {
  // Restarts with all three notification settings given.
  start({{"NOTIFY_TO", "admin@example.org"}, {"NOTIFY_FROM", "bot@example.org"}, {"NOTIFY_CONTAINER", "mx"}});
  // Line breaks in the subject's sources must not add headers; the subject cut keeps "é" whole.
  ASSERT_EQ(post("/telemetry/feedback",
                 R"({"category":"feature\nBcc: x@example.org","description":")" + std::string(59, 'a') +
                     R"(é\r\nBcc: victim@example.org","email":"","platform":"web","editor_version":"1.2"})")
                .body,
            ok);
  const auto mails = mails_after("[telemetry] Notification feedback envoyee a admin@example.org", bridge_->process().out());
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].args, "exec\n-i\nmx\nsendmail\n-f\nbot@example.org\nadmin@example.org\n");
  const auto& message = mails[0].message;
  const auto headers = message.substr(0, message.find("\r\n\r\n"));
  // The newline in the category becomes a space, and the CRLF text in the description lies past
  // the subject cut, so only the expected headers exist. "é" is two bytes starting at byte 60, and
  // the cut drops it whole, leaving 59 'a'.
  EXPECT_EQ(headers, "Subject: [Kelvane] feature Bcc: x@example.org : " + std::string(59, 'a') +
                         "\r\nFrom: Kelvane <bot@example.org>\r\nTo: admin@example.org\r\n"
                         "Content-Type: text/plain; charset=utf-8");
  // An empty email prints as empty, not as —, and an unplaced client leaves the country empty.
  EXPECT_NE(message.find("\r\nEmail : \r\nPlateforme : web\r\nVersion : 1.2\r\nPays : \r\n"), std::string::npos);

  // A failing sendmail shows its error; the ticket is stored and answered all the same.
  std::ofstream(tools_.path() / "fail") << "";
  ASSERT_EQ(post("/telemetry/feedback", R"({"category":"bug","description":"x"})").body, ok);
  // The ticket is still answered ok, and sendmail's standard error appears in the bridge log.
  EXPECT_TRUE(bridge_->process().err().wait_for("[telemetry] sendmail erreur: sendmail: cannot deliver", 10s));

  // Without docker on the search path.
  start({{"PATH", "/nonexistent"}});
  ASSERT_EQ(post("/telemetry/feedback", R"({"category":"bug","description":"x"})").body, ok);
  EXPECT_TRUE(bridge_->process().err().wait_for(
      "[telemetry] Error launching docker: No such file or directory (os error 2)", 10s));
  // The restart gave a fresh store, so the one row is the ticket sent without docker.
  EXPECT_EQ(sql("SELECT COUNT(*) FROM feedback")[0][0], "1");
}

TEST_P(Telemetry, TicketsRepliesArchiveAndDelete) {
  // Creates ticket 1 (bug) and ticket 2 (feature) for m1.
  for (const auto* category : {"bug", "feature"}) {
    ASSERT_EQ(post("/telemetry/feedback",
                   std::string(R"({"uuid":"m1","category":")") + category + R"(","description":"d","email":"a@b.c"})")
                  .body,
              ok);
  }
  // "+1" is accepted as id 1, and a reply without an author is filed under admin.
  ASSERT_EQ(post("/telemetry/reply/+1", R"({"message":"merci"})").body, ok);
  ASSERT_EQ(post("/telemetry/reply/1", R"({"message":"suite","author":"Ana"})").body, ok);
  EXPECT_EQ(sql("SELECT feedback_id,author,message FROM feedback_replies ORDER BY id"),
            (Rows{{"1", "admin", "merci"}, {"1", "Ana", "suite"}}));

  const auto created = sql("SELECT created_at FROM feedback ORDER BY id");
  const auto replied = sql("SELECT created_at FROM feedback_replies ORDER BY id");
  // A machine's own list is newest first, with its replies nested oldest first. The timestamps are
  // read from the store to build the exact body.
  EXPECT_EQ(http_get(port(), "/telemetry/my/m1").body,
            "[{\"id\":2,\"category\":\"feature\",\"description\":\"d\",\"created_at\":\"" + *created[1][0] +
                "\",\"replies\":[]},{\"id\":1,\"category\":\"bug\",\"description\":\"d\",\"created_at\":\"" +
                *created[0][0] + "\",\"replies\":[{\"author\":\"admin\",\"message\":\"merci\",\"created_at\":\"" +
                *replied[0][0] + "\"},{\"author\":\"Ana\",\"message\":\"suite\",\"created_at\":\"" + *replied[1][0] +
                "\"}]}]");
  // The admin list is also newest first. It adds email, null version and platform fields, and an
  // empty country for the unplaced loopback client.
  EXPECT_EQ(http_get(port(), "/telemetry/feedback").body,
            "[{\"id\":2,\"uuid\":\"m1\",\"category\":\"feature\",\"description\":\"d\",\"email\":\"a@b.c\","
            "\"editor_version\":null,\"platform\":null,\"country\":\"\",\"created_at\":\"" +
                *created[1][0] + "\"},{\"id\":1,\"uuid\":\"m1\",\"category\":\"bug\",\"description\":\"d\","
                "\"email\":\"a@b.c\",\"editor_version\":null,\"platform\":null,\"country\":\"\",\"created_at\":\"" +
                *created[0][0] + "\"}]");

  // Refused ids: trailing text, an empty id, bare signs, a doubled sign, a leading space, a query
  // string, and 2^63, which does not fit a signed 64-bit id.
  for (const auto* bad : {"7x", "", "+", "-", "+-1", " 1", "1?x=1", "9223372036854775808"}) {
    const auto reply = post(std::string("/telemetry/reply/") + bad, R"({"message":"x"})");
    EXPECT_EQ(reply.body, "{\"error\":\"invalid id\"}") << bad;
    EXPECT_EQ(post(std::string("/telemetry/archive/") + bad, "").status, 400) << bad;
  }
  // A reply without a message is refused as invalid JSON.
  EXPECT_EQ(post("/telemetry/reply/1", R"({"author":"x"})").body, invalid_json);

  // Archive toggles the ticket: the first call sets archived to 1 and the second sets it back to
  // 0.
  ASSERT_EQ(post("/telemetry/archive/1", "").body, ok);
  EXPECT_EQ(sql("SELECT archived FROM feedback WHERE id=1")[0][0], "1");
  ASSERT_EQ(post("/telemetry/archive/1", "").body, ok);
  EXPECT_EQ(sql("SELECT archived FROM feedback WHERE id=1")[0][0], "0");

  // Deleting a ticket also removes its replies. Deleting an unknown id still answers ok and leaves
  // ticket 2 in place.
  ASSERT_EQ(post("/telemetry/delete/1", "").body, ok);
  EXPECT_EQ(sql("SELECT COUNT(*) FROM feedback WHERE id=1")[0][0], "0");
  EXPECT_EQ(sql("SELECT COUNT(*) FROM feedback_replies")[0][0], "0");
  EXPECT_EQ(post("/telemetry/delete/99", "").body, ok);
  EXPECT_EQ(sql("SELECT COUNT(*) FROM feedback")[0][0], "1");
}

TEST_P(Telemetry, MachineSeesOnlyItsFiftyNewestTickets) {
  for (int i = 0; i < 60; ++i) {
    // Sixty tickets are inserted directly, with created_at seconds 00 to 59. The zero padding
    // keeps text order equal to time order.
    execute("INSERT INTO feedback (uuid,category,description,created_at) VALUES ('m1','bug','t" +
                      std::to_string(i) + "','2025-01-01T00:00:" + (i < 10 ? "0" : "") + std::to_string(i) + "+00:00')");
  }
  const auto body = http_get(port(), "/telemetry/my/m1").body;
  // Each ticket has an empty replies array and no nested object, so counting '{' counts tickets.
  EXPECT_EQ(std::count(body.begin(), body.end(), '{'), 50);
  EXPECT_TRUE(body.starts_with("[{\"id\":60,")) << body.substr(0, 40);
  // The oldest ten tickets, t0 to t9, are cut. The quotes keep "t9" from matching t19 and the
  // others.
  EXPECT_EQ(body.find("\"t9\""), std::string::npos);
}

TEST_P(Telemetry, AdministrationNeedsTheTokenBehindAProxy) {
  // A forwarded documentation address makes the request look like a remote client behind a local
  // proxy.
  const std::string proxied = "X-Forwarded-For: 203.0.113.9\r\n";
  // A proxy on this host forwards remote clients: without remote access only the reports
  // reach the service through it.
  const auto refused = http_get(port(), "/telemetry/stats", proxied);
  EXPECT_EQ(refused.status, 403);
  EXPECT_TRUE(refused.body.starts_with("{\"error\":\"Remote access to sensitive routes disabled.")) << refused.body;
  // A direct loopback request without the header reaches the stats.
  EXPECT_EQ(http_get(port(), "/telemetry/stats").status, 200);
  EXPECT_EQ(post("/telemetry/usage", R"({"uuid":"m0"})", proxied).body, ok);

  // With remote access and no token configured, the administration is for direct local
  // browsers only.
  start({}, {}, {"--dangerously-allow-remote"});
  EXPECT_EQ(http_get(port(), "/telemetry/stats", proxied).status, 403);
  EXPECT_EQ(http_get(port(), "/telemetry/stats").status, 200);

  // A feedback is posted first so that ticket 1 exists for the reply, archive and delete routes.
  start({{"VORN_ADMIN_TOKEN", "s3cret"}}, {}, {"--dangerously-allow-remote"});
  ASSERT_EQ(post("/telemetry/feedback", R"({"category":"bug","description":"d"})").body, ok);
  const std::vector<std::pair<std::string, std::string>> admin_routes = {
      {"GET", "/telemetry/stats"},          {"GET", "/telemetry/admin"},      {"GET", "/telemetry/feedback"},
      {"GET", "/telemetry/machine/m1"},     {"GET", "/telemetry/heatmap"},    {"GET", "/telemetry/tile/1/1/1.png"},
      {"POST", "/telemetry/reply/1"},       {"POST", "/telemetry/archive/1"}, {"POST", "/telemetry/delete/1"},
  };
  for (const auto& [method, path] : admin_routes) {
    // Each admin route is tried with no credentials, a wrong Bearer token and wrong Basic
    // credentials. All three must get 401 with a Basic challenge.
    for (const auto* credentials : {"", "Authorization: Bearer wrong\r\n", "Authorization: Basic YWRtaW46d3Jvbmc=\r\n"}) {
      const auto reply = http_request(port(), method, path, "", proxied + credentials);
      EXPECT_EQ(reply.status, 401) << method << " " << path << " " << credentials;
      EXPECT_NE(reply.head.find("\r\nWWW-Authenticate: Basic realm=\"telemetry admin\"\r\n"), std::string::npos);
    }
  }
  EXPECT_EQ(http_get(port(), "/telemetry/stats", proxied + "Authorization: Bearer s3cret\r\n").status, 200);
  // Basic, any user name, the token as password ("admin:s3cret").
  EXPECT_EQ(http_get(port(), "/telemetry/admin", proxied + "Authorization: Basic YWRtaW46czNjcmV0\r\n").status, 200);
  // The scheme name is matched regardless of case, so "basic" works too.
  EXPECT_EQ(post("/telemetry/archive/1", "", proxied + "Authorization: basic YWRtaW46czNjcmV0\r\n").body, ok);
  EXPECT_EQ(sql("SELECT archived FROM feedback")[0][0], "1");
  // Reports and a machine's own tickets stay open.
  EXPECT_EQ(post("/telemetry/usage", R"({"uuid":"m1"})", proxied).body, ok);
  EXPECT_EQ(http_get(port(), "/telemetry/my/m1", proxied).status, 200);
  EXPECT_EQ(http_get(port(), "/telemetry/health", proxied).status, 200);
}

// A bridge on the dual-stack wildcard sees loopback IPv4 clients as IPv4-mapped peers, which
// count as remote: the administration then needs the token even without a proxy.
TEST_P(Telemetry, RemotePeersNeedTheToken) {
  // start throws when the bridge cannot listen on [::], and the test is skipped in that case.
  try {
    start({{"VORN_ADMIN_TOKEN", "s3cret"}}, {}, {"--bind", "[::]", "--dangerously-allow-remote"});
  } catch (const std::exception&) {
    GTEST_SKIP() << "no dual-stack IPv6 here";
  }
  // Even a direct loopback request needs the token here.
  EXPECT_EQ(http_get(port(), "/telemetry/admin").status, 401);
  EXPECT_EQ(http_get(port(), "/telemetry/admin", "Authorization: Bearer s3cret\r\n").status, 200);
  // The report routes stay public; the peer is recorded under its own (anonymised) address.
  EXPECT_EQ(post("/telemetry/machine", R"({"uuid":"r"})", "X-Forwarded-For: 198.51.100.7\r\n").body, ok);
  // The forwarded address is not used. The stored ip is the IPv4-mapped loopback peer with its
  // last byte zeroed.
  EXPECT_EQ(sql("SELECT ip FROM machines")[0][0], "::ffff:127.0.0.0");

  start({}, {}, {"--bind", "[::]", "--dangerously-allow-remote"});
  // Without a configured token, remote peers get 403 whatever credentials they send.
  EXPECT_EQ(http_get(port(), "/telemetry/admin").status, 403);
  EXPECT_EQ(http_get(port(), "/telemetry/admin", "Authorization: Bearer s3cret\r\n").status, 403);
}

TEST_P(Telemetry, DashboardShowsEscapedValuesAndFigures) {
  // The uuid, browser and hostname hold HTML, and each must come out escaped.
  post("/telemetry/machine",
       R"({"uuid":"a<b>\"'&c","os":"Windows 11","browser":"<img src=x onerror=alert(1)>","platform":"web","hostname":"<i>h</i>","ram_mb":8192})",
       "X-Forwarded-For: 198.51.100.7\r\n");
  post("/telemetry/machine", R"({"uuid":"mac","os":"Darwin 23.1","ram_gb":16})");
  // Light has a non-numeric count, which is shown as 0. 90060 seconds is 25 × 3600 + 60, shown as
  // 25h01m.
  post("/telemetry/usage", R"({"uuid":"mac","build_count":3,"build_attempts":4,"build_failures":1,"session_duration_s":90060,"entity_types":{"Cube":3,"Light":"x"}})");
  post("/telemetry/usage", R"({"uuid":"a<b>\"'&c","session_duration_s":59})");
  post("/telemetry/feedback", R"({"uuid":"mac","category":"feature","description":"<script>alert(1)</script>","email":"x\"@y"})");
  post("/telemetry/feedback", R"({"category":"Bug","description":"archived one"})");
  // Ticket 2 is archived, so the archived section counts one ticket.
  post("/telemetry/archive/2", "");
  post("/telemetry/reply/1", R"({"message":"<b>vu</b>","author":"<Ana>"})");

  const auto page = http_get(port(), "/telemetry/admin");
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.head.find("Content-Type: text/html; charset=utf-8\r\n"), std::string::npos);
  const auto& html = page.body;
  EXPECT_EQ(html.find("@@"), std::string::npos);
  EXPECT_EQ(html.find("<script>alert"), std::string::npos);
  EXPECT_EQ(html.find("<img src=x"), std::string::npos);
  EXPECT_EQ(html.find("<i>h</i>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"machine/a&lt;b&gt;&quot;&#39;&amp;c\" title=\"a&lt;b&gt;&quot;&#39;&amp;c\">"),
            std::string::npos);
  EXPECT_NE(html.find("<a href=\"mailto:x&quot;@y\">x&quot;@y</a>"), std::string::npos);
  EXPECT_NE(html.find("<b>&lt;Ana&gt;</b>"), std::string::npos);
  EXPECT_NE(html.find("&lt;b&gt;vu&lt;/b&gt;</div>"), std::string::npos);
  // 75% comes from 3 builds out of 4 attempts.
  EXPECT_NE(html.find("<div class=\"num\">75%</div>"), std::string::npos);
  EXPECT_NE(html.find("Connexions &mdash; dernieres 24h (2 machines)"), std::string::npos);
  EXPECT_NE(html.find("<b style=\"color:#3498db\">feature</b>"), std::string::npos);
  EXPECT_NE(html.find("<span style=\"color:#95a5a6\">Bug</span>"), std::string::npos);
  EXPECT_NE(html.find("Feedbacks archivés (1)"), std::string::npos);
  // Windows 11 on platform web is grouped as "Windows (web)", and Darwin 23.1 as macOS.
  EXPECT_NE(html.find("<tr><td>Windows (web)</td><td>1</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>macOS</td><td>1</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>Cube</td><td>3</td></tr>\n<tr><td>Light</td><td>0</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<td>25h01m</td>"), std::string::npos);
  // ram_mb 8192 shows as 8.0 GB, and ram_gb 16 falls in the ≥16 GB row.
  EXPECT_NE(html.find("<td>8.0 GB</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>≥16 GB</td>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>France</td><td>1</td></tr>"), std::string::npos);
  // The page loads an outside resource pinned by a fixed integrity hash.
  EXPECT_NE(html.find("integrity=\"sha256-20nQCchB9co0qIjJZRGuk2/Z9VM+kNiyxNV1lvTlZBo=\" crossorigin=\"\""),
            std::string::npos);
  // The generation time is printed in UTC to the minute.
  EXPECT_TRUE(test_support::contains_match(html, "Genere a \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d UTC"));
}

TEST_P(Telemetry, MachinePage) {
  // The screens value is an array here, not the object used in other tests.
  post("/telemetry/machine", R"({"uuid":"m1","cpu":"<b>cpu</b>","ram_gb":16,"screens":[{"w":1}]})",
       "X-Forwarded-For: 198.51.100.7\r\n");
  // errors is an object containing HTML. It is shown escaped inside a title attribute.
  post("/telemetry/usage", R"({"uuid":"m1","date":"2025-03-01","session_duration_s":45,"errors":{"e":"<x>"}})");
  post("/telemetry/usage", R"({"uuid":"m1","date":"2025-03-02","errors":{}})");
  const auto html = http_get(port(), "/telemetry/machine/m1").body;
  EXPECT_EQ(html.find("@@"), std::string::npos);
  EXPECT_NE(html.find("<title>Machine m1</title>"), std::string::npos);
  EXPECT_NE(html.find("&lt;b&gt;cpu&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(html.find("<div class=\"v\">16 GB</div>"), std::string::npos);
  // The place reads city, region, country.
  EXPECT_NE(html.find("<div class=\"v\">Paris, Île-de-France, France</div>"), std::string::npos);
  // A 45-second session shows as 0m45s.
  EXPECT_NE(html.find("<td>0m45s</td>"), std::string::npos);
  EXPECT_NE(html.find("title=\"{&quot;e&quot;:&quot;&lt;x&gt;&quot;}\""), std::string::npos);
  // Sessions are listed with the newest date first.
  EXPECT_LT(html.find("2025-03-02"), html.find("2025-03-01"));
  EXPECT_NE(html.find("Aucun feedback"), std::string::npos);

  // An unknown uuid containing HTML characters gives a page that names it escaped, with empty
  // sections.
  const auto unknown = http_get(port(), "/telemetry/machine/<nobody>").body;
  EXPECT_NE(unknown.find("Machine <code>&lt;nobody&gt;</code> inconnue — pas encore enregistrée."), std::string::npos);
  EXPECT_NE(unknown.find("Aucune session enregistrée"), std::string::npos);
}

TEST_P(Telemetry, HeatmapMergesNearbyMachinesPerWindow) {
  post("/telemetry/machine", R"({"uuid":"a"})", "X-Forwarded-For: 198.51.100.7\r\n");
  post("/telemetry/machine", R"({"uuid":"b"})", "X-Forwarded-For: 198.51.100.8\r\n");
  post("/telemetry/machine", R"({"uuid":"c"})", "X-Forwarded-For: 203.0.113.9\r\n");
  // d comes from loopback and gets no coordinates, so it adds no point.
  post("/telemetry/machine", R"({"uuid":"d"})");  // no coordinates
  const auto eight_days_ago = bridge::format_timestamp(std::chrono::system_clock::now() - std::chrono::days(8));
  // c's last_seen moves eight days back: outside the 7d and 24h windows, inside 1y and all.
  execute("UPDATE machines SET last_seen = '" + eight_days_ago + "' WHERE uuid='c'");

  // a and b (48.8566/2.3522 and 48.8612/2.3698) merge into one Paris point with count 2, at
  // 48.9/2.4 to one decimal.
  const std::string paris =
      R"({"city":"Paris","count":2,"country":"France","lat":48.9,"lon":2.4,"region":"Île-de-France"})";
  const std::string lyon =
      R"({"city":"Lyon","count":1,"country":"France","lat":45.8,"lon":4.8,"region":"Auvergne-Rhône-Alpes"})";
  auto contains = [](const std::string& body, const std::string& point) { return body.find(point) != std::string::npos; };
  for (const auto* path : {"/telemetry/heatmap", "/telemetry/heatmap?window=all", "/telemetry/heatmap?x=1&window=1y"}) {
    const auto body = http_get(port(), path).body;
    EXPECT_TRUE(contains(body, paris) && contains(body, lyon)) << path << " " << body;
    // The two points plus "[", "," and "]" make up the whole body, so no third point appears.
    EXPECT_EQ(body.size(), paris.size() + lyon.size() + 3) << body;
  }
  // The 7d window works even when it is not the first query parameter.
  for (const auto* path : {"/telemetry/heatmap?window=7d&x=1", "/telemetry/heatmap?window=24h"}) {
    EXPECT_EQ(http_get(port(), path).body, "[" + paris + "]") << path;
  }
  // Only the text up to a second "?" is the query string.
  EXPECT_TRUE(contains(http_get(port(), "/telemetry/heatmap?window=30d?window=7d").body, lyon));
  // The window is compared exactly.
  EXPECT_TRUE(contains(http_get(port(), "/telemetry/heatmap?window=7D").body, lyon));
}

TEST_F(TelemetryOnSqlite, TileProxyFallsBackCachesAndChecksPaths) {
  const auto tile = http_get(port(), "/telemetry/tile/3/4/2.png");
  ASSERT_EQ(tile.status, 200);
  EXPECT_NE(tile.head.find("Content-Type: image/png\r\n"), std::string::npos);
  // The dark source fails with 500, so the body comes from the second source, which echoes
  // /osmfr/3/4/2.png.
  EXPECT_EQ(tile.body, "PNG:/osmfr/3/4/2.png");
  // Each source is asked once, each under its own path prefix.
  ASSERT_EQ(dark_tiles_.targets(), std::vector<std::string>{"/dark_all/3/4/2.png"});
  EXPECT_NE(osm_tiles_.heads()[0].find("User-Agent: vorn-bridge telemetry heatmap\r\n"), std::string::npos);
  // The same tile, however written, comes from the cache.
  for (const auto* path : {"/telemetry/tile/3/4/2", "/telemetry/tile/3/4/2.png.png", "/telemetry/tile/+3/4/2.png"}) {
    // A missing ".png", a doubled ".png" and a leading "+" all resolve to the same cached tile.
    EXPECT_EQ(http_get(port(), path).body, "PNG:/osmfr/3/4/2.png") << path;
  }
  // Both hit counts stay at 1, so none of the variant paths reached a source.
  EXPECT_EQ(dark_tiles_.hits(), 1u);
  EXPECT_EQ(osm_tiles_.hits(), 1u);

  // Refused: zoom 23, a non-numeric X, a negative Y, too few or too many segments, and a Y of
  // 2^32.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"/telemetry/tile/23/0/0.png", "invalid Z"},  {"/telemetry/tile/3/x/2.png", "invalid X"},
      {"/telemetry/tile/3/4/-2.png", "invalid Y"},  {"/telemetry/tile/3/4.png", "expected /tile/Z/X/Y.png"},
      {"/telemetry/tile/1/2/3/4.png", "expected /tile/Z/X/Y.png"}, {"/telemetry/tile/3/4/4294967296", "invalid Y"},
  };
  for (const auto& [path, message] : bad) {
    const auto reply = http_get(port(), path);
    EXPECT_EQ(reply.status, 400) << path;
    EXPECT_EQ(reply.body, message) << path;
  }
}

TEST_F(TelemetryOnSqlite, TileProxyReportsUpstreamFailure) {
  // Both sources are the failing server, so each request tries it twice.
  start({{"VORN_TILE_URLS", dark_tiles_.base_url() + "," + dark_tiles_.base_url()}});
  const auto reply = http_get(port(), "/telemetry/tile/1/0/0.png");
  EXPECT_EQ(reply.status, 502);
  EXPECT_EQ(reply.body, "upstream tile fetch failed");
  EXPECT_EQ(http_get(port(), "/telemetry/tile/1/0/0.png").status, 502);
  // Two requests times two sources give 4 hits.
  EXPECT_EQ(dark_tiles_.hits(), 4u);  // failures are not cached
}

TEST_F(TelemetryOnSqlite, WritesThatCannotCommitAnswerUnavailable) {
  // Another process holds the write lock past the busy timeout.
  auto holder = bridge::sqlite::Connection::open(db());
  ASSERT_TRUE(holder);
  // BEGIN IMMEDIATE takes the write lock and keeps it until the ROLLBACK below.
  ASSERT_TRUE(holder->execute_batch("BEGIN IMMEDIATE"));
  const auto reply = post("/telemetry/usage", R"({"uuid":"m1"})");
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(reply.body, "{\"error\":\"storage unavailable\"}");
  // The log says why, in SQLite's words.
  EXPECT_TRUE(bridge_->process().err().wait_for("[telemetry] ❌ 1 write(s) not stored: BEGIN: database is locked", 5s));
  ASSERT_TRUE(holder->execute_batch("ROLLBACK"));
  // Once the lock is released, writes succeed again, and exactly one row is stored.
  EXPECT_EQ(post("/telemetry/usage", R"({"uuid":"m1"})").body, ok);
  EXPECT_EQ(sql("SELECT COUNT(*) FROM usage")[0][0], "1");
}

// Writes to a file under `dir` until its file system has no room left.
void fill_disk(const fs::path& dir) {
  // Writes 1 KiB blocks until a write fails.
  std::ofstream filler(dir / "filler", std::ios::binary);
  const std::string block(1024, 'f');
  while (filler.write(block.data(), block.size())) {
  }
}

// The file system under a running bridge changes: its database is deleted or replaced, its
// log is deleted, its disk fills up. Reports are then refused with 503 and a log line (never
// acknowledged into a file nobody will read), and the bridge goes on serving.
TEST(TelemetryStorage, LostOrFullStorageRefusesReports) {
  struct Case {
    std::string name;
    std::function<bool(const fs::path& dir)> arrange;  // false: cannot be arranged here
    std::function<void(const fs::path& dir)> break_storage;
    std::string logged;
    std::function<void(const fs::path& dir)> repair;  // then reports are stored again
  };
  const auto db_file = [](const fs::path& dir) { return dir / "vorn_telemetry.db"; };
  // The database is replaced by copying it and renaming the copy over the original. The disk case
  // needs the right to mount a tmpfs of 1 MiB.
  const std::vector<Case> cases = {
      {"database deleted", nullptr, [&](const fs::path& dir) { fs::remove(db_file(dir)); },
       "the database file was deleted or replaced", nullptr},
      {"database replaced",
       nullptr,
       [&](const fs::path& dir) {
         fs::copy_file(db_file(dir), dir / "copy.db");
         // The rename puts a new file at the path, while the bridge's open handle still refers to
         // the old one.
         fs::rename(dir / "copy.db", db_file(dir));
       },
       "the database file was deleted or replaced", nullptr},
      {"log deleted", nullptr, [&](const fs::path& dir) { fs::remove(dir / "vorn_telemetry.db-wal"); },
       "vorn_telemetry.db-wal was deleted", nullptr},
      {"disk full",
       [](const fs::path& dir) {
         // A small file system of its own: needs the right to mount one.
         return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") == 0;
       },
       fill_disk, "database or disk is full", [](const fs::path& dir) { fs::remove(dir / "filler"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir scratch;
    const auto dir = scratch.path() / "run";
    fs::create_directories(dir);
    // A case that cannot be arranged prints a skip line and the loop goes on. GTEST_SKIP would end
    // the whole test instead.
    if (c.arrange && !c.arrange(dir)) {
      std::cout << "[  SKIPPED ] " << c.name << ": cannot mount a small file system here\n";
      continue;
    }
    {
      // The fourth option is the working directory, so the database is created in dir, which is
      // the tmpfs in the disk case.
      Bridge bridge({{}, {}, {}, dir});
      const auto port = bridge.http_port();
      // The first report creates the store's files and shows that the start worked.
      ASSERT_EQ(http_request(port, "POST", "/telemetry/usage", R"({"uuid":"before"})").body, ok);
      c.break_storage(dir);
      // Large enough to need new pages in the log, small enough for the field's cap.
      const std::string errors(60 * 1024, 'e');
      const auto refused =
          http_request(port, "POST", "/telemetry/usage", R"({"uuid":"after","errors":")" + errors + "\"}");
      EXPECT_EQ(refused.status, 503);
      EXPECT_EQ(refused.body, "{\"error\":\"storage unavailable\"}");
      EXPECT_TRUE(bridge.process().err().wait_for(c.logged, 5s));
      // The bridge keeps serving other routes while storage is broken.
      EXPECT_EQ(http_get(port, "/telemetry/health").body, "ok");
      if (c.repair) {
        c.repair(dir);
        EXPECT_EQ(http_request(port, "POST", "/telemetry/usage", R"({"uuid":"again"})").body, ok);
      }
      // wait(0ms) yields nothing while the process is still running.
      EXPECT_FALSE(bridge.process().wait(0ms)) << "the bridge ended";
    }
    // The lazy unmount runs after the bridge's scope has ended and succeeds even if a file is
    // still open.
    if (c.arrange) ::umount2(dir.c_str(), MNT_DETACH);
  }
}

// A file system of a few MiB whose blocks (1 KiB) are smaller than a memory page, on a loop
// device mounted at `dir`. Needs the right to mount, loop devices and mkfs.ext4.
class SmallExt4 {
 public:
  // The image is a sibling file named after dir with ".img", 4 MiB in size, formatted with 1 KiB
  // blocks and loop-mounted on dir. mounted_ stays false if either command fails.
  explicit SmallExt4(const fs::path& dir) : dir_(dir), image_(dir.string() + ".img") {
    std::ofstream(image_).close();
    fs::resize_file(image_, 4 * 1024 * 1024);
    mounted_ = run("mkfs.ext4 -q -F -b 1024 '" + image_.string() + "'") &&
               run("mount -o loop '" + image_.string() + "' '" + dir_.string() + "'");
  }
  ~SmallExt4() {
    // Lazily, in case a process still holds a file there; the loop device goes with it.
    if (mounted_) run("umount -l '" + dir_.string() + "'");
  }
  // Copies are deleted, so the unmount runs exactly once.
  SmallExt4(const SmallExt4&) = delete;
  SmallExt4& operator=(const SmallExt4&) = delete;
  bool mounted() const { return mounted_; }
  // Only while no process holds a file there open for writing.
  bool remount_read_only() { return run("mount -o remount,ro '" + dir_.string() + "'"); }

 private:
  // Runs the command through the shell with its output silenced. Returns true only on exit status
  // 0.
  static bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
  fs::path dir_;
  fs::path image_;
  bool mounted_ = false;
};

// A bridge starts again over the database, log and WAL index that a killed one left, on a
// disk that has meanwhile filled up or turned read-only. It must say why it cannot use the
// database and end, or start and refuse reports with a log line; never die by a signal.
// SQLite maps the WAL index (the -shm file) into memory and grows it by writing one byte per
// memory page: with smaller disk blocks the rest of each page is a hole, and on a full disk
// the first store into it used to kill the bridge with SIGBUS.
TEST(TelemetryStorage, StartingOnAFullOrReadOnlyDiskIsReportedNotACrash) {
  struct Case {
    std::string name;
    std::function<bool(SmallExt4& disk, const fs::path& dir)> break_storage;  // false: cannot here
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"disk full", [](SmallExt4&, const fs::path& dir) { return fill_disk(dir), true; }, "database or disk is full"},
      {"read-only", [](SmallExt4& disk, const fs::path&) { return disk.remount_read_only(); },
       "attempt to write a readonly database"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir scratch;
    const auto dir = scratch.path() / "run";
    fs::create_directories(dir);
    SmallExt4 disk(dir);
    // GTEST_SKIP ends the whole test, so the later case is skipped too.
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small ext4 file system here";
    {
      // The first bridge stores a report and leaves the database, -wal and -shm files behind when
      // it ends at the closing brace.
      Bridge first({{}, {}, {}, dir});
      ASSERT_EQ(http_request(first.http_port(), "POST", "/telemetry/usage", R"({"uuid":"before"})").body, ok);
    }
    // The -shm file must exist so that the restart maps an existing WAL index.
    ASSERT_TRUE(fs::exists(dir / "vorn_telemetry.db-shm"));
    ASSERT_TRUE(c.break_storage(disk, dir));

    const auto http_port = free_port();
    // Process is used directly because the new bridge may exit instead of listening.
    Process again(bridge_executable(),
                  {{"--port", std::to_string(free_port()), "--http-port", std::to_string(http_port)}, dir, {}, {}});
    bool started = false;
    // Waits up to 20 s until the bridge either prints its last banner line or exits, whichever
    // comes first.
    ASSERT_TRUE(eventually(
        [&] {
          started = again.out().wait_for("Open http://", 0ms).has_value();
          return started || again.wait(0ms).has_value();
        },
        20s));
    if (started) {
      ASSERT_TRUE(wait_for_listener(http_port, 10s));
      const auto refused = http_request(http_port, "POST", "/telemetry/usage", R"({"uuid":"after"})");
      EXPECT_EQ(refused.status, 503);
      EXPECT_EQ(refused.body, "{\"error\":\"storage unavailable\"}");
      EXPECT_FALSE(again.wait(0ms)) << "the bridge ended";
    } else {
      // An exit must have status 1. value_or(-1) makes a missing exit status fail the check.
      EXPECT_EQ(again.wait(0ms).value_or(-1), 1) << again.err().text();
    }
    // Whether the bridge started or exited, SQLite's error text must appear in standard error.
    EXPECT_TRUE(again.err().wait_for(c.logged, 5s)) << again.err().text();
  }
}

}  // namespace
}  // namespace vorn::e2e
