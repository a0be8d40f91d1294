/*
 * Exercises the recursive file watcher end to end on a temporary directory. The fixture's SetUp
 * hands a Recorder's handler to make_file_watcher. Each notification is stored under a mutex as
 * kind and path pairs, and tests block on a condition variable until a given pair appears or five
 * seconds pass. Watches on newly created or moved-in directories are added asynchronously, so some
 * tests poll by rewriting a file until its event is seen rather than asserting on the first write.
 */
#include "tools/file_watcher.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <gtest/gtest.h>

#include "harness.hpp"

namespace vorn::bridge {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using motor::FileChangeKind;

// Collects what a watcher reports.
class Recorder {
 public:
  FileWatcher::Handler handler() {
    // Runs on the watcher's thread. One notification can carry several paths that share one kind,
    // and each is recorded separately. Waiters are woken after every notification.
    return [this](const WatchNotification& notification) {
      const std::lock_guard lock(mutex_);
      for (const auto& path : notification.paths) seen_.emplace_back(notification.kind, path);
      changed_.notify_all();
    };
  }
  bool wait_for(FileChangeKind kind, const fs::path& path) {
    std::unique_lock lock(mutex_);
    // Returns false only after five seconds without the pair. The predicate rescans the whole
    // history, so events recorded before the call also count.
    return changed_.wait_for(lock, 5s, [&] {
      for (const auto& [k, p] : seen_) {
        if (k == kind && p == path.string()) return true;
      }
      return false;
    });
  }
  std::size_t count(FileChangeKind kind, const fs::path& path) {
    const std::lock_guard lock(mutex_);
    // Counts exact matches on kind and path string, so the same file spelled another way would not
    // match.
    return static_cast<std::size_t>(std::ranges::count(seen_, std::pair{kind, path.string()}));
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::pair<FileChangeKind, std::string>> seen_;
};

class Watcher : public ::testing::Test {
 protected:
  void SetUp() override {
    // dir_ and recorder_ are declared before watcher_, so the recorder exists before the watcher
    // that captures its handler and is destroyed after it.
    auto made = make_file_watcher(recorder_.handler());
    ASSERT_TRUE(made) << made.error();
    watcher_ = std::move(*made);
  }
  e2e::TempDir dir_;
  Recorder recorder_;
  std::unique_ptr<FileWatcher> watcher_;
};

TEST_F(Watcher, MissingPathIsAnError) {
  const auto watched = watcher_->watch_recursive((dir_.path() / "missing").string());
  ASSERT_FALSE(watched);
  EXPECT_EQ(watched.error(), "No such file or directory (os error 2)");
}

TEST_F(Watcher, CreationsModificationsRenamesAndRemovalsInNewSubdirectories) {
  fs::create_directory(dir_.path() / "existing");
  ASSERT_TRUE(watcher_->watch_recursive(dir_.path().string()));

  const auto old_file = dir_.path() / "existing/old.txt";
  std::ofstream(old_file) << "x";
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Created, old_file));
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Modified, old_file));

  // A tree made in one go: its inner entries exist before any watch can be added.
  fs::create_directories(dir_.path() / "a/b/c");
  const auto deep = dir_.path() / "a/b/c/deep.txt";
  std::ofstream(deep) << "y";
  // Only the top directory, the deepest directory and the file are awaited; a/b may or may not be
  // reported.
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Created, dir_.path() / "a"));
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Created, dir_.path() / "a/b/c"));
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Created, deep));

  // Renames report both names as modified.
  const auto renamed = dir_.path() / "a/b/c/renamed.txt";
  fs::rename(deep, renamed);
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Modified, deep));
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Modified, renamed));

  fs::remove(renamed);
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Removed, renamed));
}

TEST_F(Watcher, DirectoriesMovedInAreWatchedUnderTheirNewName) {
  e2e::TempDir outside;
  fs::create_directory(outside.path() / "moved");
  ASSERT_TRUE(watcher_->watch_recursive(dir_.path().string()));
  fs::create_directory(dir_.path() / "inner");
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Created, dir_.path() / "inner"));

  fs::rename(outside.path() / "moved", dir_.path() / "moved");
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Modified, dir_.path() / "moved"));
  // Poll: the watch on the moved directory is added asynchronously.
  const auto file = dir_.path() / "moved/f.txt";
  bool seen = false;
  // Up to 50 writes 20 ms apart, about a second, before wait_for's own five seconds.
  for (int attempt = 0; attempt < 50 && !seen; ++attempt) {
    std::ofstream(file) << attempt;
    seen = recorder_.count(FileChangeKind::Modified, file) > 0;
    if (!seen) std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Modified, file));

  // Renamed within the tree: changes are reported under the new name only.
  fs::rename(dir_.path() / "inner", dir_.path() / "outer");
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Modified, dir_.path() / "outer"));
  const auto moved_file = dir_.path() / "outer/g.txt";
  for (int attempt = 0; attempt < 50 && recorder_.count(FileChangeKind::Created, moved_file) == 0;
       ++attempt) {
    // Removing the file first makes every attempt a fresh creation, since the test waits for
    // Created, not Modified.
    fs::remove(moved_file);
    std::ofstream(moved_file) << attempt;
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Created, moved_file));
  // Once the directory was renamed, nothing may be reported under its old name.
  EXPECT_EQ(recorder_.count(FileChangeKind::Created, dir_.path() / "inner/g.txt"), 0u);
}

TEST_F(Watcher, RemovingTheWatchedRootIsReported) {
  const auto root = dir_.path() / "root";
  fs::create_directory(root);
  ASSERT_TRUE(watcher_->watch_recursive(root.string()));
  // fs::remove only removes an empty directory, which is why the root was created empty.
  fs::remove(root);
  EXPECT_TRUE(recorder_.wait_for(FileChangeKind::Removed, root));
}

}  // namespace
}  // namespace vorn::bridge
