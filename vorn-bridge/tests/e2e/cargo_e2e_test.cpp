/*
 * Drives the bridge's cargo build, run and kill requests over its WebSocket. A fake cargo, found
 * through the PATH given to the bridge, hands each call to the test project's own fake-cargo.sh.
 * One bridge and one tools folder are shared by the whole suite, created in SetUpTestSuite and
 * deleted in TearDownTestSuite. Each test gets its own temporary folder and client connection. A
 * build answers Ok at once, then streams BuildOutput events: a started event carrying cargo's PID,
 * one event per output line, and a finished event with success set. The tests also wait for
 * matching lines in the bridge's own stdout and stderr logs.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "tools_support.hpp"
#include "text_pattern.hpp"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
using namespace motor;

// A fake cargo that runs the project's own fake-cargo.sh, so each test scripts it.
constexpr std::string_view fake_cargo = R"(
if [ -x ./fake-cargo.sh ]; then exec ./fake-cargo.sh "$@"; fi
echo "no fake-cargo.sh in $PWD" >&2
exit 1
)";

class Cargo : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the fixture's client_ below can already read
  // bridge_->ws_port().
  static void SetUpTestSuite() {
    tools_ = new TempDir();
    write_script(tools_->path() / "cargo", fake_cargo);
    // The bridge is started with a PATH built from the tools folder, so the fake script is what it
    // runs as cargo.
    bridge_ = new Bridge(Bridge::Options{{}, {{"PATH", path_with(tools_->path())}}, {}});
  }
  // Deletes the bridge before the tools folder that holds its cargo script.
  static void TearDownTestSuite() {
    delete bridge_;
    delete tools_;
  }
  static LineLog& out() { return bridge_->process().out(); }
  static LineLog& err() { return bridge_->process().err(); }

  // A project directory whose cargo does what `script` says.
  std::string project(std::string_view script) {
    // Each test writes the script into its own temporary folder, so tests never see each other's
    // scripts.
    write_script(dir_.path() / "game/fake-cargo.sh", script);
    return (dir_.path() / "game").string();
  }

  static TempDir* tools_;
  static Bridge* bridge_;
  TempDir dir_;
  // Built per test from the shared bridge, so each test has its own connection.
  WsClient client_{bridge_->ws_port()};
};
TempDir* Cargo::tools_ = nullptr;
Bridge* Cargo::bridge_ = nullptr;

const BridgeResponse ok = response::Ok{};

pid_t pid_of_started(const response::BuildOutput& event) {
  // Reads the PID from the started event's stderr text, and returns -1 when the text does not have
  // that form.
  static const test_support::TextPattern started(R"(\[bridge\] cargo PID (\d+) lancé, attente de sortie…)");
  const auto match = started.match(event.stderr_text);
  if (!match) return -1;
  return std::stoi((*match)[1]);
}

std::vector<std::string> texts_in(const std::vector<response::BuildOutput>& events,
                                  const std::vector<std::string>& wanted) {
  // Keeps, in event order, the texts listed in wanted. Comparing the result with wanted then
  // checks that each appears exactly once and in its stream's order.
  std::vector<std::string> found;
  for (const auto& event : events) {
    if (std::ranges::find(wanted, event.stderr_text) != wanted.end()) found.push_back(event.stderr_text);
  }
  return found;
}

TEST_F(Cargo, BuildStreamsEveryLineThenReportsSuccess) {
  const auto dir = project(R"(
printf '%s\n' "$*" > args.txt
echo out1
echo err1 >&2
printf 'bad \377 line\n' >&2
printf 'crlf line\r\n'
head -c 3145728 /dev/zero | tr '\0' 'x' >&2; echo >&2
echo err2 >&2
printf 'no line feed at the end'
)");
  // The build arguments follow "build", as args.txt shows below.
  EXPECT_EQ(call(client_, request::CargoBuild{dir, {"--release"}}), ok);
  const auto events = receive_until_finished(client_);
  ASSERT_GE(events.size(), 2u);
  const pid_t pid = pid_of_started(events.front());
  ASSERT_GT(pid, 0) << events.front().stderr_text;
  EXPECT_FALSE(events.front().finished);
  EXPECT_EQ(events.front().success, std::nullopt);

  // Matches the 3145728 bytes (3 × 1024 × 1024) written to stderr as one line.
  const std::string big(3u * 1024 * 1024, 'x');
  // Each stream keeps its order; the two interleave freely. The invalid line is skipped.
  EXPECT_EQ(texts_in(events, {"out1", "crlf line", "no line feed at the end"}),
            (std::vector<std::string>{"out1", "crlf line", "no line feed at the end"}));
  EXPECT_EQ(texts_in(events, {"err1", big, "err2"}), (std::vector<std::string>{"err1", big, "err2"}));
  // 3 stdout lines plus 3 of the 4 stderr lines give six line events, since the 0xff line is
  // dropped. The started and finished events make eight.
  EXPECT_EQ(events.size(), 8u);  // started, six lines, finished
  // Lines from stdout arrive in stderr_text too, so stdout_text stays empty throughout.
  for (const auto& event : events) EXPECT_EQ(event.stdout_text, "");

  const auto& last = events.back();
  EXPECT_TRUE(test_support::full_match(last.stderr_text, R"(\[bridge\] cargo finished in \d+s — ✓ success)"))
      << last.stderr_text;
  EXPECT_EQ(last.success, true);
  EXPECT_EQ(read_file(fs::path(dir) / "args.txt"), "build --release\n");

  const auto id = std::to_string(pid);
  EXPECT_TRUE(out().wait_for("[Build] Command: cargo build --release (cwd=" + dir + ")", 2s));
  EXPECT_TRUE(out().wait_for("[Build] PID " + id + " — reading stdout+stderr…", 2s));
  EXPECT_TRUE(out().wait_for("[Build:" + id + ":out] out1", 2s));
  EXPECT_TRUE(out().wait_for("[Build:" + id + ":err] err2", 2s));
  EXPECT_TRUE(out().wait_for("[Build:" + id + "] EOF stdout — 3 lines", 2s));
  // The stderr count of 3 confirms the dropped line is not counted.
  EXPECT_TRUE(out().wait_for("[Build:" + id + "] EOF stderr — 3 lines", 2s));
  EXPECT_TRUE(out().wait_for("[Build:" + id + "] Finished in ", 2s));
  EXPECT_TRUE(out().wait_for("[Bridge:watch] → BuildOutput(finished=true, success=Some(true), stderr=[bridge] cargo finished in ", 2s));
  // cargo must be reaped, not merely exited.
  EXPECT_TRUE(process_gone(pid, 2s));
}

TEST_F(Cargo, FailingBuildEndsFailed) {
  const auto dir = project("echo 'error[E0425]: cannot find value' >&2\nexit 101\n");
  EXPECT_EQ(call(client_, request::CargoBuild{dir, {}}), ok);
  const auto events = receive_until_finished(client_);
  // The three events are: started, the one error line, finished.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].stderr_text, "error[E0425]: cannot find value");
  EXPECT_TRUE(events[2].stderr_text.ends_with("s — ✗ failed")) << events[2].stderr_text;
  EXPECT_EQ(events[2].success, false);
  EXPECT_TRUE(out().wait_for("[Build] Command: cargo build (cwd=" + dir + ")", 2s));
}

TEST_F(Cargo, MissingDirectoryIsDiagnosedWithoutStartingCargo) {
  // The parent holds a folder and a file, and the listing shows them in name order even though b
  // was created first.
  fs::create_directory(dir_.path() / "b");
  write_file(dir_.path() / "a", "");
  const auto missing = (dir_.path() / "game").string();
  EXPECT_EQ(call(client_, request::CargoBuild{missing, {}}), ok);
  const auto events = receive_until_finished(client_);
  const std::vector<std::string> expected{
      "Error: build directory missing: " + missing,
      "(hint: click ⚡ Generate first, or use the Build button which does Codegen+Build in one step).",
      "Contents of " + dir_.path().string() + ":",
      "  - a",
      "  - b",
      "",
  };
  // cargo is never started, so no PID event comes before the diagnosis.
  EXPECT_EQ(stderr_texts(events), expected);
  EXPECT_EQ(events.back().success, false);
  EXPECT_TRUE(err().wait_for("[Build] ❌ Directory does not exist: " + missing, 2s));
  EXPECT_TRUE(err().wait_for("[Build]   - b", 2s));

  TempDir empty;
  // An empty parent folder is listed as a single "  (vide)" line, the fourth of five events.
  EXPECT_EQ(call(client_, request::CargoBuild{(empty.path() / "game").string(), {}}), ok);
  const auto empty_events = receive_until_finished(client_);
  ASSERT_EQ(empty_events.size(), 5u);
  EXPECT_EQ(empty_events[3].stderr_text, "  (vide)");
}

TEST_F(Cargo, LaunchFailureIsTheClosingEvent) {
  write_file(dir_.path() / "not-a-dir", "");
  const auto file = (dir_.path() / "not-a-dir").string();
  // A regular file used as the working directory makes the launch fail with error 20. The finished
  // event is the only one and carries both the error and the command.
  EXPECT_EQ(call(client_, request::CargoBuild{file, {}}), ok);
  const auto events = receive_until_finished(client_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], finished(false, "Error launching cargo: Not a directory (os error 20)\n"
                                       "  Command: cargo build (cwd=" + file + ")"));
  EXPECT_TRUE(err().wait_for("[Build] ❌ Error launching cargo: Not a directory (os error 20)", 2s));
  EXPECT_TRUE(err().wait_for("[Build]   Command: cargo build (cwd=" + file + ")", 2s));
}

TEST_F(Cargo, ClosedConnectionStopsTheReadersAndTheChildIsReaped) {
  // The fake cargo execs the script, so $$ is the PID the bridge reported, and pid.txt lets the
  // test confirm it.
  const auto dir = project("echo $$ > pid.txt\nwhile :; do echo tick >&2; /bin/sleep 0.05; done\n");
  // A second client, used at the end to show the bridge still answers after the first connection
  // closed.
  WsClient other(bridge_->ws_port());
  EXPECT_EQ(call(client_, request::CargoBuild{dir, {}}), ok);
  const pid_t pid = pid_of_started(std::get<response::BuildOutput>(receive(client_)));
  EXPECT_EQ(std::get<response::BuildOutput>(receive(client_)).stderr_text, "tick");
  // Closing while output still flows makes the bridge's stderr reader fail to send and stop
  // reading.
  client_.close();

  const auto id = std::to_string(pid);
  EXPECT_TRUE(err().wait_for("[Build:" + id + "] ⚠️ WS closed (stderr line ", 5s));
  EXPECT_TRUE(out().wait_for("[Build:" + id + "] EOF stderr — ", 5s));
  // The loop dies writing to the closed pipe; the job reaps it and ends.
  EXPECT_TRUE(out().wait_for("[Build:" + id + "] Finished in ", 5s));
  EXPECT_EQ(read_file(fs::path(dir) / "pid.txt"), id + "\n");
  EXPECT_TRUE(process_gone(pid, 2s));
  EXPECT_EQ(call(other, request::Ping{}), BridgeResponse(response::Pong{}));
}

TEST_F(Cargo, RunStartsTheGameAndKillStopsIt) {
  const auto dir = project("printf '%s\\n' \"$*\" > run-args.txt\nexec /bin/sleep 30\n");
  // Per the expectations below, the script sees only "run --release". The trailing "cargo" in the
  // request does not reach it, though the bridge logs all three.
  const auto answer = call(client_, request::CargoRun{dir, {"run", "--release", "cargo"}});
  ASSERT_TRUE(std::holds_alternative<response::ProcessStarted>(answer)) << to_json(answer);
  const auto pid = std::get<response::ProcessStarted>(answer).pid;
  EXPECT_TRUE(eventually([&] { return read_file(fs::path(dir) / "run-args.txt") == "run --release\n"; }, 2s));
  EXPECT_TRUE(out().wait_for(R"([Run] cargo run ["run", "--release", "cargo"] dans )" + dir, 2s));
  EXPECT_TRUE(out().wait_for("[Run] PID: " + std::to_string(pid), 2s));

  EXPECT_EQ(call(client_, request::KillProcess{pid}), ok);
  EXPECT_TRUE(out().wait_for("[Kill] PID: " + std::to_string(pid), 2s));
  // Killed and reaped: no zombie is left behind.
  EXPECT_TRUE(process_gone(static_cast<pid_t>(pid), 2s));

  // A missing folder fails at once as an Error reply rather than a started process.
  EXPECT_EQ(call(client_, request::CargoRun{(dir_.path() / "missing").string(), {}}),
            BridgeResponse(response::Error{"CargoRun: No such file or directory (os error 2)"}));
}

TEST_F(Cargo, KillRefusesPidsThatReachMoreThanOneProcess) {
  const auto own = static_cast<std::uint32_t>(bridge_->process().pid());
  // A signal sent to the id of one of the bridge's threads would kill the bridge.
  std::uint32_t own_thread = 0;
  // Any thread id other than the process id will do; the last one found is kept.
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(own) + "/task")) {
    const auto id = static_cast<std::uint32_t>(std::stoul(task.path().filename().string()));
    if (id != own) own_thread = id;
  }
  ASSERT_NE(own_thread, 0u);
  // 0 would signal the whole process group. 2147483648 and 4294967295 become negative as pid_t,
  // and 4294967295 becomes -1, which reaches every process the caller may signal. The bridge's own
  // pid or a thread id would hit the bridge itself. Each must be refused with a message naming the
  // pid and logged on stderr.
  for (const std::uint32_t pid : {0u, 2147483648u, 4294967295u, own, own_thread}) {
    const auto answer = call(client_, request::KillProcess{pid});
    ASSERT_TRUE(std::holds_alternative<response::Error>(answer)) << pid;
    const auto& message = std::get<response::Error>(answer).message;
    EXPECT_NE(message.find(std::to_string(pid)), std::string::npos) << message;
    EXPECT_TRUE(err().wait_for("[Kill] ❌ " + message, 2s));
  }
  EXPECT_EQ(call(client_, request::Ping{}), BridgeResponse(response::Pong{}));

  // A pid nobody has: kill's own complaint, line feed included.
  EXPECT_EQ(call(client_, request::KillProcess{2147483647u}),
            BridgeResponse(response::Error{"kill: (2147483647): No such process\n"}));
}

TEST(CargoWithoutTools, LaunchFailsWhenCargoIsNotOnThePath) {
  TempDir empty_bin;
  // PATH points at an empty folder, so neither cargo nor kill can be found.
  Bridge bridge(Bridge::Options{{}, {{"PATH", empty_bin.path().string()}}, {}});
  WsClient client(bridge.ws_port());
  const auto dir = bridge.cwd().string();
  EXPECT_EQ(call(client, request::CargoBuild{dir, {"-q"}}), ok);
  // The launch failure gives a single finished event naming the command with its -q argument.
  EXPECT_EQ(receive_until_finished(client),
            std::vector{finished(false, "Error launching cargo: No such file or directory (os error 2)\n"
                                        "  Command: cargo build -q (cwd=" + dir + ")")});
  // The reply is the launch error for kill itself, not a message about pid 1.
  EXPECT_EQ(call(client, request::KillProcess{1}),
            BridgeResponse(response::Error{"kill: No such file or directory (os error 2)"}));
}

}  // namespace
}  // namespace vorn::e2e
