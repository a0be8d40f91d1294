/*
 * Provides a throwaway PostgreSQL server for tests. start finds the newest installed binaries,
 * runs initdb as the server account in a temporary directory with a random password for user vorn,
 * and launches on a free loopback port. save writes the instance to a state file and gives up
 * ownership. attach loads such a file without ownership, and adopt loads it with ownership. Only
 * owned instances are stopped and deleted on destruction. shared_postgres gives one instance per
 * process.
 */
#include "postgres_server.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fmt/format.h>

#include "telemetry/postgres.hpp"

namespace vorn::testing {
namespace {

namespace fs = std::filesystem;

// The acceptor releases the port on return, so another process may take it before the server
// binds; launch retries for that.
unsigned short free_loopback_port() {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

std::string random_hex(std::size_t bytes) {
  std::random_device device;
  std::string text;
  // Each byte becomes two hex digits, so 16 bytes give a 32-character password.
  for (std::size_t i = 0; i < bytes; ++i) text += fmt::format("{:02x}", device() & 0xff);
  return text;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The account the server runs as: the test's own, or an unprivileged one under root.
std::pair<uid_t, gid_t> server_account() {
  // PostgreSQL refuses to run as root, so under root an existing unprivileged account is used
  // instead.
  if (::geteuid() != 0) return {::geteuid(), ::getegid()};
  for (const char* name : {"postgres", "nobody"}) {
    if (const passwd* account = ::getpwnam(name)) return {account->pw_uid, account->pw_gid};
  }
  throw std::runtime_error("running as root, and neither the postgres nor the nobody account exists");
}

// Runs `argv` as uid/gid with its output in `log`; returns its exit status.
int run_as(uid_t uid, gid_t gid, const std::vector<std::string>& argv, const fs::path& log) {
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // Opened with O_APPEND so every command adds to the same log. The child's dup2 copies on 1 and 2
  // survive exec while this descriptor is closed by it.
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (out < 0) throw std::runtime_error("cannot write " + log.string());
  const bool switch_user = ::geteuid() == 0;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int null_in = ::open("/dev/null", O_RDONLY);
    ::dup2(null_in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    // Groups and gid are dropped before uid, since after setuid the process may no longer change
    // them. Exit 126 marks a setup failure and 127 a failed exec.
    if (switch_user && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
    // Starting in / keeps the child independent of the test's working directory, which the server
    // account may not be able to read.
    if (::chdir("/") != 0) ::_exit(126);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(out);
  if (pid < 0) throw std::runtime_error("fork failed");
  int status = 0;
  // Retries the wait when a signal interrupts it.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A signal death maps to 128 plus the signal number, e.g. SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::map<std::string, std::string> read_state(const fs::path& state) {
  std::map<std::string, std::string> values;
  std::ifstream in(state);
  std::string line;
  while (std::getline(in, line)) {
    const auto equals = line.find('=');
    // Splits at the first '=', so values may themselves contain '='; lines without one are
    // ignored.
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

}  // namespace

std::optional<fs::path> postgres_binaries() {
  std::optional<fs::path> newest;
  int newest_version = 0;
  std::error_code error;
  // The error_code overload makes a missing directory yield no entries, and so nullopt, instead of
  // throwing.
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
    const auto bin = entry.path() / "bin";
    // The directory name is read as the major version, e.g. "16" gives 16; a non-numeric name
    // gives 0 and is never picked.
    const int version = std::atoi(entry.path().filename().c_str());
    if (version > newest_version && fs::exists(bin / "initdb") && fs::exists(bin / "pg_ctl") &&
        fs::exists(bin / "postgres")) {
      newest = bin;
      newest_version = version;
    }
  }
  return newest;
}

std::unique_ptr<PostgresServer> PostgresServer::start() {
  auto bin = postgres_binaries();
  if (!bin) throw std::runtime_error(postgres_missing);
  std::unique_ptr<PostgresServer> server(new PostgresServer());
  server->bin_ = *bin;
  std::tie(server->uid_, server->gid_) = server_account();
  std::string pattern = (fs::temp_directory_path() / "vorn-pg-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  server->dir_ = pattern;
  // The server account must own the directory so initdb can create the data directory inside it.
  if (::chown(pattern.c_str(), server->uid_, server->gid_) != 0) throw std::runtime_error("chown failed");
  server->password_ = random_hex(16);
  const auto password_file = server->dir_ / "password";
  std::ofstream(password_file) << server->password_ << "\n";
  if (::chown(password_file.c_str(), server->uid_, server->gid_) != 0) throw std::runtime_error("chown failed");
  const auto log = server->dir_ / "commands.log";
  // Creates a cluster whose superuser is vorn, with SCRAM password authentication and the password
  // from the file.
  const int made = run_as(server->uid_, server->gid_,
                          {(*bin / "initdb").string(), "-D", (server->dir_ / "data").string(), "-U", "vorn",
                           "--auth=scram-sha-256", "--pwfile=" + password_file.string(), "-E", "UTF8",
                           "--no-locale", "--no-sync", "--no-instructions"},
                          log);
  if (made != 0) throw std::runtime_error("initdb failed:\n" + read_text(log));
  server->launch();
  return server;
}

// A port taken between choosing it and the server binding it: try another.
void PostgresServer::launch() {
  // Attempts 0 to 4 give five tries, each on a newly chosen port, before the last error is
  // rethrown.
  for (int attempt = 0;; ++attempt) {
    port_ = free_loopback_port();
    try {
      restart();
      return;
    } catch (const std::exception&) {
      if (attempt == 4) throw;
    }
  }
}

void PostgresServer::run_pg_ctl(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{(bin_ / "pg_ctl").string(), "-D", (dir_ / "data").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const auto log = dir_ / "commands.log";
  if (run_as(uid_, gid_, argv, log) != 0) {
    throw std::runtime_error(
        fmt::format("pg_ctl {} failed:\n{}{}", args.back(), read_text(log), read_text(dir_ / "server.log")));
  }
}

void PostgresServer::restart() {
  // Loopback TCP only; durability is not what the tests look at, so no disk syncs.
  run_pg_ctl({"-w", "-t", "60", "-l", (dir_ / "server.log").string(), "-o",
              fmt::format("-c listen_addresses=127.0.0.1 -p {} -c unix_socket_directories='' -c fsync=off "
                          "-c full_page_writes=off -c max_connections=200",
                          port_),
              "start"});
}

// Fast mode ends open sessions instead of waiting for clients to disconnect.
void PostgresServer::stop() { run_pg_ctl({"-w", "-t", "60", "-m", "fast", "stop"}); }

PostgresServer::~PostgresServer() {
  // An instance that is not owned leaves the server running and its directory in place.
  if (!owned_) return;
  try {
    stop();
  } catch (const std::exception&) {
    // Already stopped.
  }
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

// After saving, this object no longer stops the server; whoever adopts the state file takes that
// on.
void PostgresServer::save(const fs::path& state) {
  std::ofstream(state) << "bin=" << bin_.string() << "\ndir=" << dir_.string() << "\npassword=" << password_
                       << "\nport=" << port_ << "\nuid=" << uid_ << "\ngid=" << gid_ << "\n";
  owned_ = false;
}

std::unique_ptr<PostgresServer> PostgresServer::attach(const fs::path& state) {
  auto values = read_state(state);
  // operator[] yields an empty string for a missing key, so a file without dir is rejected here.
  if (values["dir"].empty()) throw std::runtime_error("no PostgreSQL server described in " + state.string());
  std::unique_ptr<PostgresServer> server(new PostgresServer());
  server->bin_ = values["bin"];
  server->dir_ = values["dir"];
  server->password_ = values["password"];
  // stoi and stoul throw if the port, uid or gid entries are missing or not numeric.
  server->port_ = static_cast<unsigned short>(std::stoi(values["port"]));
  server->uid_ = static_cast<uid_t>(std::stoul(values["uid"]));
  server->gid_ = static_cast<gid_t>(std::stoul(values["gid"]));
  server->owned_ = false;
  return server;
}

std::unique_ptr<PostgresServer> PostgresServer::adopt(const fs::path& state) {
  auto server = attach(state);
  server->owned_ = true;
  return server;
}

std::string PostgresServer::uri(std::string_view database) const {
  return fmt::format("postgresql://vorn:{}@127.0.0.1:{}/{}", password_, port_, database);
}

std::string PostgresServer::create_database() {
  static std::atomic<int> counter{0};
  // The pid and a per-process counter keep names distinct across processes and calls; the name
  // needs no quoting.
  const auto name = fmt::format("vorn_test_{}_{}", ::getpid(), ++counter);
  auto admin = bridge::pg::Connection::open(uri("postgres"));
  if (!admin) throw std::runtime_error(admin.error());
  if (auto created = admin->exec("CREATE DATABASE " + name); !created.ok()) throw std::runtime_error(created.error());
  return uri(name);
}

PostgresServer* shared_postgres() {
  // Initialised once, even with concurrent callers. The result is null when no state file is given
  // and no binaries are installed, so callers must check. An attached server is left running at
  // exit.
  static const std::unique_ptr<PostgresServer> server = []() -> std::unique_ptr<PostgresServer> {
    if (const char* state = std::getenv("VORN_TEST_POSTGRES"); state != nullptr && fs::exists(state)) {
      return PostgresServer::attach(state);
    }
    if (!postgres_binaries()) return nullptr;
    return PostgresServer::start();
  }();
  return server.get();
}

}  // namespace vorn::testing
