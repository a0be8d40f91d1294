// End-to-end test harness: runs the real vorn-bridge binary in a temporary working
// directory on free ports, reads its console lines, and talks to it over real sockets.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vorn::e2e {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The vorn-bridge binary the tests run: the one built beside them, or another build named by
// the VORN_BRIDGE_EXE environment variable (the thread-sanitizer run uses that).
const std::string& bridge_executable();

// A fresh directory under the system's temporary folder, removed with its content.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A loopback TCP port that was free a moment ago.
unsigned short free_port();
// Something accepts connections on the loopback port.
bool wait_for_listener(unsigned short port, std::chrono::milliseconds timeout);

// Lines a child prints on one stream, collected by a reader thread.
class LineLog {
 public:
  void add(std::string line);
  void close();
  std::vector<std::string> lines() const;
  std::string text() const;  // all lines joined with "\n"
  std::size_t count(std::string_view needle) const;  // lines containing `needle`
  // Waits until a line containing `needle` arrives; returns it.
  std::optional<std::string> wait_for(std::string_view needle, std::chrono::milliseconds timeout);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  bool closed_ = false;
};

struct ProcessOptions {
  std::vector<std::string> args;
  std::filesystem::path cwd;
  std::map<std::string, std::string> env;  // added to (or replacing in) the test's environment
  std::vector<std::string> unset_env;
};

// A child process with its standard output and error read line by line.
class Process {
 public:
  Process(const std::string& program, const ProcessOptions& options);
  ~Process();  // kills the child if it still runs
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  LineLog& out() { return *out_; }
  LineLog& err() { return *err_; }
  // Exit status (or 128 + signal); nothing when the child still runs after `timeout`.
  std::optional<int> wait(std::chrono::milliseconds timeout);
  void kill_now();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  // Shared with the reader threads, which may outlive this object.
  std::shared_ptr<LineLog> out_ = std::make_shared<LineLog>();
  std::shared_ptr<LineLog> err_ = std::make_shared<LineLog>();
  std::thread out_reader_;
  std::thread err_reader_;
};

// Runs vorn-bridge with `args` in `cwd` and waits for it to end.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};
RunResult run_bridge_to_end(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                            std::chrono::milliseconds timeout = 20s);

// A running bridge on free loopback ports in its own temporary working directory.
class Bridge {
 public:
  struct Options {
    std::vector<std::string> extra_args;
    std::map<std::string, std::string> env;
    std::vector<std::string> unset_env;
    std::optional<std::filesystem::path> cwd = std::nullopt;  // a temporary folder of its own by default
  };
  Bridge();
  // `executable`: the binary to run; empty for the one the build made.
  explicit Bridge(Options options, const std::filesystem::path& executable = {});

  unsigned short ws_port() const { return ws_port_; }
  unsigned short http_port() const { return http_port_; }
  const std::filesystem::path& cwd() const { return cwd_; }
  Process& process() { return *process_; }

 private:
  TempDir dir_;
  std::filesystem::path cwd_;
  unsigned short ws_port_ = 0;
  unsigned short http_port_ = 0;
  std::unique_ptr<Process> process_;
};

// A WebSocket client with time limits on every operation.
class WsClient {
 public:
  using Headers = std::map<std::string, std::string>;
  // Connects and completes the handshake; throws on failure.
  WsClient(unsigned short port, const Headers& headers = {}, std::string host = "127.0.0.1");
  // A client whose socket takes in at most about `bytes` before it is read: a client that
  // stops reading then holds the bridge back at once, not after the kernel has buffered
  // megabytes on its behalf.
  static std::unique_ptr<WsClient> with_receive_buffer(unsigned short port, int bytes);
  ~WsClient();

  void send_text(std::string_view text);
  // The next text frame; throws on timeout or when the connection ends. A timed-out
  // read leaves the connection unusable.
  std::string receive_text(std::chrono::milliseconds timeout = 10s);
  // Sends `text` and returns the answer.
  std::string request(std::string_view text, std::chrono::milliseconds timeout = 10s);
  // Sends a ping frame and returns the payload of the pong that comes back.
  std::string ping(std::string_view payload, std::chrono::milliseconds timeout = 5s);
  void close();
  // Drops the TCP connection without a close frame.
  void drop();

 private:
  WsClient(unsigned short port, const Headers& headers, std::string host, int receive_buffer);

  // The socket and its event loop, kept out of this header so that the tests which use the
  // client do not compile the WebSocket library.
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

// Outcome of a handshake attempt: the HTTP status the server answered.
int ws_handshake_status(unsigned short port, const WsClient::Headers& headers);

}  // namespace vorn::e2e
