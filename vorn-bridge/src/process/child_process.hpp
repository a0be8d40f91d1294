// Child processes started from an argument vector (never through a shell), with
// each standard stream inherited, discarded, piped or sent to a file.
#pragma once

#include <sys/types.h>

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <vorn/base/fd.hpp>

namespace vorn::bridge {

struct StreamSetup {
  enum class Kind { inherit, null, pipe, file, descriptor };
  Kind kind = Kind::inherit;
  std::filesystem::path file;  // Kind::file: created or truncated
  bool append = false;         // Kind::file: append instead of truncating
  int fd = -1;                 // Kind::descriptor: an open descriptor the caller keeps

  static StreamSetup inherit() { return {}; }
  static StreamSetup null() { return {Kind::null, {}, false, -1}; }
  static StreamSetup pipe() { return {Kind::pipe, {}, false, -1}; }
  static StreamSetup to_file(std::filesystem::path path, bool append = false) {
    return {Kind::file, std::move(path), append, -1};
  }
  static StreamSetup descriptor(int fd) { return {Kind::descriptor, {}, false, fd}; }
};

struct SpawnOptions {
  // argv[0] is the program: a path, or a name looked up on PATH.
  std::vector<std::string> argv;
  std::optional<std::filesystem::path> cwd;
  std::vector<std::pair<std::string, std::string>> env_set;  // on top of the inherited environment
  StreamSetup stdin_setup = StreamSetup::inherit();
  StreamSetup stdout_setup = StreamSetup::inherit();
  StreamSetup stderr_setup = StreamSetup::inherit();
};

struct ExitStatus {
  std::optional<int> code;    // set when the child exited
  std::optional<int> signal;  // set when a signal ended it
  bool success() const { return code && *code == 0; }
};

// A started child. Pipe ends belong to the object until taken; the child is never
// killed or waited for on destruction (a child that is not waited for is reaped by
// `forget`, never left a zombie by the caller's choice alone).
class Child {
 public:
  Child() = default;
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() = default;

  pid_t pid() const { return pid_; }
  // Pipe ends (none when the stream was not piped); the caller then owns them.
  base::UniqueFd take_stdin() { return std::move(stdin_fd_); }
  base::UniqueFd take_stdout() { return std::move(stdout_fd_); }
  base::UniqueFd take_stderr() { return std::move(stderr_fd_); }

  // Blocks until the child ends.
  std::expected<ExitStatus, std::string> wait();
  // The status if the child has ended, nothing while it runs.
  std::expected<std::optional<ExitStatus>, std::string> try_wait();
  // Sends a signal; the error text when it fails.
  std::expected<void, std::string> kill(int signal_number);
  // Lets the child run on; a background thread reaps it when it ends.
  void forget();

 private:
  friend std::expected<Child, std::string> spawn(const SpawnOptions& options);
  pid_t pid_ = -1;
  bool reaped_ = false;
  base::UniqueFd stdin_fd_;
  base::UniqueFd stdout_fd_;
  base::UniqueFd stderr_fd_;
};

// Starts the child; the error is the system's text (base::os_error_text).
std::expected<Child, std::string> spawn(const SpawnOptions& options);

// What a child printed, for short commands run to completion.
struct Completed {
  ExitStatus status;
  std::string out;
  std::string err;
};
// Runs with both outputs captured (read concurrently, so neither pipe can stall) and waits.
std::expected<Completed, std::string> run_to_completion(SpawnOptions options);

}  // namespace vorn::bridge
