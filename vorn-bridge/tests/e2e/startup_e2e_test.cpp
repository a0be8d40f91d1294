/*
 * Runs the real bridge binary with chosen arguments and checks what it prints, how it exits and
 * what it leaves on disk at startup. Bridge keeps a running instance for the test, and
 * run_bridge_to_end runs the binary until it exits and returns its status, standard output and
 * standard error. Most tests take ports from free_port so that runs do not collide. The cases
 * cover the banner's order, the machine UUID file, help and version, usage errors (exit 2), bind
 * and port failures and an unreadable database (exit 1).
 */
#include <filesystem>
#include <fstream>
#include <algorithm>

#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include "harness.hpp"
#include "text_pattern.hpp"

namespace vorn::e2e {
namespace {

namespace asio = boost::asio;

// Arguments that set both ports. For example, (5000, 5001) gives --port 5000 --http-port 5001.
std::vector<std::string> ports_args(unsigned short ws, unsigned short http) {
  return {"--port", std::to_string(ws), "--http-port", std::to_string(http)};
}

TEST(Startup, BannerLinesInOrder) {
  Bridge bridge;
  auto& out = bridge.process().out();
  // Waiting for the listen text gives the fixed banner lines time to print. lines() only returns
  // what has been read so far.
  ASSERT_TRUE(out.wait_for("listening on ws://", 10s));
  const auto lines = out.lines();
  ASSERT_GE(lines.size(), 6u) << out.text();
  // Each run generates a new UUID, so it is taken from the fourth line after its prefix. The
  // second line must then carry the same value.
  const auto uuid = lines[3].substr(std::string("Machine UUID: ").size());
  const std::vector<std::string> expected_start{
      "=== vorn-bridge v0.5.171 (protocol v8) ===",
      "New machine UUID: " + uuid,
      "Telemetry SQLite: vorn_telemetry.db",
  };
  EXPECT_EQ(lines[0], expected_start[0]);
  EXPECT_EQ(lines[1], expected_start[1]);
  EXPECT_EQ(lines[2], expected_start[2]);
  EXPECT_EQ(lines[3], "Machine UUID: " + uuid);
  // The two server tasks print their lines concurrently with the last banner line.
  const auto open_line = "Open http://127.0.0.1:" + std::to_string(bridge.http_port()) + " in your browser";
  const auto listen_line = "vorn-bridge listening on ws://127.0.0.1:" + std::to_string(bridge.ws_port());
  // The last three lines come from tasks that print concurrently. After the four fixed lines they
  // are checked as a set, with their order free.
  ASSERT_TRUE(out.wait_for("Static HTTP on", 10s));
  const auto later = out.lines();
  const std::vector<std::string> tail(later.begin() + 4, later.end());
  EXPECT_EQ(tail.size(), 3u) << out.text();
  EXPECT_NE(std::ranges::find(tail, open_line), tail.end()) << out.text();
  EXPECT_NE(std::ranges::find(tail, listen_line), tail.end()) << out.text();
  // A normal start creates the database in the working directory and writes nothing to standard
  // error.
  EXPECT_TRUE(std::filesystem::exists(bridge.cwd() / "vorn_telemetry.db"));
  EXPECT_TRUE(bridge.process().err().lines().empty()) << bridge.process().err().text();
}

TEST(Startup, MachineIdentityIsKeptAcrossRuns) {
  TempDir dir;
  // A UUID file already exists, with a trailing newline. It must be read back as plain "abc", and
  // no new UUID may be announced.
  std::ofstream(dir.path() / ".vorn_machine_uuid") << "abc\n";
  Process process(bridge_executable(), {ports_args(free_port(), free_port()), dir.path(), {}, {}});
  // The UUID line comes before the concurrent lines, so once this line is seen the UUID line has
  // already been printed.
  ASSERT_TRUE(process.out().wait_for("Open http://", 10s));
  EXPECT_TRUE(process.out().wait_for("Machine UUID: abc", 1s));
  EXPECT_EQ(process.out().text().find("New machine UUID"), std::string::npos);
}

TEST(Startup, HelpAndVersionExitZero) {
  TempDir dir;
  const auto version = run_bridge_to_end({"--version"}, dir.path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vorn-bridge 0.5.171");

  const auto short_help = run_bridge_to_end({"-h"}, dir.path());
  EXPECT_EQ(short_help.status, 0);
  // The short help must name each option with its value name, the default ports and the default
  // address.
  for (const char* text : {"--port", "PORT", "Port WebSocket", "--http-port", "HTTP_PORT",
                           "Port HTTP pour servir l'éditeur web", "--bind", "BIND", "Adresse d'écoute",
                           "--web-dir", "WEB_DIR", "9800", "9801", "127.0.0.1",
                           "--dangerously-allow-remote", "Bridge local pour Kelvane web."}) {
    EXPECT_NE(short_help.out.find(text), std::string::npos) << text;
  }
  // The last sentence of the remote-access warning appears only in the long help.
  EXPECT_EQ(short_help.out.find("À n'activer QUE"), std::string::npos);

  const auto long_help = run_bridge_to_end({"--help"}, dir.path());
  EXPECT_EQ(long_help.status, 0);
  // The long form adds a full stop, an empty line and one more sentence (the help
  // layout indents the continuation lines).
  EXPECT_TRUE(test_support::contains_match(
      long_help.out, "à toute personne qui atteint son port\\.\n *\n *À n'activer QUE sur un "
                     "réseau de confiance \\(LAN privé de dev\\) ou avec un reverse-proxy "
                     "authentifié devant\\."))
      << long_help.out;
  // Printing help or version must not open or create the telemetry database.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vorn_telemetry.db"));
}

TEST(Startup, UsageErrorsExitTwo) {
  TempDir dir;
  // The cases are an unknown option, a missing value, a port over 65535, a negative port, a
  // non-numeric port and a stray positional argument.
  const std::vector<std::vector<std::string>> cases{
      {"--no-such-option"}, {"--port"}, {"--port", "70000"}, {"--port", "-1"},
      {"--http-port", "abc"}, {"stray"},
  };
  for (const auto& args : cases) {
    const auto result = run_bridge_to_end(args, dir.path());
    // Usage errors exit with status 2, which is distinct from runtime failures (status 1), and
    // they stop before the banner is printed.
    EXPECT_EQ(result.status, 2) << args[0];
    EXPECT_FALSE(result.err.empty()) << args[0];
    EXPECT_EQ(result.out.find("==="), std::string::npos);
  }
}

TEST(Startup, BindAddressesAreNumeric) {
  TempDir dir;
  // A host name and a bare IPv6 text both end the run with status 1 and an "Error: " message.
  for (const char* bind : {"localhost", "::1"}) {
    auto args = ports_args(free_port(), free_port());
    args.insert(args.end(), {"--bind", bind});
    const auto result = run_bridge_to_end(args, dir.path());
    EXPECT_EQ(result.status, 1) << bind;
    EXPECT_NE(result.err.find("Error: "), std::string::npos) << bind;
  }
}

TEST(Startup, PortInUseGivesTheDiagnosisWithShiftedPorts) {
  TempDir dir;
  asio::io_context io;
  // Binding to port 0 lets the system pick a free port, which stays taken for as long as this
  // acceptor lives.
  asio::ip::tcp::acceptor taken(io, {asio::ip::make_address("127.0.0.1"), 0});
  const unsigned short ws = taken.local_endpoint().port();
  const unsigned short http = free_port();
  const auto result = run_bridge_to_end(ports_args(ws, http), dir.path());
  EXPECT_EQ(result.status, 1);
  const auto w = std::to_string(ws);
  const auto h = std::to_string(http);
  // The suggested ports are both shifted by 10. With ports 40000 and 40001, the message proposes
  // --port 40010 --http-port 40011.
  const auto w10 = std::to_string(ws + 10);
  const auto h10 = std::to_string(http + 10);
  EXPECT_EQ(result.err,
            "\n❌ Port " + w + " (WebSocket) is already in use.\n\n"
            "Probable cause: another vorn-bridge instance is already running\n"
            "(or another program is using this port).\n\nSolutions:\n\n"
            "  1) Close any existing vorn-bridge instance:\n       pkill vorn-bridge\n\n"
            "  2) See who is using the port:\n       sudo lsof -i :" + w + "\n\n"
            "  3) Launch vorn-bridge on different ports:\n"
            "       vorn-bridge --port " + w10 + " --http-port " + h10 + "\n\n"
            "     Then in the browser, open the editor with the new WS port:\n"
            "       http://127.0.0.1:" + h10 + "/?bridge_port=" + w10 + "\n"
            "     (the WS port is remembered in the browser, one-time setup)\n");
  // Only the version banner is printed, and no database file exists yet when the port check fails.
  EXPECT_EQ(result.out, "=== vorn-bridge v0.5.171 (protocol v8) ===");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vorn_telemetry.db"));

  // The HTTP port is checked second, with its own label.
  const auto http_taken = run_bridge_to_end(ports_args(free_port(), ws), dir.path());
  EXPECT_EQ(http_taken.status, 1);
  EXPECT_NE(http_taken.err.find("❌ Port " + w + " (HTTP) is already in use."), std::string::npos);
}

TEST(Startup, UnbindableAddressIsReported) {
  TempDir dir;
  // 192.0.2.1 (TEST-NET-1) is not an address of this machine.
  auto args = ports_args(9800, 9801);
  args.insert(args.end(), {"--bind", "192.0.2.1"});
  const auto result = run_bridge_to_end(args, dir.path());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "\n❌ Unable to listen on 192.0.2.1:9800 (WebSocket): Cannot assign requested address\n");
}

TEST(Startup, RemoteFlagPrintsTheWarning) {
  // The options are the arguments, the variables to set and the variables to unset.
  Bridge bridge({{"--dangerously-allow-remote"}, {}, {}});
  // Waiting for the second warning line ensures both lines are in the log before the whole of
  // standard error is compared.
  EXPECT_TRUE(bridge.process().err().wait_for("this port", 5s));
  EXPECT_EQ(bridge.process().err().lines(),
            (std::vector<std::string>{
                "⚠️  --dangerously-allow-remote enabled: any machine that can reach",
                "⚠️  this port can read/write files and launch processes."}));
}

TEST(Startup, UnusableDatabaseStopsTheStart) {
  TempDir dir;
  // A 4096-byte file of 'x' is not an SQLite database. The bridge must exit with status 1 and name
  // the file in its message.
  std::ofstream(dir.path() / "vorn_telemetry.db") << std::string(4096, 'x');
  const auto result = run_bridge_to_end(ports_args(free_port(), free_port()), dir.path());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("SQLite telemetry vorn_telemetry.db: file is not a database"), std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace vorn::e2e
