/*
 * Supplies the shared helpers for the bridge's end-to-end tests: files and sh scripts that stand
 * in for tools, a PATH that finds those scripts first, and typed request and answer exchange over
 * a WsClient using motor's JSON parsing and printing. call sends one request and reads one answer
 * through receive, and receive_until_finished repeats receive under one shared deadline. The /proc
 * readers inspect a running bridge by pid for its exit, its open sockets and its thread count.
 */
#include "tools_support.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorn::e2e {

void write_file(const std::filesystem::path& path, std::string_view text) {
  // Missing parent directories are made first, so a test can name a file deep inside a fresh temp
  // dir.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void write_script(const std::filesystem::path& path, std::string_view body) {
  write_file(path, "#!/bin/sh\n" + std::string(body));
  // Mode 0750: the owner may read, write and run the script, the group may read and run it, and
  // others get nothing.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec);
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string path_with(const std::filesystem::path& dir) {
  const char* path = std::getenv("PATH");
  // Falls back to /usr/bin:/bin when PATH is unset. For example, dir /tmp/t with PATH /usr/bin
  // gives /tmp/t:/usr/bin.
  return dir.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}

motor::BridgeResponse receive(WsClient& client, std::chrono::milliseconds timeout) {
  const auto text = client.receive_text(timeout);
  auto parsed = motor::parse_bridge_response(text);
  // Only the first 200 characters go into the message, so a huge frame does not flood the test
  // log.
  if (!parsed) throw std::runtime_error("not a response: " + text.substr(0, 200));
  return std::move(*parsed);
}

motor::BridgeResponse call(WsClient& client, const motor::BridgeRequest& request,
                           std::chrono::milliseconds timeout) {
  client.send_text(motor::to_json(request));
  return receive(client, timeout);
}

std::vector<motor::response::BuildOutput> receive_until_finished(WsClient& client,
                                                                 std::chrono::milliseconds timeout) {
  std::vector<motor::response::BuildOutput> events;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The remaining time is clamped to at least 1 ms, so once the deadline has passed the read
    // still gets a positive timeout rather than zero or a negative one.
    auto event = receive(client, std::max(left, std::chrono::milliseconds(1)));
    auto* output = std::get_if<motor::response::BuildOutput>(&event);
    // Any frame that is not a BuildOutput ends the collection with an exception instead of being
    // skipped.
    if (output == nullptr) throw std::runtime_error("unexpected event " + motor::to_json(event));
    events.push_back(std::move(*output));
    if (events.back().finished) return events;
  }
}

std::vector<std::string> stderr_texts(const std::vector<motor::response::BuildOutput>& events) {
  std::vector<std::string> texts;
  for (const auto& event : events) texts.push_back(event.stderr_text);
  return texts;
}

bool process_gone(pid_t pid, std::chrono::milliseconds timeout) {
  const auto proc = std::filesystem::path("/proc") / std::to_string(pid);
  return eventually([&] { return !std::filesystem::exists(proc); }, timeout);
}

int open_sockets(pid_t pid) {
  int sockets = 0;
  std::error_code error;
  // With the error_code overload, a missing /proc entry gives an end iterator, so a process that
  // is gone counts 0 sockets.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path("/proc") / std::to_string(pid) / "fd", error)) {
    std::error_code link_error;
    const auto target = std::filesystem::read_symlink(entry.path(), link_error);
    // Socket descriptors link to targets of the form socket:[inode]. Links that cannot be read are
    // skipped.
    if (!link_error && target.string().starts_with("socket:")) ++sockets;
  }
  return sockets;
}

int thread_count(pid_t pid) {
  std::ifstream status(std::filesystem::path("/proc") / std::to_string(pid) / "status");
  std::string line;
  while (std::getline(status, line)) {
    // The line is "Threads:", then whitespace, then a number, and stoi skips that leading
    // whitespace. The function returns -1 when no such line is read, as when the status file
    // cannot be opened.
    if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
  }
  return -1;
}

}  // namespace vorn::e2e
