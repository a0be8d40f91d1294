/*
 * Tests how a game binary's working directory is chosen and how GameProcess launches a script,
 * sends its output to a log beside it, reports status and stops an earlier game. Each fixture test
 * writes a small shell script into a scratch directory, launches it, then polls process liveness
 * and the log file, because the child runs and is reaped while the test goes on. TearDown kills
 * whatever game is left, so no sleeping child outlives a test.
 */
#include "play/game_process.hpp"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "scratch_dir.hpp"

namespace vorn::bridge {
namespace {

using namespace std::chrono_literals;

// Signal 0 delivers nothing but still fails for a pid that no longer exists. A zombie that has not
// been reaped still counts as alive, which is why the tests poll instead of checking once.
bool alive(std::uint32_t pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

// Polls `condition` until it holds or `limit` has passed; whether it held.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit) {
  // The steady clock keeps wall-clock changes from stretching or cutting the wait. The condition
  // is tested before the deadline, so a limit of 0ms still gets one check; between checks the loop
  // sleeps 5ms.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
}

// The child is killed but reaped in the background: wait until it is gone.
bool gone_within(std::uint32_t pid, std::chrono::milliseconds limit) {
  return eventually([pid] { return !alive(pid); }, limit);
}

// A file that does not exist yet reads as an empty string rather than failing, so the polls below
// can start before the game has created its log.
std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Traced results: proj/target/debug/game resolves to proj, which has assets; bare has no assets
// but still climbs past target/debug to bare; opt/g/bin has neither and stays the binary's own
// directory. An existing override wins and a missing one falls back. Relative inputs stay
// relative, and a bare name gives ".".
TEST(GameWorkingDir, NearestAssetsThenTargetThenParent) {
  testing::ScratchDir dir;
  const auto root = dir.path();
  std::filesystem::create_directories(root / "proj/assets");
  std::filesystem::create_directories(root / "proj/target/debug");
  std::filesystem::create_directories(root / "bare/target/debug");
  std::filesystem::create_directories(root / "opt/g/bin");
  const auto at = [&](const char* relative) { return (root / relative).string(); };

  EXPECT_EQ(game_working_dir(at("proj/target/debug/game"), std::nullopt), at("proj"));
  EXPECT_EQ(game_working_dir(at("bare/target/debug/game"), std::nullopt), at("bare"));
  EXPECT_EQ(game_working_dir(at("opt/g/bin/game"), std::nullopt), at("opt/g/bin"));
  EXPECT_EQ(game_working_dir(at("opt/g/bin/game"), at("bare")), at("bare"));
  EXPECT_EQ(game_working_dir(at("opt/g/bin/game"), at("no/such/dir")), at("opt/g/bin"));
  EXPECT_EQ(game_working_dir("target/debug/game", std::nullopt), "target/debug");
  EXPECT_EQ(game_working_dir("game", std::nullopt), ".");
}

class GameProcessTest : public ::testing::Test {
 protected:
  // Runs after every test, including one whose ASSERT stopped it early, so a sleeping game never
  // survives into the next test.
  void TearDown() override { game.kill(); }
  testing::ScratchDir dir;
  GameProcess game;
};

TEST_F(GameProcessTest, LaunchWritesTheLogAndReportsStatus) {
  // The script sits in bin/, so its log is expected at bin/game.log. exec replaces the shell with
  // sleep, so the launched pid stays the running process for the whole test.
  const auto script = dir.write("bin/game", "#!/bin/sh\necho \"out $1 $2\"\necho err >&2\nexec sleep 30\n", true);
  ::testing::internal::CaptureStdout();
  // The arguments are passed one by one, so "Big Hall" reaches the script as a single $2 with its
  // space kept. Stdout is captured because launching prints one announcement line.
  auto launched = game.launch_with_cwd(script.string(), {"--level", "Big Hall"}, std::nullopt);
  const auto console = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(launched) << launched.error();
  const auto log = (dir.path() / "bin/game.log").string();
  EXPECT_EQ(launched->log_path, log);
  EXPECT_EQ(console, "[bridge] Game launched: pid=" + std::to_string(launched->pid) + ", cwd=" +
                         (dir.path() / "bin").string() + ", log=" + log + "\n");

  const auto status = game.status();
  EXPECT_TRUE(status.running);
  EXPECT_EQ(status.pid, launched->pid);
  // The poll's result is ignored; the EXPECT below reports the failure with the real text if the
  // log never fills. Both stdout and stderr are expected to reach the one log.
  eventually([&] { return read_text(log) == "out --level Big Hall\nerr\n"; }, 2s);
  EXPECT_EQ(read_text(log), "out --level Big Hall\nerr\n");

  // kill returns before the child is reaped, so liveness is polled for up to 5s instead of being
  // checked at once.
  game.kill();
  EXPECT_TRUE(gone_within(launched->pid, 5s));
  EXPECT_FALSE(game.status().running);
}

TEST_F(GameProcessTest, AGameThatEndsIsClearedByTheStatusQuery) {
  const auto script = dir.write("quick", "#!/bin/sh\nexit 0\n", true);
  auto launched = game.launch_with_cwd(script.string(), {}, dir.path().string());
  ASSERT_TRUE(launched) << launched.error();
  // Seeded as running, so the assertions below still fail if the poll never manages to update it.
  GameStatus status{true, launched->pid};
  eventually([&] { return !(status = game.status()).running; }, 5s);
  EXPECT_FALSE(status.running);
  EXPECT_EQ(status.pid, std::nullopt);
}

TEST_F(GameProcessTest, ANewLaunchStopsThePreviousGameAndTruncatesTheLog) {
  // Each game writes its own pid, so the log shows whose lines it holds.
  const auto script = dir.write("game", "#!/bin/sh\necho started $$\nexec sleep 30\n", true);
  // The second launch is expected to stop the first game and reopen the log truncated. Only then
  // does the log hold just the second pid's line.
  auto first = game.launch_with_cwd(script.string(), {}, std::nullopt);
  ASSERT_TRUE(first) << first.error();
  auto second = game.launch_with_cwd(script.string(), {}, std::nullopt);
  ASSERT_TRUE(second) << second.error();
  EXPECT_TRUE(gone_within(first->pid, 5s));
  EXPECT_TRUE(alive(second->pid));
  const auto expected = "started " + std::to_string(second->pid) + "\n";
  // The wait looks for the second game's line. The exact comparison after it then shows that no
  // line from the first game survived the truncation.
  EXPECT_TRUE(eventually([&] { return read_text(second->log_path).find(expected) != std::string::npos; }, 2s));
  EXPECT_EQ(read_text(second->log_path), expected);
}

TEST_F(GameProcessTest, OverlappingLaunchesLeaveOneGameRunning) {
  const auto script = dir.write("game", "#!/bin/sh\nexec sleep 30\n", true);
  // Each of the six threads writes only its own slot, so the vector needs no lock. A slot still 0
  // afterwards marks a failed launch.
  std::vector<std::uint32_t> pids(6);
  std::vector<std::thread> launchers;
  for (auto& pid : pids) {
    launchers.emplace_back([&, slot = &pid] {
      if (auto launched = game.launch_with_cwd(script.string(), {}, std::nullopt)) *slot = launched->pid;
    });
  }
  for (auto& launcher : launchers) launcher.join();
  const auto running = game.status();
  ASSERT_TRUE(running.running);
  for (const auto pid : pids) {
    ASSERT_NE(pid, 0u);
    // Of the six launches, only the pid that status reports may still be alive; every other one
    // must have been stopped.
    if (pid != running.pid) {
      EXPECT_TRUE(gone_within(pid, 5s)) << pid;
    }
  }
}

TEST_F(GameProcessTest, FailuresAreTexts) {
  auto missing = game.launch_with_cwd((dir.path() / "nope").string(), {}, std::nullopt);
  ASSERT_FALSE(missing);
  // Failure texts carry the OS message and the errno as "(os error N)". Here errno 2 means the
  // program does not exist.
  EXPECT_EQ(missing.error(), "Unable to launch '" + (dir.path() / "nope").string() +
                                 "': No such file or directory (os error 2)");

  const auto script = dir.write("ro/game", "#!/bin/sh\n", true);
  // The directory becomes read and execute only, so the script can run but game.log cannot be
  // created beside it.
  std::filesystem::permissions(dir.path() / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root ignores directory permissions, so the unwritable case is only checked for other users.
  if (::geteuid() != 0) {
    auto unwritable = game.launch_with_cwd(script.string(), {}, std::nullopt);
    ASSERT_FALSE(unwritable);
    EXPECT_EQ(unwritable.error(), "Unable to create game.log '" + (dir.path() / "ro/game.log").string() +
                                      "': Permission denied (os error 13)");
  }
}

TEST_F(GameProcessTest, RelativeProgramPathsAreOursNotTheGames) {
  testing::ScratchDir here(true, "-cwd");
  here.write("build/assets/.keep", "");
  here.write("build/target/debug/game", "#!/bin/sh\npwd\n", true);
  // These relative paths resolve against the test process's current directory. The expectations
  // only hold if that is here's path.
  auto launched = game.launch_with_cwd("build/target/debug/game", {}, std::nullopt);
  ASSERT_TRUE(launched) << launched.error();
  // The log path comes back relative, as the caller gave it. Meanwhile the game runs in build, the
  // directory with assets, as its pwd output shows.
  EXPECT_EQ(launched->log_path, "build/game.log");
  eventually([] { return !read_text("build/game.log").empty(); }, 2s);
  EXPECT_EQ(read_text("build/game.log"), (here.path() / "build").string() + "\n");
}

}  // namespace
}  // namespace vorn::bridge
