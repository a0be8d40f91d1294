/*
 * Checks the bridge's WatchDir handling end to end: a missing directory, and events for creation,
 * change, rename and removal anywhere under the tree. It also checks that each watch gives its own
 * report and that a watch job's threads end once its connection closes. All tests in the suite
 * share one Bridge process, and each test gets its own TempDir. EventLog reads a connection's
 * frames, keeps the FileChanged ones, and uses a Ping's Pong to know it has drained everything
 * queued before it.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "tools_support.hpp"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
using namespace motor;

class Watching : public ::testing::Test {
 protected:
  // One bridge serves the whole suite, so threads and log lines left by earlier tests are still
  // present in later ones.
  static void SetUpTestSuite() { bridge_ = new Bridge(); }
  static void TearDownTestSuite() {
    delete bridge_;
    bridge_ = nullptr;
  }
  static Bridge* bridge_;
  // Fresh for each test, so every test watches its own tree.
  TempDir dir_;
};
Bridge* Watching::bridge_ = nullptr;

// Reads events until `wanted` arrives; every FileChanged seen meanwhile is kept.
class EventLog {
 public:
  explicit EventLog(WsClient& client) : client_(client) {}
  // Counts cover every event seen since the log was built, so a match taken earlier counts toward
  // a later call with the same value. Each read may block up to 5 s past the deadline check.
  bool wait_for(const response::FileChanged& wanted, std::size_t times = 1) {
    const auto deadline = Clock::now() + 5s;
    while (count(wanted) < times) {
      if (Clock::now() > deadline) return false;
      take(receive(client_, 5s));
    }
    return true;
  }
  // Takes the events queued so far: a Ping's answer comes after them.
  void sync() {
    // Frames on one connection arrive in order, so everything before the Pong was queued before
    // the Ping. Frames other than FileChanged are dropped.
    client_.send_text(R"({"type":"Ping"})");
    for (auto event = receive(client_); !std::holds_alternative<response::Pong>(event);
         event = receive(client_)) {
      take(std::move(event));
    }
  }
  // Creates probe files until one is reported by `watchers` jobs: all of them run then.
  bool wait_until_watching(const fs::path& dir, std::size_t watchers = 1) {
    int probe = 0;
    return eventually(
        [&] {
          // Each poll makes a new probeN file, since a file made before the watcher started would
          // never be reported. eventually polls every 20 ms for up to 5 s, and the probe files
          // stay in the directory.
          std::ofstream(dir / ("probe" + std::to_string(probe++))) << "x";
          sync();
          for (int i = 0; i < probe; ++i) {
            const auto path = (dir / ("probe" + std::to_string(i))).string();
            // Any one probe reaching `watchers` Created events is enough. For example, with two
            // watches, probe3 seen twice returns true.
            if (count({path, FileChangeKind::Created}) >= watchers) return true;
          }
          return false;
        },
        5s);
  }
  std::size_t count(const response::FileChanged& wanted) const {
    return static_cast<std::size_t>(std::ranges::count(seen_, wanted));
  }

 private:
  void take(BridgeResponse event) {
    if (auto* changed = std::get_if<response::FileChanged>(&event)) seen_.push_back(*changed);
  }
  WsClient& client_;
  std::vector<response::FileChanged> seen_;
};

TEST_F(Watching, MissingDirectoryGivesAnErrorEvent) {
  WsClient client(bridge_->ws_port());
  const auto missing = (dir_.path() / "missing").string();
  // The WatchDir answer is Ok even for a missing directory. The failure arrives afterwards as a
  // separate Error frame carrying the OS error text.
  EXPECT_EQ(call(client, request::WatchDir{missing}), BridgeResponse(response::Ok{}));
  EXPECT_EQ(receive(client),
            BridgeResponse(response::Error{"WatchDir(" + missing + "): No such file or directory (os error 2)"}));
}

TEST_F(Watching, ChangesUnderTheTreeArriveAsEvents) {
  WsClient client(bridge_->ws_port());
  fs::create_directory(dir_.path() / "sub");
  EXPECT_EQ(call(client, request::WatchDir{dir_.path().string()}), BridgeResponse(response::Ok{}));
  EventLog events(client);
  // The watcher starts after the answer.
  ASSERT_TRUE(events.wait_until_watching(dir_.path()));
  const auto file = (dir_.path() / "sub/new.txt").string();
  std::ofstream(file) << "x";
  EXPECT_TRUE(events.wait_for({file, FileChangeKind::Created}));
  std::ofstream(file, std::ios::app) << "more";
  EXPECT_TRUE(events.wait_for({file, FileChangeKind::Modified}));

  // A directory made after the watch started is watched too.
  fs::create_directories(dir_.path() / "later/deeper");
  const auto deep = (dir_.path() / "later/deeper/d.txt").string();
  std::ofstream(deep) << "d";
  EXPECT_TRUE(events.wait_for({deep, FileChangeKind::Created}));

  const auto renamed = (dir_.path() / "sub/renamed.txt").string();
  fs::rename(file, renamed);
  // The test expects a rename to show up as Modified on both the old path and the new path.
  EXPECT_TRUE(events.wait_for({file, FileChangeKind::Modified}));
  EXPECT_TRUE(events.wait_for({renamed, FileChangeKind::Modified}));

  // UnwatchDir stops nothing.
  EXPECT_EQ(call(client, request::UnwatchDir{dir_.path().string()}), BridgeResponse(response::Ok{}));
  fs::remove(renamed);
  EXPECT_TRUE(events.wait_for({renamed, FileChangeKind::Removed}));
  // Besides sending it, the bridge logs each FileChanged on its standard output under the watch
  // tag.
  EXPECT_TRUE(bridge_->process().out().wait_for("[Bridge:watch] → FileChanged(" + renamed + ")", 2s));
}

TEST_F(Watching, TwoWatchesReportEveryChangeTwice) {
  WsClient client(bridge_->ws_port());
  EXPECT_EQ(call(client, request::WatchDir{dir_.path().string()}), BridgeResponse(response::Ok{}));
  EXPECT_EQ(call(client, request::WatchDir{dir_.path().string()}), BridgeResponse(response::Ok{}));
  EventLog events(client);
  ASSERT_TRUE(events.wait_until_watching(dir_.path(), 2));
  const auto file = (dir_.path() / "twice").string();
  std::ofstream(file) << "x";
  // Two watches on one directory are two jobs, so the same Created event has to arrive twice.
  EXPECT_TRUE(events.wait_for({file, FileChangeKind::Created}, 2));
}

TEST_F(Watching, JobEndsSoonAfterItsConnectionAndOthersGoOn) {
  const pid_t pid = bridge_->process().pid();
  // `other` is opened before the baseline is taken, so whatever it adds is already counted in
  // `before`. It also shows at the end that the bridge still answers.
  WsClient other(bridge_->ws_port());
  // Jobs of connections that earlier tests closed end within their next check (a second):
  // count once they have.
  const int before = settled([&] { return thread_count(pid); }, 1500ms, 20s);
  {
    WsClient client(bridge_->ws_port());
    EXPECT_EQ(call(client, request::WatchDir{dir_.path().string()}), BridgeResponse(response::Ok{}));
    // The job's thread and the watcher's.
    EXPECT_TRUE(eventually([&] { return thread_count(pid) == before + 2; }, 2s)) << thread_count(pid);
    // Closing this connection is what should end its job and watcher. The count must then fall
    // back to exactly `before`.
    client.close();
  }
  // 2.5 s leaves room for more than two of the job's one-second checks.
  EXPECT_TRUE(eventually([&] { return thread_count(pid) == before; }, 2500ms)) << thread_count(pid);
  std::ofstream(dir_.path() / "after-close") << "x";
  // A change in the directory after the close must not disturb another connection. call returns
  // the first frame, so an event arriving before the Pong would fail this check.
  EXPECT_EQ(call(other, request::Ping{}), BridgeResponse(response::Pong{}));
}

}  // namespace
}  // namespace vorn::e2e
