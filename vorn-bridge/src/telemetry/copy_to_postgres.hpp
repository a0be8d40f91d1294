// Moving a hub from its SQLite file to PostgreSQL: every row of the four tables, with its id,
// so that ticket numbers stay valid, and the id sequences advanced past what SQLite handed out.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <string>

namespace vorn::bridge {

struct TelemetryCopied {
  // Rows of machines, usage, feedback and feedback_replies.
  std::array<std::int64_t, 4> rows{};
};

// Reads the file without changing it, and writes the database in one transaction under the
// write lock (bridges already running on it wait). A target that already holds telemetry is
// refused unless `replace`, which empties its four tables first. The error says why nothing
// was copied.
std::expected<TelemetryCopied, std::string> copy_telemetry_to_postgres(const std::string& sqlite_file,
                                                                       const std::string& postgres_uri, bool replace);

// The command: prints what was copied, or why not; returns the exit status.
int run_telemetry_copy(const std::string& sqlite_file, const std::string& postgres_uri, bool replace);

}  // namespace vorn::bridge
