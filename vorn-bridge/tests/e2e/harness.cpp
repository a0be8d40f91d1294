/*
 * Test harness that runs the bridge binary as a child process and talks to it. Process spawns a
 * program with stdout and stderr on pipes; one reader thread per pipe splits the output into lines
 * and stores them in a LineLog, which tests wait on for expected text. Bridge picks two loopback
 * ports, starts the binary and waits for its startup lines and HTTP listener, retrying when the
 * start fails. WsClient holds one WebSocket connection and makes each Beast asynchronous operation
 * blocking by running it on its own io_context with a timeout. TempDir gives each test a fresh
 * folder and removes it on destruction.
 */
#include "harness.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

extern char** environ;

namespace vorn::e2e {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

// create_directory returns false when the name already exists, so the loop tries random names
// until it makes a new folder of its own.
TempDir::TempDir() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("vorn-e2e-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = std::move(candidate);
      return;
    }
  }
}

TempDir::~TempDir() {
  // Owner permissions are added back on the folder itself before removal, and errors are ignored
  // since a destructor should not throw.
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

// Binding port 0 lets the system pick a free port; the acceptor closes on return, so another
// process may take the port before the bridge binds it, which Bridge's retry loop covers.
unsigned short free_port() {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

void LineLog::add(std::string line) {
  const std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
  // Wakes every waiter so each can scan the new line.
  changed_.notify_all();
}

// Marks that no more lines will arrive, so waiters stop early instead of sleeping until their
// deadline.
void LineLog::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  changed_.notify_all();
}

std::vector<std::string> LineLog::lines() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

// Counts lines that contain the needle, not occurrences within a line.
std::size_t LineLog::count(std::string_view needle) const {
  const std::lock_guard lock(mutex_);
  std::size_t found = 0;
  for (const auto& line : lines_) {
    if (line.find(needle) != std::string::npos) ++found;
  }
  return found;
}

std::string LineLog::text() const {
  const std::lock_guard lock(mutex_);
  std::string joined;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += lines_[i];
  }
  return joined;
}

// Scans from the first line, so output logged before the call, even during an earlier test, can
// match; checked keeps later passes from rescanning lines. Returns the whole matching line, or
// nullopt once the log is closed or the deadline passes.
std::optional<std::string> LineLog::wait_for(std::string_view needle,
                                             std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  std::size_t checked = 0;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    for (; checked < lines_.size(); ++checked) {
      if (lines_[checked].find(needle) != std::string::npos) return lines_[checked];
    }
    if (closed_) return std::nullopt;
    // A timeout ends the wait only if no lines arrived unchecked; if one was added as the deadline
    // passed, the loop scans it once more first. Lines stored before close() are always scanned
    // before closed_ is tested.
    if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && checked == lines_.size()) {
      return std::nullopt;
    }
  }
}

namespace {

// The reader holds its own shared_ptr, so the log outlives a Process whose threads were detached.
// Partial lines wait in pending: a chunk "ab\ncd" logs "ab" and keeps "cd" until its newline
// arrives. EINTR retries the read; end of file or an error ends the loop, and any unterminated
// tail is logged before the log closes.
void read_lines(int fd, std::shared_ptr<LineLog> log_owner) {
  LineLog& log = *log_owner;
  std::string pending;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(chunk, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n', start)) {
      log.add(pending.substr(start, end - start));
      start = end + 1;
    }
    pending.erase(0, start);
  }
  if (!pending.empty()) log.add(pending);
  ::close(fd);
  log.close();
}

// Starts from the test's own environment, skipping entries without '='; unset_env is applied
// before env, so a name in both ends with env's value. The std::map also sorts the entries by
// name.
std::vector<std::string> build_environment(const ProcessOptions& options) {
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    merged[std::string(text.substr(0, equals))] = std::string(text.substr(equals + 1));
  }
  for (const auto& name : options.unset_env) merged.erase(name);
  for (const auto& [name, value] : options.env) merged[name] = value;
  std::vector<std::string> result;
  for (const auto& [name, value] : merged) result.push_back(name + "=" + value);
  return result;
}

// Exit codes pass through; a signal maps to 128 plus its number, e.g. SIGKILL (9) gives 137; any
// other status gives -1.
int decode_status(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

Process::Process(const std::string& program, const ProcessOptions& options) {
  int out_pipe[2];
  int err_pipe[2];
  // O_CLOEXEC keeps these pipes out of children spawned later; dup2 in the file actions gives the
  // child descriptors 1 and 2 without that flag, so only they stay open across exec.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The child changes to cwd before exec; an empty cwd keeps the test's own directory.
  if (!options.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.cwd.c_str());

  // argv[0] is the program path, followed by the options' arguments.
  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  for (auto& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  auto env_text = build_environment(options);
  std::vector<char*> envp;
  for (auto& entry : env_text) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  // The parent closes its copies of the write ends so the readers see end of file once the child
  // and anything that inherited the pipes have exited.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  // On spawn failure the read ends are closed too, since no reader thread will own them.
  if (rc != 0) {
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    throw std::runtime_error(std::string("spawn failed: ") + std::strerror(rc));
  }
  out_reader_ = std::thread(read_lines, out_pipe[0], out_);
  err_reader_ = std::thread(read_lines, err_pipe[0], err_);
}

Process::~Process() {
  if (!status_) kill_now();
  // The bridge's own children may keep the pipes open; don't wait for them.
  out_reader_.detach();
  err_reader_.detach();
}

// Polls waitpid without blocking every 5ms; the decoded status is cached because a reaped child
// cannot be waited for again, so later calls return the same value.
std::optional<int> Process::wait(std::chrono::milliseconds timeout) {
  if (status_) return status_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      status_ = decode_status(status);
      return status_;
    }
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(5ms);
  }
}

// Sends SIGKILL, then reaps the child for up to 10s.
void Process::kill_now() {
  if (status_) return;
  ::kill(pid_, SIGKILL);
  wait(10s);
}

// Runs the bridge with the given arguments until it exits; the status is -1 if it is still running
// after timeout, and the Process destructor then kills it.
RunResult run_bridge_to_end(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                            std::chrono::milliseconds timeout) {
  Process process(bridge_executable(), ProcessOptions{args, cwd, {}, {}});
  const auto status = process.wait(timeout);
  // Let the readers drain what the child printed before it ended.
  process.out().wait_for("\x01never", 2s);
  // The needle is not expected in any output, so each wait returns when its log closes or after
  // 2s.
  process.err().wait_for("\x01never", 2s);
  return RunResult{status.value_or(-1), process.out().text(), process.err().text()};
}

// A non-empty VORN_BRIDGE_EXE in the environment overrides the path built in under the same name;
// the choice is made once and kept in a static.
const std::string& bridge_executable() {
  static const std::string path = [] {
    const char* chosen = std::getenv("VORN_BRIDGE_EXE");
    return std::string(chosen != nullptr && *chosen != '\0' ? chosen : VORN_BRIDGE_EXE);
  }();
  return path;
}

// Tries a TCP connection every 10ms until one succeeds or the deadline passes.
bool wait_for_listener(unsigned short port, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  asio::io_context io;
  while (Clock::now() < deadline) {
    asio::ip::tcp::socket socket(io);
    boost::system::error_code ec;
    socket.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
    if (!ec) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

Bridge::Bridge() : Bridge(Options{}) {}

// The working directory defaults to the bridge's own temporary folder. Each attempt draws two
// ports, skips the attempt if they collide, starts the binary and waits for its two startup lines
// and a connectable HTTP port; a failed attempt kills its process, and after five the constructor
// throws.
Bridge::Bridge(Options options, const std::filesystem::path& executable) : cwd_(options.cwd.value_or(dir_.path())) {
  // Another process may take a "free" port before the bridge binds it: retry then.
  for (int attempt = 0; attempt < 5; ++attempt) {
    ws_port_ = free_port();
    http_port_ = free_port();
    if (ws_port_ == http_port_) continue;
    std::vector<std::string> args{"--port", std::to_string(ws_port_), "--http-port",
                                  std::to_string(http_port_)};
    args.insert(args.end(), options.extra_args.begin(), options.extra_args.end());
    process_ = std::make_unique<Process>(executable.empty() ? bridge_executable() : executable.string(),
                                         ProcessOptions{args, cwd_, options.env, options.unset_env});
    if (process_->out().wait_for("Open http://", 20s) &&
        process_->out().wait_for("listening on ws://", 10s) && wait_for_listener(http_port_, 10s)) {
      return;
    }
    process_->kill_now();
  }
  throw std::runtime_error("vorn-bridge did not start");
}

struct WsClient::Connection {
  Connection() : ws(io) {}

  // Runs one asynchronous operation to its end, or cancels it after `timeout`.
  template <typename Start>
  boost::system::error_code run_for(Start&& start, std::chrono::milliseconds timeout) {
    // result is set by the completion handler; restart() is needed because a previous run_for
    // leaves the context stopped. On timeout the socket is cancelled and the context runs up to 2s
    // more, so the handler that captures result by reference finishes while result still exists.
    std::optional<boost::system::error_code> result;
    io.restart();
    start([&](boost::system::error_code ec, auto&&...) { result = ec; });
    io.run_for(timeout);
    if (!result) {
      beast::get_lowest_layer(ws).cancel();
      io.restart();
      io.run_for(2s);
      return asio::error::timed_out;
    }
    return *result;
  }

  asio::io_context io;
  websocket::stream<beast::tcp_stream> ws;
  beast::flat_buffer buffer;
  // Payload of the last pong received, stored by the control callback.
  std::optional<std::string> pong;
};

WsClient::WsClient(unsigned short port, const Headers& headers, std::string host)
    : WsClient(port, headers, std::move(host), 0) {}

std::unique_ptr<WsClient> WsClient::with_receive_buffer(unsigned short port, int bytes) {
  // Goes through the private constructor that accepts a receive buffer size; 0 in the public
  // constructor means none is set.
  return std::unique_ptr<WsClient>(new WsClient(port, {}, "127.0.0.1", bytes));
}

WsClient::WsClient(unsigned short port, const Headers& headers, std::string host, int receive_buffer)
    : connection_(std::make_unique<Connection>()) {
  auto& c = *connection_;
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(host), port);
  if (receive_buffer > 0) {
    // Set before connecting, so that the window announced to the bridge stays small.
    auto& socket = beast::get_lowest_layer(c.ws).socket();
    socket.open(endpoint.protocol());
    socket.set_option(asio::socket_base::receive_buffer_size(receive_buffer));
  }
  if (auto ec = c.run_for([&](auto done) { beast::get_lowest_layer(c.ws).async_connect(endpoint, done); },
                          5s)) {
    throw std::runtime_error("connect: " + ec.message());
  }
  c.ws.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
    for (const auto& [name, value] : headers) request.set(name, value);
  }));
  // 0 removes Beast's limit on incoming message size, so large answers such as 100 MiB file
  // contents can be read.
  c.ws.read_message_max(0);
  // The callback captures the Connection, whose address stays fixed because it lives behind
  // connection_.
  c.ws.control_callback([&c](websocket::frame_type kind, beast::string_view payload) {
    if (kind == websocket::frame_type::pong) c.pong = std::string(payload);
  });
  // A Host header given by the caller replaces the default host:port.
  const auto host_header = headers.contains("Host") ? headers.at("Host")
                                                    : host + ":" + std::to_string(port);
  if (auto ec = c.run_for([&](auto done) { c.ws.async_handshake(host_header, "/", done); }, 5s)) {
    throw std::runtime_error("handshake: " + ec.message());
  }
}

// Closes the TCP socket without a WebSocket close frame.
WsClient::~WsClient() {
  beast::error_code ignored;
  beast::get_lowest_layer(connection_->ws).socket().close(ignored);
}

void WsClient::send_text(std::string_view text) {
  auto& c = *connection_;
  // Every outgoing message is sent as a text frame.
  c.ws.text(true);
  if (auto ec = c.run_for([&](auto done) { c.ws.async_write(asio::buffer(text), done); }, 60s)) {
    throw std::runtime_error("write: " + ec.message());
  }
}

// Binary messages are skipped; the buffer is cleared before each read so only the first text
// message found is returned.
std::string WsClient::receive_text(std::chrono::milliseconds timeout) {
  auto& c = *connection_;
  for (;;) {
    c.buffer.clear();
    if (auto ec = c.run_for([&](auto done) { c.ws.async_read(c.buffer, done); }, timeout)) {
      throw std::runtime_error("read: " + ec.message());
    }
    if (c.ws.got_text()) return beast::buffers_to_string(c.buffer.data());
  }
}

std::string WsClient::request(std::string_view text, std::chrono::milliseconds timeout) {
  send_text(text);
  return receive_text(timeout);
}

std::string WsClient::ping(std::string_view payload, std::chrono::milliseconds timeout) {
  auto& c = *connection_;
  // Cleared first so a pong left from an earlier ping is not reported.
  c.pong.reset();
  websocket::ping_data data(payload.data(), payload.size());
  if (auto ec = c.run_for([&](auto done) { c.ws.async_ping(data, done); }, timeout)) {
    throw std::runtime_error("ping: " + ec.message());
  }
  // Control frames are seen while a read is pending; a Ping request gives the read an end.
  send_text(R"({"type":"Ping"})");
  receive_text(timeout);
  if (!c.pong) throw std::runtime_error("no pong");
  return *c.pong;
}

void WsClient::close() {
  auto& c = *connection_;
  // Any error, timeout included, is ignored.
  c.run_for([&](auto done) { c.ws.async_close(websocket::close_code::normal, done); }, 5s);
}

// Ends the connection abruptly, with no close frame, as the destructor does.
void WsClient::drop() {
  beast::error_code ignored;
  beast::get_lowest_layer(connection_->ws).socket().close(ignored);
}

// Sends a raw HTTP/1.1 upgrade request with a fixed key plus any extra headers and returns the
// response status code, such as 101 on acceptance, or -1 if no header could be read.
int ws_handshake_status(unsigned short port, const WsClient::Headers& headers) {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address("127.0.0.1"), port});
  http::request<http::empty_body> request{http::verb::get, "/", 11};
  request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  request.set(http::field::upgrade, "websocket");
  request.set(http::field::connection, "Upgrade");
  request.set(http::field::sec_websocket_key, "dGhlIHNhbXBsZSBub25jZQ==");
  request.set(http::field::sec_websocket_version, "13");
  for (const auto& [name, value] : headers) request.set(name, value);
  http::write(socket, request);
  beast::flat_buffer buffer;
  http::response_parser<http::empty_body> parser;
  parser.skip(true);  // no body is read for 101; a 403 body is not needed
  beast::error_code ec;
  http::read_header(socket, buffer, parser, ec);
  if (ec) return -1;
  return static_cast<int>(parser.get().result_int());
}

}  // namespace vorn::e2e
