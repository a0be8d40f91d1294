// How a WebSocket connection's outgoing frames flow when its peer reads slowly or not at
// all: the bridge stops taking requests instead of queueing answers without end, a build
// waits instead of filling the bridge's memory, and answers, events and ApiCalls take turns.
#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "http_client.hpp"
#include "tools_support.hpp"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
using namespace motor;

// What a test client's socket holds before it is read.
constexpr int small_receive_buffer = 64 * 1024;

// A fake cargo that prints `lines` numbered lines of a kilobyte on standard error, then
// leaves a mark beside itself.
std::string flooding_cargo(int lines) {
  return "seq -f '%01000g' 1 " + std::to_string(lines) + " >&2\ntouch \"$(dirname \"$0\")/printed\"\n";
}

class WsFlow : public ::testing::Test {
 protected:
  void start_bridge() {
    bridge_ = std::make_unique<Bridge>(Bridge::Options{{}, {{"PATH", path_with(tools_.path())}}, {}});
  }
  LineLog& out() { return bridge_->process().out(); }

  TempDir tools_;
  TempDir files_;
  std::unique_ptr<Bridge> bridge_;
};

// A client that sends requests and reads none of the answers while a build's output fills
// its connection: the bridge stops reading its requests once enough answers wait, instead of
// queueing every answer behind the stuck frame; other connections go on meanwhile.
TEST_F(WsFlow, AnswersThatAreNotReadStopTheReadingOfRequests) {
  constexpr int lines = 30'000;
  start_bridge();
  write_script(tools_.path() / "cargo", flooding_cargo(lines));
  std::string content(64 * 1024, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i % 251);
  write_file(files_.path() / "asset.bin", content);
  const auto request = to_json(BridgeRequest{request::ReadFile{(files_.path() / "asset.bin").string()}});

  auto stalled = WsClient::with_receive_buffer(bridge_->ws_port(), small_receive_buffer);
  ASSERT_EQ(call(*stalled, request::CargoBuild{files_.path().string(), {}}), BridgeResponse(response::Ok{}));
  settled([&] { return out().count(":err] "); }, 1s, 60s);  // the connection is full of events
  constexpr int sent = 600;  // 50 MB of answers if they were all queued
  for (int i = 0; i < sent; ++i) stalled->send_text(request);

  const auto answered = settled([&] { return out().count("] → FileContent("); }, 1s, 60s);
  EXPECT_LT(answered, static_cast<std::size_t>(sent)) << "every request was read and answered into a queue";

  WsClient other(bridge_->ws_port());
  EXPECT_EQ(other.request(R"({"type":"Ping"})"), R"({"type":"Pong"})");

  // Once the client reads, every answer and every event comes.
  int files = 0;
  bool finished = false;
  while (files < sent || !finished) {
    const auto frame = receive(*stalled, 30s);
    if (const auto* file = std::get_if<response::FileContent>(&frame)) {
      ASSERT_EQ(file->data.size(), content.size()) << files;
      ++files;
    } else if (const auto* output = std::get_if<response::BuildOutput>(&frame)) {
      finished = output->finished;
    } else {
      FAIL() << to_json(frame);
    }
  }
  EXPECT_EQ(out().count("] → FileContent("), static_cast<std::size_t>(sent));
}

// A build whose output is not read waits for its reader instead of growing the bridge; the
// output then arrives whole and in order.
TEST_F(WsFlow, JobEventsThatAreNotReadHoldTheJobBack) {
  constexpr int lines = 30'000;  // 30 MB: far more than the bridge queues for one connection
  start_bridge();
  write_script(tools_.path() / "cargo", flooding_cargo(lines));

  auto client = WsClient::with_receive_buffer(bridge_->ws_port(), small_receive_buffer);
  ASSERT_EQ(call(*client, request::CargoBuild{files_.path().string(), {}}), BridgeResponse(response::Ok{}));
  const auto forwarded = settled([&] { return out().count(":err] "); }, 1s, 60s);
  EXPECT_LT(forwarded, static_cast<std::size_t>(lines)) << "the whole output was queued";
  EXPECT_FALSE(fs::exists(tools_.path() / "printed")) << "the build was not held back";

  const auto events = receive_until_finished(*client, 120s);
  ASSERT_EQ(events.size(), static_cast<std::size_t>(lines) + 2);  // the start line, the lines, the end
  for (int i = 0; i < lines; ++i) {
    ASSERT_EQ(std::stoi(events[static_cast<std::size_t>(i) + 1].stderr_text), i + 1) << "out of order";
  }
  EXPECT_EQ(events.back().success, std::optional<bool>(true));
  EXPECT_TRUE(fs::exists(tools_.path() / "printed"));
}

// During a flood of build output, an ApiCall and the answer to a Ping go out within a few
// frames of being ready, not after the flood.
TEST_F(WsFlow, ApiCallsAndAnswersAreNotStarvedByEvents) {
  constexpr int lines = 30'000;
  start_bridge();
  write_script(tools_.path() / "cargo", flooding_cargo(lines));

  // The newest connection is the editor that ApiCalls go to.
  auto editor = WsClient::with_receive_buffer(bridge_->ws_port(), small_receive_buffer);
  ASSERT_EQ(call(*editor, request::CargoBuild{files_.path().string(), {}}), BridgeResponse(response::Ok{}));
  int events = 0;
  while (events < 1000) {
    if (std::holds_alternative<response::BuildOutput>(receive(*editor))) ++events;
  }

  auto api = std::async(std::launch::async, [port = bridge_->http_port()] {
    return testing::http_get(port, "/api/project");
  });
  std::optional<int> call_at, pong_at;
  bool finished = false;
  while (!finished) {
    const auto text = editor->receive_text(60s);
    if (auto called = parse_bridge_request(text)) {
      const auto* api_call = std::get_if<request::ApiCall>(&*called);
      ASSERT_NE(api_call, nullptr) << text;
      call_at = events;
      editor->send_text(R"({"type":"ApiResult","request_id":)" + std::to_string(api_call->request_id) +
                        R"(,"status":200,"content_type":"application/json","body_base64":"e30="})");
      editor->send_text(R"({"type":"Ping"})");
      continue;
    }
    auto answer = parse_bridge_response(text);
    ASSERT_TRUE(answer) << text;
    if (std::holds_alternative<response::Pong>(*answer)) {
      pong_at = events;
    } else if (const auto* output = std::get_if<response::BuildOutput>(&*answer)) {
      ++events;
      finished = output->finished;
    }
  }
  const auto reply = api.get();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "{}");
  ASSERT_TRUE(call_at);
  ASSERT_TRUE(pong_at);
  // What the sockets held when the call was queued comes first; the rest of the flood after.
  EXPECT_LT(*call_at, lines / 2) << "the ApiCall waited behind the events";
  EXPECT_LT(*pong_at, lines / 2) << "the answer waited behind the events";
}

}  // namespace
}  // namespace vorn::e2e
