// Slow outside work never holds up local work: with a mail command, a geo-IP service or a
// tool that hangs, static files, file requests and usage reports are still answered, and
// the slow work beyond its lane's bound is refused at once instead of queueing.
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "held_server.hpp"
#include "http_client.hpp"
#include "recording_server.hpp"
#include "tools_support.hpp"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
using testing::CannedAnswer;
using testing::HeldServer;
using testing::http_get;
using testing::http_request;
using testing::RecordingServer;
using namespace motor;

// A fake adb that waits until the test creates `release`; a device listing answers at once.
constexpr std::string_view waiting_adb = R"sh(
dir="$(dirname "$0")"
if [ "$1" = "devices" ]; then exit 0; fi
while [ ! -e "$dir/release" ]; do /bin/sleep 0.05; done
exit 0
)sh";

// A fake docker for the mail command: takes the message, as sendmail does, then waits until
// the test creates `release`.
constexpr std::string_view waiting_mail = R"sh(
dir="$(dirname "$0")"
cat >/dev/null
while [ ! -e "$dir/release" ]; do /bin/sleep 0.05; done
exit 0
)sh";

// The bridge and what the cases share: fake tools, a geo-IP service that answers at once
// unless a case holds it, and a web directory with one file.
class SlowWork : public ::testing::Test {
 protected:
  void start(std::string geoip_url) {
    write_script(tools_.path() / "docker", waiting_mail);
    write_script(tools_.path() / "adb", waiting_adb);
    bridge_ = std::make_unique<Bridge>(Bridge::Options{
        {},
        {{"PATH", path_with(tools_.path())}, {"HOME", home_.path().string()}, {"VORN_GEOIP_URL", geoip_url}},
        {"NOTIFY_TO", "NOTIFY_FROM", "NOTIFY_CONTAINER", "ANDROID_HOME", "ANDROID_SDK_ROOT", "USERPROFILE",
         "LOCALAPPDATA"}});
    write_file(bridge_->cwd() / "vorn-editor-web/web/index.html", "<title>Kelvane</title>");
    write_file(files_.path() / "scene.ron", "scene");
  }
  void release() { write_file(tools_.path() / "release", ""); }
  unsigned short port() const { return bridge_->http_port(); }
  LineLog& out() { return bridge_->process().out(); }
  LineLog& err() { return bridge_->process().err(); }

  // Local work is answered while the slow side is stuck.
  void expect_local_work_answered() {
    EXPECT_EQ(http_get(port(), "/index.html").body, "<title>Kelvane</title>");
    EXPECT_EQ(http_request(port(), "POST", "/telemetry/usage", R"({"uuid":"local"})").body, "{\"status\":\"ok\"}");
    WsClient files(bridge_->ws_port());
    const auto read = call(files, request::ReadFile{(files_.path() / "scene.ron").string()});
    EXPECT_EQ(read, BridgeResponse(response::FileContent{Bytes{'s', 'c', 'e', 'n', 'e'}}));
  }

  TempDir tools_;
  TempDir home_;
  TempDir files_;
  RecordingServer geo_{[](const std::string&, const std::string&) {
    return CannedAnswer{200, "application/json", R"({"status":"fail"})"};
  }};
  std::unique_ptr<Bridge> bridge_;
};

// Many requests at once, each on a thread of its own; their HTTP statuses are counted.
class Burst {
 public:
  Burst(int count, std::function<int(int)> request) {
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, i, request] {
        const int status = request(i);
        const std::lock_guard lock(mutex_);
        ++statuses_[status];
      });
    }
  }
  ~Burst() { join(); }
  void join() {
    for (auto& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
  }
  int count(int status) const {
    const std::lock_guard lock(mutex_);
    const auto found = statuses_.find(status);
    return found == statuses_.end() ? 0 : found->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<int, int> statuses_;
  std::vector<std::thread> threads_;
};

TEST_F(SlowWork, AHangingMailCommandDropsNoticesBeyondItsLane) {
  start(geo_.base_url());
  // Feedback is answered at once; the notices wait for the mail command.
  int sent = 0;
  while (!err().wait_for("notice dropped", 0ms) && sent < 200) {
    ASSERT_EQ(http_request(port(), "POST", "/telemetry/feedback", R"({"category":"bug","description":"d"})").body,
              "{\"status\":\"ok\"}");
    ++sent;
  }
  ASSERT_TRUE(err().wait_for("[telemetry] spawn_blocking erreur: ", 0ms)) << sent << " notices all queued";
  expect_local_work_answered();

  // Every notice is either sent, once released, or was dropped.
  release();
  const auto accounted = [&] { return out().count("Notification feedback envoyee") + err().count("notice dropped"); };
  EXPECT_TRUE(eventually([&] { return accounted() == static_cast<std::size_t>(sent); }, 60s)) << accounted() << " of " << sent;
}

TEST_F(SlowWork, AGeoIpServiceThatNeverAnswersRefusesReportsBeyondItsLane) {
  HeldServer silent;
  start(silent.base_url());
  // Each report comes from another client address, so that each needs a lookup.
  Burst reports(80, [this](int i) {
    const auto reply = http_request(port(), "POST", "/telemetry/machine", R"({"uuid":"m)" + std::to_string(i) + "\"}",
                                    "X-Forwarded-For: 198.51.100." + std::to_string(i + 1) + "\r\n");
    if (reply.status == 503) {
      EXPECT_EQ(reply.body, "{\"error\":\"busy, try again later\"}");
    }
    return reply.status;
  });
  ASSERT_TRUE(eventually([&] { return reports.count(503) > 0; }, 30s));
  expect_local_work_answered();

  silent.release();
  reports.join();
  EXPECT_EQ(reports.count(503) + reports.count(200), 80);
  EXPECT_GT(reports.count(200), 0);
}

TEST_F(SlowWork, HangingToolsRefuseRequestsBeyondTheirLane) {
  start(geo_.base_url());
  std::vector<std::unique_ptr<WsClient>> editors;
  while (!out().wait_for("→ Error(DetectAdb: the bridge is busy", 0ms) && editors.size() < 200) {
    editors.push_back(std::make_unique<WsClient>(bridge_->ws_port()));
    editors.back()->send_text(R"({"type":"DetectAdb"})");
    // Each request is read before the next connection opens.
    ASSERT_TRUE(eventually([&] { return out().count("] ← DetectAdb") == editors.size(); }, 10s));
  }
  ASSERT_TRUE(out().wait_for("→ Error(DetectAdb: the bridge is busy", 1s)) << editors.size() << " requests all queued";
  expect_local_work_answered();

  release();
  int found = 0, busy = 0;
  for (auto& editor : editors) {
    const auto answer = receive(*editor, 30s);
    if (std::holds_alternative<response::AdbInfo>(answer)) {
      ++found;
    } else {
      const auto* error = std::get_if<response::Error>(&answer);
      ASSERT_NE(error, nullptr) << to_json(answer);
      EXPECT_EQ(error->message, "DetectAdb: the bridge is busy with other exports and tool runs, try again later");
      ++busy;
    }
  }
  EXPECT_GT(found, 0);
  EXPECT_GT(busy, 0);
}

}  // namespace
}  // namespace vorn::e2e
