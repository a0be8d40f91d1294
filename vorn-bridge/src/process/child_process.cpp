/*
 * Starts children with posix_spawnp from an argument vector, after refusing any text with a NUL.
 * For each stream a plan holds the descriptor dup2'ed into the child and, for pipes, the end the
 * parent keeps. The child's ends are closed once the spawn returns, and the Child takes the
 * parent's ends. Child tracks whether its pid was reaped, so kill, try_wait and forget leave an
 * ended pid alone. run_to_completion pipes both outputs, drains them concurrently, then waits.
 */
#include "process/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <thread>

#include <vorn/base/file_io.hpp>
#include <vorn/base/os_error.hpp>
#include <vorn/base/regular_file.hpp>

extern char** environ;

namespace vorn::bridge {
namespace {

ExitStatus decode(int status) {
  ExitStatus result;
  if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

// Names from env_set replace the inherited entry in place, keeping environment order, and new
// names are appended. e.g. PATH=/bin with {PATH, /x} becomes PATH=/x at the same position. A name
// repeated in env_set keeps its last value.
std::vector<std::string> merged_environment(const SpawnOptions& options) {
  std::vector<std::string> entries;
  std::map<std::string, std::size_t> index;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    // An inherited entry without '=' is keyed by its whole text.
    index[std::string(text.substr(0, text.find('=')))] = entries.size();
    entries.emplace_back(text);
  }
  for (const auto& [name, value] : options.env_set) {
    auto entry = name + "=" + value;
    if (const auto found = index.find(name); found != index.end()) {
      entries[found->second] = std::move(entry);
    } else {
      index[name] = entries.size();
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

// The parent's ends of the pipes, and what the child gets, for one stream.
struct StreamPlan {
  base::UniqueFd child_fd;   // dup2'ed onto the standard stream
  base::UniqueFd parent_fd;  // kept by the Child
};

std::expected<StreamPlan, int> plan_stream(const StreamSetup& setup, bool is_input) {
  switch (setup.kind) {
    case StreamSetup::Kind::inherit:
      // Both descriptors empty: no dup2 is added, so the child uses the parent's stream.
      return StreamPlan{};
    case StreamSetup::Kind::null: {
      base::UniqueFd fd(::open("/dev/null", (is_input ? O_RDONLY : O_WRONLY) | O_CLOEXEC));
      if (!fd) return std::unexpected(errno);
      return StreamPlan{std::move(fd), {}};
    }
    case StreamSetup::Kind::pipe: {
      base::Pipe pipe;
      if (const int error = base::make_pipe(pipe); error != 0) return std::unexpected(error);
      // For stdin the child reads and the parent writes; for output streams it is the other way
      // round.
      if (is_input) return StreamPlan{std::move(pipe.read_end), std::move(pipe.write_end)};
      return StreamPlan{std::move(pipe.write_end), std::move(pipe.read_end)};
    }
    case StreamSetup::Kind::file: {
      const int flags = is_input ? O_RDONLY
                                 : O_WRONLY | O_CREAT | (setup.append ? O_APPEND : O_TRUNC);
      base::UniqueFd fd(::open(setup.file.c_str(), flags | O_CLOEXEC, 0644));
      if (!fd) return std::unexpected(errno);
      return StreamPlan{std::move(fd), {}};
    }
    case StreamSetup::Kind::descriptor: {
      // A private duplicate, so the caller's descriptor stays theirs and this copy is closed after
      // the spawn like the others.
      base::UniqueFd fd(::fcntl(setup.fd, F_DUPFD_CLOEXEC, 0));
      if (!fd) return std::unexpected(errno);
      return StreamPlan{std::move(fd), {}};
    }
  }
  // Reached only for a kind value outside the enum.
  return StreamPlan{};
}

// The system reads every text up to its first NUL: "cargo\0x" would start cargo, a working
// directory "<dir>\0/sub" would be <dir>. Such a command is refused rather than cut.
std::optional<std::string> nul_refusal(const SpawnOptions& options) {
  const auto text_of = [](std::error_code code) { return base::os_error_text(code); };
  if (options.cwd && base::holds_nul(options.cwd->native())) return text_of(base::FileRefusal::nul_in_path);
  for (const auto* setup : {&options.stdin_setup, &options.stdout_setup, &options.stderr_setup}) {
    if (setup->kind == StreamSetup::Kind::file && base::holds_nul(setup->file.native())) {
      return text_of(base::FileRefusal::nul_in_path);
    }
  }
  const auto with_nul = [](const std::string& text) { return base::holds_nul(text); };
  const bool in_environment = std::ranges::any_of(options.env_set, [&](const auto& entry) {
    return with_nul(entry.first) || with_nul(entry.second);
  });
  if (std::ranges::any_of(options.argv, with_nul) || in_environment) {
    return std::string("command line contains a NUL character");
  }
  return std::nullopt;
}

}  // namespace

// The moved-from Child gets pid -1 and counts as reaped, so kill and forget on it do nothing.
Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      reaped_(std::exchange(other.reaped_, true)),
      stdin_fd_(std::move(other.stdin_fd_)),
      stdout_fd_(std::move(other.stdout_fd_)),
      stderr_fd_(std::move(other.stderr_fd_)) {}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    pid_ = std::exchange(other.pid_, -1);
    reaped_ = std::exchange(other.reaped_, true);
    stdin_fd_ = std::move(other.stdin_fd_);
    stdout_fd_ = std::move(other.stdout_fd_);
    stderr_fd_ = std::move(other.stderr_fd_);
  }
  return *this;
}

std::expected<ExitStatus, std::string> Child::wait() {
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &status, 0);
    if (done == pid_) break;
    // A signal interrupting the wait is retried; any other failure returns the system's text.
    if (done < 0 && errno == EINTR) continue;
    return std::unexpected(base::os_error_text(errno));
  }
  reaped_ = true;
  return decode(status);
}

std::expected<std::optional<ExitStatus>, std::string> Child::try_wait() {
  if (reaped_) return std::unexpected(std::string("child already reaped"));
  int status = 0;
  const pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done < 0) return std::unexpected(base::os_error_text(errno));
  if (done == 0) return std::optional<ExitStatus>{};
  reaped_ = true;
  return std::optional<ExitStatus>{decode(status)};
}

std::expected<void, std::string> Child::kill(int signal_number) {
  // After reaping, the pid may belong to another process, so no signal is sent.
  if (reaped_) return std::unexpected(base::os_error_text(ESRCH));
  if (::kill(pid_, signal_number) != 0) return std::unexpected(base::os_error_text(errno));
  return {};
}

void Child::forget() {
  // waitpid with pid 0 or -1 would reap some other child, so such pids are skipped.
  if (reaped_ || pid_ <= 0) return;
  reaped_ = true;
  // The detached thread blocks until the child ends and reaps it, so it never stays a zombie.
  // reaped_ is already set, so kill refuses from now on.
  std::thread([pid = pid_] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

std::expected<Child, std::string> spawn(const SpawnOptions& options) {
  if (options.argv.empty()) return std::unexpected(base::os_error_text(EINVAL));
  if (auto refusal = nul_refusal(options)) return std::unexpected(std::move(*refusal));

  // Indexes 0, 1, 2 are stdin, stdout, stderr, the descriptor numbers adddup2 targets below.
  StreamPlan plans[3];
  const StreamSetup* setups[3] = {&options.stdin_setup, &options.stdout_setup, &options.stderr_setup};
  for (int stream = 0; stream < 3; ++stream) {
    auto plan = plan_stream(*setups[stream], stream == 0);
    // Plans opened so far close with their UniqueFds on this early return.
    if (!plan) return std::unexpected(base::os_error_text(plan.error()));
    plans[stream] = std::move(*plan);
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream = 0; stream < 3; ++stream) {
    if (plans[stream].child_fd) {
      posix_spawn_file_actions_adddup2(&actions, plans[stream].child_fd.get(), stream);
    }
  }
  // The chdir runs in the child before exec, so a relative program path containing a slash would
  // resolve against the new directory.
  if (options.cwd) posix_spawn_file_actions_addchdir_np(&actions, options.cwd->c_str());

  // The bridge ignores SIGPIPE; its children get the default back.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  // posix_spawnp takes non-const char*, hence the writable copies.
  std::vector<std::string> argv_text = options.argv;
  std::vector<char*> argv;
  for (auto& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  auto env_text = merged_environment(options);
  std::vector<char*> envp;
  for (auto& entry : env_text) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  // With no slash in argv[0], posix_spawnp looks the program up on PATH. It returns an error
  // number rather than setting errno.
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The child has its copies now.
  for (auto& plan : plans) plan.child_fd.reset();
  // The child ends were closed above on both outcomes; on failure the parent ends close with the
  // plans.
  if (rc != 0) return std::unexpected(base::os_error_text(rc));
  Child child;
  child.pid_ = pid;
  child.stdin_fd_ = std::move(plans[0].parent_fd);
  child.stdout_fd_ = std::move(plans[1].parent_fd);
  child.stderr_fd_ = std::move(plans[2].parent_fd);
  return child;
}

std::expected<Completed, std::string> run_to_completion(SpawnOptions options) {
  // Both outputs are always piped, whatever the caller set; stdin keeps the caller's setup.
  options.stdout_setup = StreamSetup::pipe();
  options.stderr_setup = StreamSetup::pipe();
  auto child = spawn(options);
  if (!child) return std::unexpected(child.error());
  Completed completed;
  // What was read before a read error is kept, as with an early end of the stream.
  auto drain = [](base::UniqueFd fd, std::string& into) { (void)base::read_all(fd.get(), into); };
  // stderr is drained on a thread while stdout is drained here. Read one after the other, a child
  // that fills the unread pipe would block, and so would this read.
  std::thread err_reader(drain, child->take_stderr(), std::ref(completed.err));
  drain(child->take_stdout(), completed.out);
  err_reader.join();
  // Waited for only after both pipes reach end of stream. A failed wait discards the captured
  // output.
  auto status = child->wait();
  if (!status) return std::unexpected(status.error());
  completed.status = *status;
  return completed;
}

}  // namespace vorn::bridge
