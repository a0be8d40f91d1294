// Throughput of a streamed build and latency of directory watching, through the real
// bridge binary and a WebSocket client. Figures only; nothing here passes or fails.
//
// 1. A fake cargo prints COUNT lines on each stream; lines per second delivered to
//    the client, beside the same child writing to /dev/null (the limit).
// 2. The time from a file's creation to its FileChanged event at the client, over
//    1,000 files (p50, p99); a second argument of 0 leaves it out.
#include <signal.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <fmt/format.h>

#include <vorn/motor/bridge_protocol.hpp>

#include "process/child_process.hpp"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using vorn::bridge::SpawnOptions;
using vorn::bridge::StreamSetup;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

unsigned short free_port() {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

class Client {
 public:
  explicit Client(unsigned short port) : ws_(io_) {
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    for (int attempt = 0;; ++attempt) {
      beast::error_code error;
      ws_.next_layer().connect(endpoint, error);
      if (!error) break;
      if (attempt > 200) throw std::runtime_error("bridge not listening");
      ws_.next_layer().close(error);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ws_.read_message_max(0);
    ws_.handshake("127.0.0.1:" + std::to_string(port), "/");
  }
  void send(const std::string& text) { ws_.write(asio::buffer(text)); }
  std::string receive() {
    buffer_.clear();
    ws_.read(buffer_);
    return beast::buffers_to_string(buffer_.data());
  }

 private:
  asio::io_context io_;
  websocket::stream<asio::ip::tcp::socket> ws_;
  beast::flat_buffer buffer_;
};

// Runs the flood child with both streams on /dev/null.
double limit_rate(long count, const std::string& mode) {
  SpawnOptions options;
  options.argv = {LINE_FLOOD_EXE, std::to_string(count), mode};
  options.stdout_setup = StreamSetup::null();
  options.stderr_setup = StreamSetup::null();
  const auto start = Clock::now();
  auto child = vorn::bridge::spawn(options);
  if (!child || !child->wait()) throw std::runtime_error("line_flood failed");
  return 2.0 * static_cast<double>(count) / seconds_since(start);
}

// CPU seconds (user and system, all threads) the process has used so far.
double cpu_seconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the parenthesised command name; utime and stime are the 14th and 15th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stod(field);
    if (index == 15) break;
  }
  return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct Delivery {
  double lines_per_second = 0;
  double cpu_us_per_line = 0;
};

// Lines delivered per second through a CargoBuild, and the bridge's CPU time per line.
Delivery bridge_rate(Client& client, pid_t bridge, const fs::path& project, long count,
                     const std::string& mode) {
  const auto request = vorn::motor::to_json(vorn::motor::BridgeRequest{
      vorn::motor::request::CargoBuild{project.string(), {std::to_string(count), mode}}});
  const double cpu_before = cpu_seconds(bridge);
  const auto start = Clock::now();
  client.send(request);
  long frames = 0;
  for (;;) {
    const auto frame = client.receive();
    ++frames;
    if (frame.find("\"finished\":true") != std::string::npos) {
      if (frame.find("\"success\":true") == std::string::npos) throw std::runtime_error(frame);
      break;
    }
  }
  const double elapsed = seconds_since(start);
  const double cpu = cpu_seconds(bridge) - cpu_before;
  const long lines = frames - 3;  // the Ok answer, the started and the finished events
  if (lines != 2 * count) {
    std::fprintf(stderr, "expected %ld lines, got %ld\n", 2 * count, lines);
  }
  return {static_cast<double>(lines) / elapsed, cpu * 1e6 / static_cast<double>(lines)};
}

void throughput(Client& client, pid_t bridge, const fs::path& project, long count) {
  std::printf("Build output, %ld lines on each stream\n", count);
  std::printf("  %-6s %15s %18s %7s %20s\n", "mode", "bridge lines/s", "/dev/null lines/s", "ratio",
              "bridge CPU us/line");
  for (const std::string mode : {"line", "block"}) {
    const double limit = limit_rate(count, mode);
    const auto delivered = bridge_rate(client, bridge, project, count, mode);
    std::printf("  %-6s %15.0f %18.0f %6.1f%% %20.2f\n", mode.c_str(), delivered.lines_per_second,
                limit, 100.0 * delivered.lines_per_second / limit, delivered.cpu_us_per_line);
    std::fflush(stdout);
  }
}

void watch_latency(Client& client, const fs::path& dir, int files) {
  client.send(R"({"type":"WatchDir","path":")" + dir.string() + R"("})");
  client.receive();  // Ok
  // The watcher starts after the answer: wait until a probe is seen.
  for (int probe = 0;; ++probe) {
    std::ofstream(dir / ("probe" + std::to_string(probe))) << "x";
    client.send(R"({"type":"Ping"})");
    bool seen = false;
    for (auto frame = client.receive(); frame != R"({"type":"Pong"})"; frame = client.receive()) {
      seen = seen || frame.find("FileChanged") != std::string::npos;
    }
    if (seen) break;
  }
  fs::create_directory(dir / "files");
  // Let the probe's remaining events drain.
  client.send(R"({"type":"Ping"})");
  while (client.receive() != R"({"type":"Pong"})") {
  }

  std::vector<double> latencies;
  for (int i = 0; i < files; ++i) {
    const auto path = (dir / "files" / fmt::format("f{}", i)).string();
    const auto wanted = fmt::format(R"("path":"{}","kind":"Created")", path);
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ::close(fd);
    for (;;) {
      if (client.receive().find(wanted) != std::string::npos) break;
    }
    latencies.push_back(seconds_since(start) * 1000.0);
  }
  std::ranges::sort(latencies);
  auto percentile = [&](double p) {
    return latencies[static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1))];
  };
  std::printf("Watch latency, creation to FileChanged at the client, %d files\n", files);
  std::printf("  p50 %.3f ms   p99 %.3f ms   max %.3f ms\n", percentile(0.5), percentile(0.99),
              latencies.back());
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1'000'000;
  const int files = argc > 2 ? std::atoi(argv[2]) : 1000;

  char pattern[] = "/tmp/vorn-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const fs::path root = pattern;
  const auto bin = root / "bin";
  const auto project = root / "project";
  fs::create_directories(bin);
  fs::create_directories(project);
  fs::create_directories(root / "watched");
  {
    std::ofstream cargo(bin / "cargo");
    cargo << "#!/bin/sh\nshift\nexec " << LINE_FLOOD_EXE << " \"$@\"\n";
  }
  fs::permissions(bin / "cargo", fs::perms::owner_all);

  // The bridge's console goes to /dev/null: what is measured is the bridge, not a terminal.
  const auto port = free_port();
  SpawnOptions bridge_options;
  bridge_options.argv = {VORN_BRIDGE_EXE, "--port", std::to_string(port), "--http-port",
                         std::to_string(free_port())};
  bridge_options.cwd = root;
  const char* path = std::getenv("PATH");
  bridge_options.env_set = {{"PATH", bin.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")}};
  bridge_options.stdout_setup = StreamSetup::null();
  bridge_options.stderr_setup = StreamSetup::null();
  auto bridge = vorn::bridge::spawn(bridge_options);
  if (!bridge) {
    std::fprintf(stderr, "cannot start the bridge: %s\n", bridge.error().c_str());
    return 1;
  }
  int status = 0;
  try {
    Client client(port);
    throughput(client, bridge->pid(), project, count);
    if (files > 0) watch_latency(client, root / "watched", files);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark failed: %s\n", error.what());
    status = 1;
  }
  (void)bridge->kill(SIGKILL);
  (void)bridge->wait();
  fs::remove_all(root);
  return status;
}
