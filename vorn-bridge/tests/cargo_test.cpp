/*
 * Covers the pure helpers behind cargo builds and runs: the command text shown for a build, the
 * diagnosis printed when the build directory is missing, the argument vector for cargo run, and
 * the checks made before a process id is signalled. The kill test uses the Linux gettid call to
 * obtain a real thread id.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "tools/cargo_build.hpp"
#include "tools/cargo_run_kill.hpp"

namespace vorn::bridge {
namespace {

TEST(CargoBuild, CommandText) {
  // Arguments are joined with single spaces and no quoting, so "x y" appears as two words. The
  // working directory follows in parentheses.
  EXPECT_EQ(build_command_text({"--release"}, "/p/game"), "cargo build --release (cwd=/p/game)");
  EXPECT_EQ(build_command_text({}, "/p/game"), "cargo build (cwd=/p/game)");
  EXPECT_EQ(build_command_text({"--features", "x y"}, "g"), "cargo build --features x y (cwd=g)");
}

TEST(CargoBuild, DiagnosisListsTheParentSorted) {
  e2e::TempDir dir;
  std::filesystem::create_directory(dir.path() / "b");
  std::ofstream(dir.path() / "a") << "x";
  const auto missing = (dir.path() / "game").string();
  // The diagnosis names the missing path, adds a hint, then lists every entry of the parent, files
  // and folders alike, sorted by name and indented with "  - ".
  const std::vector<std::string> expected{
      "Error: build directory missing: " + missing,
      "(hint: click ⚡ Generate first, or use the Build button which does Codegen+Build in one step).",
      "Contents of " + dir.path().string() + ":",
      "  - a",
      "  - b",
  };
  EXPECT_EQ(missing_dir_diagnosis(missing), expected);
}

TEST(CargoBuild, DiagnosisOfEmptyUnlistableAndParentlessPaths) {
  e2e::TempDir dir;
  // Only the last line is compared. An empty parent gives a placeholder, and a parent that cannot
  // be listed gives the OS error text with its number.
  auto last = [](const std::vector<std::string>& lines) { return lines.back(); };
  EXPECT_EQ(last(missing_dir_diagnosis((dir.path() / "game").string())), "  (vide)");
  EXPECT_EQ(last(missing_dir_diagnosis((dir.path() / "nope/game").string())),
            "  (impossible de lister : No such file or directory (os error 2))");
  // An empty path has no parent, so the listing is replaced by a single note and only three lines
  // come back.
  const auto parentless = missing_dir_diagnosis("");
  ASSERT_EQ(parentless.size(), 3u);
  EXPECT_EQ(parentless[2], "(pas de dossier parent — chemin au niveau racine ?)");
  // A bare relative name has the current directory's empty text as parent.
  EXPECT_EQ(missing_dir_diagnosis("game")[2], "Contents of :");
}

TEST(CargoRun, RunAndCargoArgumentsAreDropped) {
  // "run" and "cargo" are dropped only when spelled exactly so; "Run" and "cargo-x" stay. "cargo
  // run" always comes first, even for an empty input.
  EXPECT_EQ(cargo_run_argv({"run", "--release", "cargo"}),
            (std::vector<std::string>{"cargo", "run", "--release"}));
  EXPECT_EQ(cargo_run_argv({"--bin", "Run", "cargo-x"}),
            (std::vector<std::string>{"cargo", "run", "--bin", "Run", "cargo-x"}));
  EXPECT_EQ(cargo_run_argv({}), (std::vector<std::string>{"cargo", "run"}));
}

TEST(KillProcess, PidsThatWouldReachMoreThanOneProcessAreRefused) {
  const pid_t own = ::getpid();
  // A thread's id kills its whole process.
  std::promise<pid_t> thread_id;
  std::promise<void> release;
  std::thread thread([&] {
    thread_id.set_value(::gettid());
    release.get_future().wait();
  });
  const auto own_thread = static_cast<std::uint32_t>(thread_id.get_future().get());
  // Refused: 0, this process, one of its threads, and values above 2147483647, which become
  // negative as a pid_t, and kill treats negative pids as process groups or, for -1, every
  // process. 1 and 2147483647 pass this check.
  const std::pair<std::uint32_t, bool> cases[] = {
      {0, true},          {1, false},          {static_cast<std::uint32_t>(own), true}, {own_thread, true},
      {2147483647, false}, {2147483648u, true}, {4294967295u, true},
  };
  for (const auto& [pid, refused] : cases) {
    const auto refusal = kill_refusal(pid, own);
    EXPECT_EQ(refusal.has_value(), refused) << pid;
    if (refusal) {
      // Each refusal message contains the decimal pid it refused.
      EXPECT_NE(refusal->find(std::to_string(pid)), std::string::npos) << *refusal;
    }
  }
  // thread_group_of maps a thread id to its process id and leaves a process id unchanged.
  EXPECT_EQ(thread_group_of(static_cast<pid_t>(own_thread)), own);
  EXPECT_EQ(thread_group_of(1), 1);
  release.set_value();
  thread.join();
}

}  // namespace
}  // namespace vorn::bridge
