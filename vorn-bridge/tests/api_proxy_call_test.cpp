/*
 * Exercises ApiProxy::call_within end to end. A coroutine spawned on an io_context thread sends an
 * ApiCall through the registered ApiCallSink, then finishes on a matching handle_response, on the
 * time limit, or on a send failure. RecordingEditor stands in for the editor connection. The
 * fixture turns each call into a std::future, so the test thread can answer from outside the
 * io_context and then wait.
 */
#include <future>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_future.hpp>
#include <gtest/gtest.h>

#include "api/proxy.hpp"

namespace vorn::bridge {
namespace {

using namespace std::chrono_literals;
using CallResult = std::expected<ApiResultData, std::string>;

// Reduces a result to its error text, or to a placeholder on success, so failures compare as plain
// strings.
std::string error_of(const CallResult& result) { return result ? "<result>" : result.error(); }

struct RecordingEditor : ApiCallSink {
  // Fails with a fixed message when closed, so a test can check that the send error reaches the
  // caller unchanged.
  std::expected<void, std::string> send_api_call(motor::request::ApiCall call) override {
    const std::lock_guard lock(mutex);
    if (!open) return std::unexpected(std::string("WebSocket send: channel closed"));
    calls.push_back(std::move(call));
    return {};
  }
  std::size_t count() {
    const std::lock_guard lock(mutex);
    return calls.size();
  }
  // Polls up to 500 times at 5 ms, about 2.5 s in all. The call is registered on the io thread,
  // and answering before the ApiCall has been recorded would target an id nobody waits for yet.
  bool wait_for_calls(std::size_t wanted) {
    for (int i = 0; i < 500; ++i) {
      if (count() >= wanted) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  std::mutex mutex;
  std::vector<motor::request::ApiCall> calls;
  bool open = true;
};

// Calls run on an io_context thread, as they do in the HTTP server.
class ApiProxyCall : public ::testing::Test {
 protected:
  // The work guard keeps io_.run() from returning while no coroutine is queued. Members initialise
  // in declaration order (io_, then work_, then thread_), so the thread starts only after both of
  // the others exist.
  ApiProxyCall() : work_(io_.get_executor()), thread_([this] { io_.run(); }) {}
  // Dropping the guard and stopping the context makes run() return, so the join cannot block.
  ~ApiProxyCall() override {
    work_.reset();
    io_.stop();
    thread_.join();
  }
  std::future<CallResult> call(std::string path, std::chrono::milliseconds limit = 5s) {
    // The final 7 only sets the number of seconds written in the timeout message. The real limit
    // is the limit argument, as the 50 ms call that reports "Timeout (7s)" shows.
    return boost::asio::co_spawn(io_, proxy.call_within("GET", std::move(path), "body", limit, 7),
                                 boost::asio::use_future);
  }
  static ApiResultData result(std::uint16_t status, std::string_view body) {
    return {status, "text/plain", motor::Bytes(body.begin(), body.end())};
  }
  ApiProxy proxy;
  std::shared_ptr<RecordingEditor> editor = std::make_shared<RecordingEditor>();

 private:
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

TEST(RouteTimeouts, ByPathPrefix) {
  // Upload, hooks write and project delete get 120 s. Any path starting with "/api/events",
  // including "/api/eventsfoo", gets 40 s. Everything else, including "/api/event" and a bare
  // "/api/hooks", gets 30 s.
  const std::pair<std::string_view, std::uint64_t> cases[] = {
      {"/api/assets/upload", 120}, {"/api/hooks/write?x=1", 120}, {"/api/project/delete", 120},
      {"/api/events", 40},         {"/api/eventsfoo", 40},        {"/api/event", 30},
      {"/api/project", 30},        {"/api", 30},                  {"/api/hooks", 30},
  };
  for (const auto& [path, seconds] : cases) EXPECT_EQ(route_timeout_secs(path), seconds) << path;
}

TEST_F(ApiProxyCall, WithoutAnEditorTheCallFailsAtOnce) {
  // With no sink registered, the call fails at once instead of waiting out its limit.
  EXPECT_EQ(error_of(call("/api/project").get()), "No WebSocket client connected");
}

TEST_F(ApiProxyCall, AClosedEditorConnectionFailsTheSend) {
  editor->open = false;
  proxy.set_ws_sender(editor);
  EXPECT_EQ(error_of(call("/api/project").get()), "WebSocket send: channel closed");
}

TEST_F(ApiProxyCall, ResultsAreMatchedByIdentifierInAnyOrder) {
  proxy.set_ws_sender(editor);
  auto first = call("/api/a");
  ASSERT_TRUE(editor->wait_for_calls(1));
  auto second = call("/api/b?q=1");
  ASSERT_TRUE(editor->wait_for_calls(2));
  // Request ids start at 0 and rise by one per call. Method, path with its query, and body are
  // forwarded as given.
  EXPECT_EQ(editor->calls[0], (motor::request::ApiCall{0, "GET", "/api/a", "body"}));
  EXPECT_EQ(editor->calls[1], (motor::request::ApiCall{1, "GET", "/api/b?q=1", "body"}));

  // An unknown id (99) and a second answer for id 0 are both ignored. Answers arriving in reverse
  // order still reach their own calls.
  proxy.handle_response(99, result(200, "stray"));
  proxy.handle_response(1, result(201, "second"));
  proxy.handle_response(0, result(422, "first"));
  proxy.handle_response(0, result(200, "late duplicate"));
  const auto a = first.get();
  const auto b = second.get();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->status, 422);
  EXPECT_EQ(std::string(a->body.begin(), a->body.end()), "first");
  EXPECT_EQ(b->status, 201);
  EXPECT_EQ(std::string(b->body.begin(), b->body.end()), "second");
}

TEST_F(ApiProxyCall, NoResultInTimeIsATimeoutAndALateResultIsDropped) {
  proxy.set_ws_sender(editor);
  EXPECT_EQ(error_of(call("/api/slow", 50ms).get()), "Timeout (7s) waiting for ApiResult");
  // Id 0 left the pending table when it timed out, so this answer is discarded. The next call gets
  // id 1, showing that ids are not reused after a timeout.
  proxy.handle_response(0, result(200, "too late"));  // dropped without harm
  auto next = call("/api/next");
  ASSERT_TRUE(editor->wait_for_calls(2));
  proxy.handle_response(1, result(200, "ok"));
  EXPECT_TRUE(next.get());
}

TEST_F(ApiProxyCall, PendingCallsSurviveAChangeOfEditor) {
  proxy.set_ws_sender(editor);
  auto pending = call("/api/a");
  ASSERT_TRUE(editor->wait_for_calls(1));
  // Unregistering the editor does not cancel calls already sent, so a later answer still completes
  // them.
  proxy.clear_ws_sender(editor.get());
  proxy.handle_response(0, result(200, "answered by the old editor"));
  EXPECT_TRUE(pending.get());
}

}  // namespace
}  // namespace vorn::bridge
