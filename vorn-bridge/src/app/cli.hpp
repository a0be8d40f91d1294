// The bridge's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorn::bridge {

struct Cli {
  std::uint16_t port = 9800;
  std::uint16_t http_port = 9801;
  std::string bind = "127.0.0.1";
  std::optional<std::string> web_dir;
  bool dangerously_allow_remote = false;
  // Browser origins accepted besides loopback ones (exact "scheme://host[:port]").
  std::vector<std::string> allow_origins;
  // A SQLite file, or a postgresql:// / postgres:// URI.
  std::string telemetry_db = "vorn_telemetry.db";
};

// `vorn-bridge copy-telemetry SQLITE_FILE POSTGRES_URI [--replace]`.
struct TelemetryCopyCli {
  std::string sqlite_file;
  std::string postgres_uri;
  bool replace = false;  // empty a target that already holds telemetry
};

// What parsing decided: run with a Cli, or exit at once with a status (help,
// version and usage errors have already been printed).
struct CliExit {
  int status = 0;
};
using CliOutcome = std::variant<Cli, CliExit, TelemetryCopyCli>;

CliOutcome parse_cli(int argc, const char* const* argv);

}  // namespace vorn::bridge
