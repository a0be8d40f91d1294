/*
 * Exercises the bridge's WebSocket server end to end through raw JSON text. It covers the small
 * requests and their log lines, error answers for malformed input with the connection kept open,
 * silent ApiResult frames, control pings, connection logging, very large messages, and which
 * Origin, Host and forwarding headers the handshake refuses. The WsServer suite shares one Bridge
 * and reads its standard output and error through out() and err(). The option and shutdown tests
 * start their own Bridge, since they need other flags or end the process.
 */
#include <signal.h>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "text_pattern.hpp"

namespace vorn::e2e {
namespace {

class WsServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bridge_ = new Bridge(); }
  static void TearDownTestSuite() {
    delete bridge_;
    bridge_ = nullptr;
  }
  static Bridge& bridge() { return *bridge_; }
  static LineLog& out() { return bridge_->process().out(); }
  static LineLog& err() { return bridge_->process().err(); }
  static Bridge* bridge_;
};
Bridge* WsServer::bridge_ = nullptr;

TEST_F(WsServer, AnswersTheSmallRequests) {
  WsClient client(bridge().ws_port());
  // Answers are compared as exact strings, so the field order and spacing of the bridge's JSON are
  // part of what is checked. UnwatchDir answers Ok for any path, and an ApiCall sent by a client
  // is refused with an Error.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type":"Ping"})", R"({"type":"Pong"})"},
      {R"({"type":"Version"})", R"({"type":"Version","bridge_version":"0.5.171","protocol_version":8})"},
      {R"({"path":"/tmp/x","type":"UnwatchDir"})", R"({"type":"Ok"})"},
      {R"({"type":"ApiCall","request_id":1,"method":"GET","path":"/api/x","body":""})",
       R"({"type":"Error","message":"ApiCall reçu comme requête — ce message doit être envoyé par le bridge"})"},
  };
  for (const auto& [request, answer] : cases) EXPECT_EQ(client.request(request), answer) << request;

  // Every answered request logs a tagged "←" line and a "→" line.
  EXPECT_TRUE(out().wait_for("] ← Ping", 2s));
  // wait_for returns the matching line, which is then checked in full: the tag between "Bridge:"
  // and "]" must be one to five digits.
  const auto version_line = out().wait_for("] → Version(v0.5.171, proto=8)", 2s);
  ASSERT_TRUE(version_line);
  EXPECT_TRUE(test_support::full_match(*version_line, R"(\[Bridge:\d{1,5}\] → Version\(v0\.5\.171, proto=8\))"));
  EXPECT_TRUE(out().wait_for("] ← UnwatchDir(/tmp/x)", 2s));
  EXPECT_TRUE(out().wait_for("] ← ApiCall(GET /api/x)", 2s));
}

TEST_F(WsServer, MalformedRequestsGetAnErrorAndTheConnectionStays) {
  WsClient client(bridge().ws_port());
  // Each case must get an answer starting with "Invalid JSON: ". The cases are non-JSON text, an
  // unknown or missing type, a missing field, a duplicated key, a negative pid, a response type,
  // and a non-object.
  const char* cases[] = {
      "not json",
      R"({"type":"NoSuchRequest"})",
      R"({"path":"x"})",
      R"({"type":"ReadFile"})",
      R"({"type":"ReadFile","path":"a","path":"b"})",
      R"({"type":"KillProcess","pid":-1})",
      R"({"type":"Pong"})",  // a valid answer, but not a request
      "[1,2]",
  };
  for (const char* request : cases) {
    const auto answer = client.request(request);
    EXPECT_TRUE(answer.starts_with(R"({"type":"Error","message":"Invalid JSON: )")) << request << " -> " << answer;
  }
  // The same connection still answers after all eight failures.
  EXPECT_EQ(client.request(R"({"type":"Ping"})"), R"({"type":"Pong"})");

  // The request is 22 + 300 + 2 = 324 characters, and stderr logs it cut to its first 160. The
  // 160-character prefix must appear, and the 161-character prefix must not appear within 100 ms.
  const std::string long_request = R"({"type":"Nope","pad":")" + std::string(300, 'z') + "\"}";
  client.request(long_request);
  EXPECT_TRUE(err().wait_for("❌ Invalid JSON: ", 2s));
  EXPECT_TRUE(err().wait_for("  payload: " + long_request.substr(0, 160), 2s));
  EXPECT_FALSE(err().wait_for("  payload: " + long_request.substr(0, 161), 100ms));
}

TEST_F(WsServer, ApiResultFramesAreTakenSilently) {
  WsClient client(bridge().ws_port());
  client.send_text(R"({"type":"ApiResult","request_id":77,"status":200,"content_type":"text/plain","body_base64":"aGk="})");
  // Frames are answered in order, so the first answer must be the Ping's.
  EXPECT_EQ(client.request(R"({"type":"Ping"})"), R"({"type":"Pong"})");
  // The stray ApiResult is not mentioned on standard output within 200 ms either.
  EXPECT_FALSE(out().wait_for("ApiResult", 200ms));
}

TEST_F(WsServer, PingFramesGetTheirPayloadBack) {
  WsClient client(bridge().ws_port());
  // A WebSocket control ping is answered with a pong carrying the same payload.
  EXPECT_EQ(client.ping("payload-123"), "payload-123");
}

TEST_F(WsServer, ConnectionsAreLoggedAndIndependent) {
  WsClient survivor(bridge().ws_port());
  {
    WsClient doomed(bridge().ws_port());
    doomed.send_text("{\"type\":\"Ping\"");  // half a request, then the socket vanishes
    doomed.drop();
  }
  {
    WsClient polite(bridge().ws_port());
    polite.close();
  }
  // Neither the broken connection nor the closed one affects the connection that was already open.
  EXPECT_EQ(survivor.request(R"({"type":"Ping"})"), R"({"type":"Pong"})");
  EXPECT_TRUE(out().wait_for("Connection from 127.0.0.1:", 2s));
  EXPECT_TRUE(out().wait_for("Disconnected from 127.0.0.1:", 2s));
}

TEST_F(WsServer, HugeMessagesAreAccepted) {
  WsClient client(bridge().ws_port());
  // A quarter gigabyte and a bit, as a large asset written in one message would be.
  std::string request = R"({"type":"Ping","pad":")";
  // 257 × 1024 × 1024 = 269,484,032 bytes of padding, just over 256 MiB, plus the JSON around it.
  // This request gets 60 s instead of the default.
  request.append(257u * 1024 * 1024, 'A');
  request += "\"}";
  EXPECT_EQ(client.request(request, 60s), R"({"type":"Pong"})");
}

TEST_F(WsServer, ForeignOriginsAndHostsAreRefused) {
  const auto port = bridge().ws_port();
  // 101 is the switch to WebSocket and 403 is a refusal. With no Origin header at all, the
  // handshake succeeds.
  EXPECT_EQ(ws_handshake_status(port, {}), 101);
  // Local origins pass on both ports tried here, 9801 and 5173.
  EXPECT_EQ(ws_handshake_status(port, {{"Origin", "http://localhost:9801"}}), 101);
  EXPECT_EQ(ws_handshake_status(port, {{"Origin", "http://127.0.0.1:5173"}}), 101);
  EXPECT_EQ(ws_handshake_status(port, {{"Origin", "https://evil.example"}}), 403);
  // The literal "null" origin is refused just like a foreign one.
  EXPECT_EQ(ws_handshake_status(port, {{"Origin", "null"}}), 403);
  // DNS rebinding: a foreign name that resolved to us.
  EXPECT_EQ(ws_handshake_status(port, {{"Host", "evil.example:" + std::to_string(port)}}), 403);
  EXPECT_EQ(ws_handshake_status(port, {{"Host", "localhost:" + std::to_string(port)}}), 101);
  // Refused handshakes are logged on stderr with the peer address.
  EXPECT_TRUE(err().wait_for("WebSocket handshake error (127.0.0.1:", 2s));
  // A proxy on this host forwards a remote client.
  for (const auto* header : {"X-Forwarded-For", "Forwarded", "X-Real-IP"}) {
    EXPECT_EQ(ws_handshake_status(port, {{header, "203.0.113.7"}}), 403) << header;
  }
  EXPECT_TRUE(err().wait_for("remote peers are not allowed (start with --dangerously-allow-remote)", 2s));
}

TEST(WsServerOptions, AllowedOriginIsAccepted) {
  // --allow-origin admits that exact origin, also with its host name in Host. The same host on
  // another port is still refused.
  Bridge bridge({{"--allow-origin", "http://devbox.lan:9801"}, {}, {}});
  const auto port = bridge.ws_port();
  EXPECT_EQ(ws_handshake_status(port, {{"Origin", "http://devbox.lan:9801"},
                                       {"Host", "devbox.lan:" + std::to_string(port)}}),
            101);
  EXPECT_EQ(ws_handshake_status(port, {{"Origin", "http://devbox.lan:9999"}}), 403);
}

TEST(WsServerShutdown, ShutdownEndsTheProcessWithoutAnswer) {
  Bridge bridge;
  WsClient client(bridge.ws_port());
  // Shutdown gets no answer, so the test sends the raw frame and waits on the process instead of
  // calling request.
  client.send_text(R"({"type":"Shutdown"})");
  // The process must exit with status 0 within 10 s.
  EXPECT_EQ(bridge.process().wait(10s), 0);
  EXPECT_TRUE(bridge.process().out().wait_for("[Bridge] Shutdown requested by editor", 2s));
  // The Shutdown request is logged with the same tagged "←" line as any other request before the
  // process ends.
  EXPECT_TRUE(bridge.process().out().wait_for("] ← Shutdown", 2s));
}

}  // namespace
}  // namespace vorn::e2e
