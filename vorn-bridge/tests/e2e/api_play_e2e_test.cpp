// The editor API proxy and the play routes through the real binary, with a fake editor
// on the WebSocket side and a fake game.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "fake_editor.hpp"
#include "harness.hpp"
#include "http_client.hpp"
#include "text_pattern.hpp"

namespace vorn::e2e {
namespace {

using testing::ApiReply;
using testing::FakeEditor;
using testing::http_exchange;
using testing::http_get;
using testing::http_request;
namespace asio = boost::asio;

// Reads the whole file into a string. A file that cannot be opened yields an empty string, so the
// polling loops below simply keep waiting.
std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Answers every forwarded call with status 200 and a text echo in the form "METHOD path [body]",
// so a test can read back exactly what the bridge forwarded.
FakeEditor::Handler echo_handler() {
  return [](const motor::request::ApiCall& call) -> std::optional<ApiReply> {
    return ApiReply{200, "text/plain", call.method + " " + call.path + " [" + call.body + "]"};
  };
}

// The handler picks a reply by path, so one run covers a non-200 status, a JSON content type and a
// body holding a NUL and a 0xff byte. Every other path is echoed.
TEST(EditorApi, CallsAreForwardedAndAnswered) {
  Bridge bridge;
  const auto port = bridge.http_port();
  FakeEditor editor(bridge.ws_port(), [](const motor::request::ApiCall& call) -> std::optional<ApiReply> {
    if (call.path == "/api/created") return ApiReply{201, "application/json", "{\"id\":7}"};
    if (call.path == "/api/invalid") return ApiReply{422, "application/problem+json", "{}"};
    if (call.path == "/api/binary") return ApiReply{200, "application/octet-stream", std::string("\0\xff\x01", 3)};
    return ApiReply{200, "text/plain", call.method + " " + call.path + " [" + call.body + "]"};
  });

  const auto created = http_request(port, "POST", "/api/created", "{\"name\":\"x\"}");
  // The status line is cut at the first CRLF. The head must carry the editor's content type and a
  // length of 8, the byte count of {"id":7}.
  EXPECT_EQ(created.raw.substr(0, created.raw.find("\r\n")), "HTTP/1.1 201 Created");
  EXPECT_NE(created.head.find("\r\nContent-Type: application/json\r\nContent-Length: 8\r\n"), std::string::npos);
  EXPECT_EQ(created.body, "{\"id\":7}");
  const auto invalid = http_get(port, "/api/invalid");
  EXPECT_EQ(invalid.raw.substr(0, invalid.raw.find("\r\n")), "HTTP/1.1 422 OK");
  // Built with an explicit length of 3 because a plain literal would stop at the leading NUL. The
  // body must come back byte for byte.
  EXPECT_EQ(http_get(port, "/api/binary").body, std::string("\0\xff\x01", 3));
  EXPECT_EQ(http_request(port, "PUT", "/api/screenshot/game", "x").body, "PUT /api/screenshot/game [x]");
  // The query string, percent escape included, reaches the editor unchanged as part of the path.
  EXPECT_EQ(http_get(port, "/api/q?x=%20y").body, "GET /api/q?x=%20y []");
  EXPECT_EQ(http_get(port, "/api?x").status, 404);  // not an API path: a static lookup

  // Identifiers count from 0 in the order of the calls.
  const auto calls = editor.calls();
  // Six requests were made, but the /api?x lookup never reaches the editor, so five calls with ids
  // 0 to 4 are expected.
  ASSERT_EQ(calls.size(), 5u);
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].request_id, i);
  EXPECT_EQ(calls[0].body, "{\"name\":\"x\"}");
}

TEST(EditorApi, ResultsMayArriveInAnyOrder) {
  Bridge bridge;
  // The handler returns no reply, so the fake editor leaves every call pending until the test
  // answers it through answer().
  FakeEditor editor(bridge.ws_port(), [](const motor::request::ApiCall&) { return std::optional<ApiReply>(); });
  auto first = std::async(std::launch::async, [&] { return http_get(bridge.http_port(), "/api/first"); });
  // Waiting for the first call before sending the second fixes which request gets which id.
  ASSERT_TRUE(editor.wait_for_calls(1));
  auto second = std::async(std::launch::async, [&] { return http_get(bridge.http_port(), "/api/second"); });
  ASSERT_TRUE(editor.wait_for_calls(2));
  // Answering the second call first shows that the bridge matches replies to waiting requests by
  // request id, not by the order they arrive in.
  editor.answer(editor.calls()[1].request_id, {200, "text/plain", "second"});
  editor.answer(editor.calls()[0].request_id, {200, "text/plain", "first"});
  EXPECT_EQ(first.get().body, "first");
  EXPECT_EQ(second.get().body, "second");
}

TEST(EditorApi, TheNewestEditorIsTheTarget) {
  Bridge bridge;
  // Both fake editors connect to the same WebSocket port. Each tags its replies so the test can
  // tell which one answered.
  auto older = std::make_unique<FakeEditor>(bridge.ws_port(), [](const motor::request::ApiCall&) {
    return std::optional<ApiReply>(ApiReply{200, "text/plain", "older"});
  });
  auto newer = std::make_unique<FakeEditor>(bridge.ws_port(), [](const motor::request::ApiCall&) {
    return std::optional<ApiReply>(ApiReply{200, "text/plain", "newer"});
  });
  EXPECT_EQ(http_get(bridge.http_port(), "/api/who").body, "newer");
  // An older editor leaving does not take the newer one's place away.
  older.reset();
  // The log line shows the bridge has processed the older editor's close before the next request
  // is checked.
  ASSERT_TRUE(bridge.process().out().wait_for("Disconnected from", 5s));
  EXPECT_EQ(http_get(bridge.http_port(), "/api/who").body, "newer");
  newer.reset();
  // Once the bridge has seen both connections end, nobody is left to answer.
  const auto disconnections = [&] {
    const auto lines = bridge.process().out().lines();
    return std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Disconnected from"); });
  };
  // Polls up to 250 times at 20 ms, about 5 s, until two "Disconnected from" lines are logged.
  // Only then is the request that expects the no-client reply sent.
  for (int i = 0; i < 250 && disconnections() < 2; ++i) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(http_get(bridge.http_port(), "/api/who").body, "Bridge API proxy: No WebSocket client connected");
}

// Bytes that the server side of a loopback connection has received but its program has not
// read yet (the rx_queue column of /proc/net/tcp), or nothing when the connection is not listed.
std::optional<unsigned long> unread_by_server(unsigned short server_port, unsigned short client_port) {
  // Each row of these tables reads "slot local remote state tx:rx ..." with addresses as hex
  // IP:port. A loopback connection may be listed in either the IPv4 or the IPv6 table, so both are
  // searched.
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues;
      fields >> slot >> local >> remote >> state >> queues;
      const auto port_of = [](const std::string& address) {
        // The port is the hex digits after the last colon; for example, "0100007F:1F90" gives
        // 0x1F90 = 8080.
        return static_cast<unsigned short>(std::stoul(address.substr(address.rfind(':') + 1), nullptr, 16));
      };
      if (port_of(local) != server_port || port_of(remote) != client_port) continue;
      // The queues field is "tx:rx" in hex, and the part after the colon is the receive queue; for
      // example, "00000000:00000040" gives 64 unread bytes.
      return std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
  }
  return std::nullopt;
}

// Sends the head, waits until the bridge has read it, then sends the rest, so that only a
// length the server understood makes it wait for the body.
std::string forwarded_body(Bridge& bridge, FakeEditor& editor, std::string_view head, std::string_view later) {
  // Remembers how many calls the editor has seen, so the wait below asks for exactly one more.
  const auto before = editor.calls().size();
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address("127.0.0.1"), bridge.http_port()});
  asio::write(socket, asio::buffer(head));
  const auto client_port = socket.local_endpoint().port();
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // Spins while the bridge still has unread bytes. value_or(0) ends the wait at once if the
  // connection is not found, and the 5 s deadline bounds it in every case.
  while (unread_by_server(bridge.http_port(), client_port).value_or(0) > 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  boost::system::error_code ignored;
  // Errors are ignored because the bridge may already have answered and closed once it judged the
  // head complete.
  asio::write(socket, asio::buffer(later), ignored);
  // Half-closing the sending side tells the bridge no more bytes will come, which ends its wait
  // when the declared length is never reached.
  socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  // "<no call>" marks that nothing was forwarded within the editor's wait.
  if (!editor.wait_for_calls(before + 1)) return "<no call>";
  return editor.calls().back().body;
}

TEST(EditorApi, BodiesFollowTheContentLengthRules) {
  Bridge bridge;
  FakeEditor editor(bridge.ws_port(), echo_handler());
  // Traced: the lowercase header is understood, so the bridge waits for the 5 later bytes and
  // forwards "hello".
  EXPECT_EQ(forwarded_body(bridge, editor, "POST /api/a HTTP/1.1\r\ncontent-length: 5\r\n\r\n", "hello"), "hello");
  // Per these expectations, two heads leave the bridge expecting no body, so the later "hello" is
  // not part of the call. One spells the header in all caps; the other lists an unparsable
  // Content-Length first.
  EXPECT_EQ(forwarded_body(bridge, editor, "POST /api/a HTTP/1.1\r\nCONTENT-LENGTH: 5\r\n\r\n", "hello"), "");
  EXPECT_EQ(forwarded_body(bridge, editor,
                           "POST /api/a HTTP/1.1\r\nContent-Length: x\r\nContent-Length: 5\r\n\r\n", "hello"),
            "");
  // What came with the head stays, even beyond the length; a short body is used as it is.
  EXPECT_EQ(forwarded_body(bridge, editor, "POST /api/a HTTP/1.1\r\nContent-Length: 2\r\n\r\nabcdef", ""),
            "abcdef");
  // 50 bytes are announced, but only "ab" arrives with the head and "cd" later, before the
  // half-close. The body forwarded is therefore the four bytes "abcd".
  EXPECT_EQ(forwarded_body(bridge, editor, "POST /api/a HTTP/1.1\r\nContent-Length: 50\r\n\r\nab", "cd"), "abcd");
  // The 0xff byte is not valid UTF-8. The expected body keeps the leading "a" but has that byte
  // come back as the three bytes shown.
  EXPECT_EQ(forwarded_body(bridge, editor, "POST /api/a HTTP/1.1\r\nContent-Length: 3\r\n\r\n", "a\xff"),
            "a\xEF\xBF\xBD");
}

// A fake game: prints its arguments and working directory, then waits to be stopped.
std::filesystem::path write_game(const std::filesystem::path& path) {
  // Creates the parent folders first so that a nested program path such as games/bin/game can be
  // written.
  std::filesystem::create_directories(path.parent_path());
  // The script echoes "game" with its arguments, then its working directory, and both end up in
  // the game log. exec lets sleep take over the shell's process, so the pid the bridge reports is
  // the one that must later disappear.
  std::ofstream(path) << "#!/bin/sh\necho \"game $*\"\npwd\nexec sleep 60\n";
  // owner_all gives the owner read, write and execute, and execute is needed for the bridge to
  // start the script.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

// Signal 0 sends nothing and only checks that the pid exists, so a child that has exited but not
// been reaped still counts as alive.
bool alive(std::uint32_t pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

bool gone_within(std::uint32_t pid, std::chrono::milliseconds limit) {
  // Polls every 10 ms until the deadline. The final check decides, so a process that ends right at
  // the deadline still counts as gone.
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline && alive(pid)) std::this_thread::sleep_for(10ms);
  return !alive(pid);
}

// Pulls the digits after "pid": from a JSON reply, or returns 0 when there are none.
std::uint32_t pid_in(const std::string& body) {
  const auto match = test_support::TextPattern(R"("pid":(\d+))").search(body);
  if (!match) return 0;
  return static_cast<std::uint32_t>(std::stoul((*match)[1]));
}

class PlayRoutes : public ::testing::Test {
 protected:
  // Stops any game a test left running, so a launched script does not keep sleeping after the
  // test.
  void TearDown() override { http_request(bridge.http_port(), "POST", "/api/play/stop", ""); }
  std::string status_body() { return http_get(bridge.http_port(), "/api/play/status").body; }
  Bridge bridge;
};

TEST_F(PlayRoutes, StartStatusStopWithACommand) {
  const auto game = write_game(bridge.cwd() / "games/bin/game").string();
  const auto port = bridge.http_port();
  // The command string is split shell-style: the escaped quotes keep Big Hall as one argument,
  // giving args ["--level","Big Hall"].
  const auto started = http_request(port, "POST", "/api/play",
                                    "{\"command\":\"" + game + " --level \\\"Big Hall\\\"\",\"cwd\":\"/nonexistent\"}");
  ASSERT_EQ(started.status, 200) << started.body;
  const auto pid = pid_in(started.body);
  const auto log = (bridge.cwd() / "games/bin/game.log").string();
  // The reply keys come in alphabetical order, and cwd echoes the requested folder. The log line
  // below instead expects the game to have started in the program's own folder, with game.log
  // written there.
  EXPECT_EQ(started.body, "{\"args\":[\"--level\",\"Big Hall\"],\"cwd\":\"/nonexistent\",\"log_path\":\"" + log +
                              "\",\"pid\":" + std::to_string(pid) + ",\"program\":\"" + game + "\",\"status\":\"ok\"}");
  EXPECT_TRUE(bridge.process().out().wait_for("[bridge] Game launched: pid=" + std::to_string(pid) + ", cwd=" +
                                                  (bridge.cwd() / "games/bin").string() + ", log=" + log,
                                              2s));
  EXPECT_EQ(status_body(), "{\"pid\":" + std::to_string(pid) + ",\"running\":true}");
  // Polls up to 200 × 10 ms, about 2 s, until the script's first line appears in the log.
  for (int i = 0; i < 200 && read_text(log).find('\n') == std::string::npos; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(read_text(log).starts_with("game --level Big Hall\n")) << read_text(log);

  // A second launch stops the first.
  const auto again = http_request(port, "POST", "/api/play", "{\"program\":\"" + game + "\",\"args\":[\"10\",5]}");
  ASSERT_EQ(again.status, 200) << again.body;
  EXPECT_NE(again.body.find("\"args\":[\"10\"],\"cwd\":null,"), std::string::npos) << again.body;
  // The second launch must have stopped the first game, and it must be gone within 5 s.
  EXPECT_TRUE(gone_within(pid, 5s));
  const auto second_pid = pid_in(again.body);
  EXPECT_TRUE(alive(second_pid));

  const auto stopped = http_request(port, "POST", "/api/play/stop", "");
  EXPECT_EQ(stopped.status, 200);
  EXPECT_EQ(stopped.body, "{\"status\":\"ok\"}");
  EXPECT_EQ(status_body(), "{\"pid\":null,\"running\":false}");
  EXPECT_TRUE(gone_within(second_pid, 5s));
  // Stopping when nothing is running still answers ok.
  EXPECT_EQ(http_request(port, "POST", "/api/play/stop", "").body, "{\"status\":\"ok\"}");
}

TEST_F(PlayRoutes, RefusalsAndFailures) {
  const auto port = bridge.http_port();
  const std::string nul_refused =
      "{\"error\":\"Invalid launch: the command or its folder contains a NUL character\",\"status\":\"error\"}";
  // Each case pairs a request body with its expected status and reply. A blank command is refused
  // as empty. An empty body makes the bridge ask the editor for the open project, which fails here
  // because no editor is connected.
  const std::pair<std::string, std::pair<int, std::string>> cases[] = {
      {"{\"command\":\"   \"}", {400, "{\"error\":\"Empty command\",\"status\":\"error\"}"}},
      {"", {400, "{\"error\":\"Unable to reach WASM editor: No WebSocket client connected\",\"status\":\"error\"}"}},
      // The system would run, or start in, what comes before the NUL.
      {"{\"program\":\"/bin/true\\u0000x\"}", {400, nul_refused}},
      {"{\"command\":\"/bin/true\",\"cwd\":\"/tmp\\u0000/x\"}", {400, nul_refused}},
      {"{\"program\":\"/bin/true\",\"args\":[\"a\\u0000b\"]}", {400, nul_refused}},
  };
  for (const auto& [body, expected] : cases) {
    const auto reply = http_request(port, "POST", "/api/play", body);
    EXPECT_EQ(reply.status, expected.first) << body;
    EXPECT_EQ(reply.body, expected.second) << body;
  }
  const auto missing = (bridge.cwd() / "no-game").string();
  // A program path that does not exist gets status 500 and the OS error text.
  const auto not_started = http_request(port, "POST", "/api/play", "{\"program\":\"" + missing + "\"}");
  EXPECT_EQ(not_started.status, 500);
  EXPECT_EQ(not_started.body, "{\"error\":\"Unable to launch '" + missing +
                                  "': No such file or directory (os error 2)\",\"status\":\"error\"}");
  // The log is created before the launch, so a program in a missing folder fails at that step,
  // naming /no/such/game.log.
  const auto no_log = http_request(port, "POST", "/api/play", "{\"program\":\"/no/such/game\"}");
  EXPECT_EQ(no_log.body, "{\"error\":\"Unable to create game.log '/no/such/game.log': No such file or directory "
                         "(os error 2)\",\"status\":\"error\"}");
  const auto invalid = http_request(port, "POST", "/api/play", "{oops");
  EXPECT_EQ(invalid.status, 400);
  EXPECT_TRUE(invalid.body.starts_with("{\"error\":\"Invalid JSON body: ")) << invalid.body;
  // Each route under /api/play accepts only its own method. Any other gets 405 with the same
  // message.
  for (const auto& [method, path] : {std::pair{"GET", "/api/play"}, {"POST", "/api/play/status"},
                                     {"GET", "/api/play/stop"}, {"DELETE", "/api/play"}}) {
    const auto reply = http_request(port, method, path, "");
    EXPECT_EQ(reply.status, 405) << method << " " << path;
    EXPECT_EQ(reply.body, "{\"error\":\"Method not allowed for /api/play*\",\"status\":\"error\"}");
  }
}

TEST_F(PlayRoutes, TheOpenProjectsBuiltGame) {
  const auto root = bridge.cwd() / "project";
  const auto game_dir = (root / "build/game").string();
  write_game(root / "build/game/target/debug/my-game");
  // The handler serves only GET /api/project. Its game_output_dir uses a backslash, JSON-escaped
  // here, and is relative to root.
  FakeEditor editor(bridge.ws_port(), [&](const motor::request::ApiCall& call) -> std::optional<ApiReply> {
    if (call.method != "GET" || call.path != "/api/project") return ApiReply{404, "text/plain", ""};
    return ApiReply{200, "application/json",
                    "{\"root\":\"" + root.string() + "\",\"game_name\":\"My Game\",\"game_output_dir\":\"build\\\\game\"}"};
  });

  // With an empty body the bridge resolves the game from the editor's project. It takes root plus
  // build/game, with the backslash turned into a slash, then target/debug/my-game derived from the
  // name "My Game".
  const auto started = http_request(bridge.http_port(), "POST", "/api/play", "");
  ASSERT_EQ(started.status, 200) << started.body;
  const auto program = game_dir + "/target/debug/my-game";
  EXPECT_EQ(started.body, "{\"args\":[],\"cwd\":\"" + game_dir + "\",\"log_path\":\"" + game_dir +
                              "/game.log\",\"pid\":" + std::to_string(pid_in(started.body)) + ",\"program\":\"" +
                              program + "\",\"status\":\"ok\"}");
  const auto log = game_dir + "/game.log";
  for (int i = 0; i < 200 && read_text(log).find(game_dir) == std::string::npos; ++i) std::this_thread::sleep_for(10ms);
  // With no arguments the script echoes "game " with a trailing space. pwd then prints the game
  // folder, which is also the launch cwd.
  EXPECT_EQ(read_text(log), "game \n" + game_dir + "\n");
  // Exactly one editor call is expected: the project lookup, with an empty body.
  ASSERT_EQ(editor.calls().size(), 1u);
  EXPECT_EQ(editor.calls()[0].body, "");
}

TEST_F(PlayRoutes, WhatTheEditorSaysAboutTheProject) {
  enum class Answer { not_found, null, nowhere };
  // Selects which project answer the handler gives; the test switches it between requests.
  std::atomic<Answer> answer{Answer::not_found};
  FakeEditor editor(bridge.ws_port(), [&](const motor::request::ApiCall&) -> std::optional<ApiReply> {
    if (answer.load() == Answer::not_found) return ApiReply{404, "text/plain", "none"};
    if (answer.load() == Answer::null) return ApiReply{200, "application/json", "null"};
    return ApiReply{200, "application/json", "{\"root\":\"/r\",\"game_name\":\"G\",\"game_output_dir\":\"/nowhere\"}"};
  });
  const auto port = bridge.http_port();
  // A 404 from the editor becomes an error naming the lookup and its status.
  EXPECT_EQ(http_request(port, "POST", "/api/play", "{}").body,
            "{\"error\":\"GET /api/project → 404 (no project open?)\",\"status\":\"error\"}");
  answer.store(Answer::null);
  // A JSON null project is reported as no project open.
  EXPECT_EQ(http_request(port, "POST", "/api/play", "{}").body, "{\"error\":\"No project open\",\"status\":\"error\"}");
  answer.store(Answer::nowhere);
  // The output dir is absolute and holds no executable, so the bridge answers 400. The reply lists
  // each candidate path it tried, built from the game name both lowercased and as given.
  const auto missing = http_request(port, "POST", "/api/play", "");
  EXPECT_EQ(missing.status, 400);
  EXPECT_EQ(missing.body,
            "{\"error\":\"No executable found. Paths tested: /nowhere/target/debug/g, /nowhere/target/debug/G, "
            "/nowhere/target/debug/examples/G, /nowhere/target/debug/examples/g, "
            "/nowhere/target/debug/examples/desktop — run /api/build first or specify \\\"command\\\" in the "
            "body.\",\"status\":\"error\"}");
}

}  // namespace
}  // namespace vorn::e2e
