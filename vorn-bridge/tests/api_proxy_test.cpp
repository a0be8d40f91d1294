/*
 * Unit checks on ApiProxy's editor registration and pending-call table, and on
 * try_parse_api_result, which turns an editor text frame into a request id plus ApiResultData.
 * Pending entries are added directly through add_pending, so completion is tested without
 * coroutines, threads or timeouts.
 */
#include "api/proxy.hpp"

#include <gtest/gtest.h>

#include "api/result.hpp"

namespace vorn::bridge {
namespace {

struct FakeEditor : ApiCallSink {
  std::expected<void, std::string> send_api_call(motor::request::ApiCall) override { return {}; }
};

// The newest set_ws_sender becomes the target. clear_ws_sender takes the raw pointer and, in these
// cases, clears only when that pointer is the current target, so an older editor leaving does not
// cut off the newer one.
TEST(ApiProxy, NewestEditorIsTheTargetAndLeavingOnlyUnregistersItself) {
  ApiProxy proxy;
  auto first = std::make_shared<FakeEditor>();
  auto second = std::make_shared<FakeEditor>();
  proxy.set_ws_sender(first);
  proxy.set_ws_sender(second);
  // The first editor leaves while the second is still connected: the second stays the target.
  proxy.clear_ws_sender(first.get());
  EXPECT_TRUE(proxy.has_editor());
  proxy.clear_ws_sender(second.get());
  EXPECT_FALSE(proxy.has_editor());
}

// Reaches the pending calls the way ApiProxy::call registers them.
struct PendingCalls : ApiProxy {
  using ApiProxy::add_pending;
};

TEST(ApiProxy, ResultsCompleteOnlyTheirOwnCallAndOnlyOnce) {
  PendingCalls proxy;
  std::vector<std::uint16_t> completed_first;
  std::vector<std::uint16_t> completed_second;
  // Each pending entry is a callback that receives the ApiResultData by value when its id is
  // answered.
  proxy.add_pending(1, [&](ApiResultData data) { completed_first.push_back(data.status); });
  proxy.add_pending(2, [&](ApiResultData data) { completed_second.push_back(data.status); });

  proxy.handle_response(12345, ApiResultData{500, "text/plain", {}});  // nobody waits for it
  proxy.handle_response(2, ApiResultData{201, "text/plain", {}});
  // The first answer for id 2 removed its entry, so this one finds nothing and the callback runs
  // exactly once.
  proxy.handle_response(2, ApiResultData{202, "text/plain", {}});  // a late duplicate
  EXPECT_TRUE(completed_first.empty());
  EXPECT_EQ(completed_second, std::vector<std::uint16_t>{201});

  proxy.handle_response(1, ApiResultData{200, "text/plain", {}});
  EXPECT_EQ(completed_first, std::vector<std::uint16_t>{200});
}

TEST(ApiResultFrames, RecognisedAndDecodedLeniently) {
  // CR and LF inside body_base64 are skipped while decoding.
  const auto wrapped = try_parse_api_result(
      R"({"type":"ApiResult","request_id":7,"status":201,"content_type":"application/json","body_base64":"eyJh\nIjox\r\nfQ=="})");
  ASSERT_TRUE(wrapped.has_value());
  EXPECT_EQ(wrapped->request_id, 7u);
  EXPECT_EQ(wrapped->data.status, 201);
  EXPECT_EQ(wrapped->data.content_type, "application/json");
  EXPECT_EQ(std::string(wrapped->data.body.begin(), wrapped->data.body.end()), R"({"a":1})");

  // A body that is not valid base64 (here containing '-') still yields a result, with an empty
  // body, rather than rejecting the frame.
  const auto foreign = try_parse_api_result(
      R"({"type":"ApiResult","request_id":1,"status":200,"content_type":"t","body_base64":"ab-c"})");
  ASSERT_TRUE(foreign.has_value());
  EXPECT_TRUE(foreign->data.body.empty());

  // Escaped type name is still an ApiResult.
  EXPECT_TRUE(try_parse_api_result(
      R"({"type":"Api\u0052esult","request_id":1,"status":200,"content_type":"t","body_base64":""})"));

  // Another type, missing fields, or text that is not JSON all give no value, even when the text
  // contains "ApiResult".
  EXPECT_FALSE(try_parse_api_result(R"({"type":"Pong"})"));
  EXPECT_FALSE(try_parse_api_result(R"({"type":"ApiResult","request_id":1})"));
  EXPECT_FALSE(try_parse_api_result("not json ApiResult"));
}

}  // namespace
}  // namespace vorn::bridge
