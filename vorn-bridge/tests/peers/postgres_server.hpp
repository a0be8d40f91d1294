// A real PostgreSQL server for the tests: Debian's initdb and pg_ctl make a cluster in a
// temporary folder and run it on a free loopback port, with a password of its own. PostgreSQL
// refuses to run as root, so when the tests do (as CI does) it runs as the `postgres` account
// that Debian's package creates (or `nobody`).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::testing {

// Where the newest installed server's programs are; nothing when the postgresql package is missing.
std::optional<std::filesystem::path> postgres_binaries();

// What the tests say when they cannot run for want of the package.
inline constexpr const char* postgres_missing =
    "PostgreSQL tests skipped: no server under /usr/lib/postgresql/*/bin (install the postgresql package, "
    "as scripts/install-deps does)";

class PostgresServer {
 public:
  // A new cluster, started; throws with the server's log when it cannot start.
  static std::unique_ptr<PostgresServer> start();
  // A server another process started and described in `state` (see save).
  static std::unique_ptr<PostgresServer> attach(const std::filesystem::path& state);
  // As attach, and this object then stops and removes it.
  static std::unique_ptr<PostgresServer> adopt(const std::filesystem::path& state);
  // Stops the server and removes its folder, when this object started it.
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  // Writes what attach needs, and leaves stopping the server to whoever attaches to it.
  void save(const std::filesystem::path& state);

  // postgresql://vorn:PASSWORD@127.0.0.1:PORT/DATABASE
  std::string uri(std::string_view database) const;
  // A new, empty database of its own for the calling test: its URI.
  std::string create_database();
  unsigned short port() const { return port_; }

  // Fast shutdown (clients are disconnected), and start again on the same port and data.
  void stop();
  void restart();

 private:
  PostgresServer() = default;
  void run_pg_ctl(const std::vector<std::string>& args) const;
  void launch();

  std::filesystem::path bin_;
  std::filesystem::path dir_;  // holds data/, the password file and the log
  std::string password_;
  unsigned short port_ = 0;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  bool owned_ = true;
};

// The server shared by the tests of this process: the one the ctest fixture started (its
// state file named by VORN_TEST_POSTGRES), else one started for this process and stopped
// at its exit. Nothing when the package is missing.
PostgresServer* shared_postgres();

}  // namespace vorn::testing
