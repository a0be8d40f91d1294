// Helpers for the end-to-end tests of the file, watch, build and Android requests:
// fake tools as shell scripts, typed requests and answers, and event collection.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

#include "harness.hpp"

namespace vorn::e2e {

// Writes an executable "#!/bin/sh" script.
void write_script(const std::filesystem::path& path, std::string_view body);
void write_file(const std::filesystem::path& path, std::string_view text);
std::string read_file(const std::filesystem::path& path);

// The test's PATH with `dir` in front.
std::string path_with(const std::filesystem::path& dir);

// Sends a typed request and returns the typed answer.
motor::BridgeResponse call(WsClient& client, const motor::BridgeRequest& request,
                           std::chrono::milliseconds timeout = 10s);
motor::BridgeResponse receive(WsClient& client, std::chrono::milliseconds timeout = 10s);

// Events up to and including the first finished BuildOutput.
std::vector<motor::response::BuildOutput> receive_until_finished(
    WsClient& client, std::chrono::milliseconds timeout = 20s);

// The stderr texts of the events, in order.
std::vector<std::string> stderr_texts(const std::vector<motor::response::BuildOutput>& events);

// A process that has ended and been reaped has no /proc entry (a zombie still has one).
bool process_gone(pid_t pid, std::chrono::milliseconds timeout);
// The number of threads the process runs.
int thread_count(pid_t pid);

// Polls `condition` until it holds or the time is up.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Polls `value` until it has stayed the same for `quiet` (or the time is up), and returns
// it: how far something got once it has stopped moving.
template <typename Value>
auto settled(Value value, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  auto last = value();
  auto since = Clock::now();
  while (Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    auto now = value();
    if (now != last) {
      last = now;
      since = Clock::now();
    } else if (Clock::now() - since >= quiet) {
      break;
    }
  }
  return last;
}

// The sockets the process holds open.
int open_sockets(pid_t pid);

}  // namespace vorn::e2e
