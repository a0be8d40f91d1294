// The daily-usage upsert straight into SQLite, in one process: the same statement, the same
// pragmas, one statement per transaction. The floor that the HTTP route is compared with.
//
//   telemetry_raw_upsert <database file> <reports>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "telemetry/db.hpp"
#include "telemetry/ingest.hpp"
#include "telemetry/timestamps.hpp"

int main(int argc, char** argv) {
  using namespace vorn::bridge;
  if (argc != 3) {
    std::fputs("usage: telemetry_raw_upsert <database file> <reports>\n", stderr);
    return 2;
  }
  const long reports = std::atol(argv[2]);
  auto db = try_open_db(argv[1]);
  if (!db) {
    std::fputs((db.error() + "\n").c_str(), stderr);
    return 1;
  }
  constexpr int machines = 2000;
  const auto base = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
  const auto start = std::chrono::steady_clock::now();
  long stored = 0;
  for (long i = 0; i < reports; ++i) {
    UsagePayload report;
    report.uuid = fmt::format("raw-{:04}", i % machines);
    report.session_duration_s = i;
    report.build_count = 1;
    report.build_attempts = 1;
    report.entity_types = R"({"Cube":3,"Light":1})";
    report.backend = "webgpu";
    report.platform = "web";
    const auto date = format_day(base + std::chrono::days{i / machines});
    auto write = usage_write(std::move(report), date, now_timestamp());
    // Autocommit: each statement is its own transaction.
    if ((*db)->with_connection(write)) ++stored;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%ld %.3f %.0f\n", stored, elapsed.count(), static_cast<double>(stored) / elapsed.count());
  return stored == reports ? 0 : 1;
}
