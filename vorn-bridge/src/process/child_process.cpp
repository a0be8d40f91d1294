#include "child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <thread>

#include <fmt/format.h>

extern char** environ;

namespace vorn::bridge {
namespace {

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

ExitStatus decode(int status) {
  ExitStatus result;
  if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

std::vector<std::string> merged_environment(const SpawnOptions& options) {
  std::vector<std::string> entries;
  std::map<std::string, std::size_t> index;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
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
  int child_fd = -1;   // dup2'ed onto the standard stream
  int parent_fd = -1;  // kept by the Child
};

std::expected<StreamPlan, int> plan_stream(const StreamSetup& setup, bool is_input) {
  switch (setup.kind) {
    case StreamSetup::Kind::inherit:
      return StreamPlan{};
    case StreamSetup::Kind::null: {
      const int fd = ::open("/dev/null", (is_input ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
      if (fd < 0) return std::unexpected(errno);
      return StreamPlan{fd, -1};
    }
    case StreamSetup::Kind::pipe: {
      int ends[2];
      if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected(errno);
      return is_input ? StreamPlan{ends[0], ends[1]} : StreamPlan{ends[1], ends[0]};
    }
    case StreamSetup::Kind::file: {
      const int flags = is_input ? O_RDONLY
                                 : O_WRONLY | O_CREAT | (setup.append ? O_APPEND : O_TRUNC);
      const int fd = ::open(setup.file.c_str(), flags | O_CLOEXEC, 0644);
      if (fd < 0) return std::unexpected(errno);
      return StreamPlan{fd, -1};
    }
    case StreamSetup::Kind::descriptor: {
      const int fd = ::fcntl(setup.fd, F_DUPFD_CLOEXEC, 0);
      if (fd < 0) return std::unexpected(errno);
      return StreamPlan{fd, -1};
    }
  }
  return StreamPlan{};
}

}  // namespace

std::string os_error_text(int error_number) {
  return fmt::format("{} (os error {})", std::strerror(error_number), error_number);
}

Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      reaped_(std::exchange(other.reaped_, true)),
      stdin_fd_(std::exchange(other.stdin_fd_, -1)),
      stdout_fd_(std::exchange(other.stdout_fd_, -1)),
      stderr_fd_(std::exchange(other.stderr_fd_, -1)) {}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    close_fd(stdin_fd_);
    close_fd(stdout_fd_);
    close_fd(stderr_fd_);
    pid_ = std::exchange(other.pid_, -1);
    reaped_ = std::exchange(other.reaped_, true);
    stdin_fd_ = std::exchange(other.stdin_fd_, -1);
    stdout_fd_ = std::exchange(other.stdout_fd_, -1);
    stderr_fd_ = std::exchange(other.stderr_fd_, -1);
  }
  return *this;
}

Child::~Child() {
  close_fd(stdin_fd_);
  close_fd(stdout_fd_);
  close_fd(stderr_fd_);
}

std::expected<ExitStatus, std::string> Child::wait() {
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &status, 0);
    if (done == pid_) break;
    if (done < 0 && errno == EINTR) continue;
    return std::unexpected(os_error_text(errno));
  }
  reaped_ = true;
  return decode(status);
}

std::expected<std::optional<ExitStatus>, std::string> Child::try_wait() {
  if (reaped_) return std::unexpected(std::string("child already reaped"));
  int status = 0;
  const pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done < 0) return std::unexpected(os_error_text(errno));
  if (done == 0) return std::optional<ExitStatus>{};
  reaped_ = true;
  return std::optional<ExitStatus>{decode(status)};
}

std::expected<void, std::string> Child::kill(int signal_number) {
  if (reaped_) return std::unexpected(os_error_text(ESRCH));
  if (::kill(pid_, signal_number) != 0) return std::unexpected(os_error_text(errno));
  return {};
}

void Child::forget() {
  if (reaped_ || pid_ <= 0) return;
  reaped_ = true;
  std::thread([pid = pid_] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

std::expected<Child, std::string> spawn(const SpawnOptions& options) {
  if (options.argv.empty()) return std::unexpected(os_error_text(EINVAL));

  StreamPlan plans[3];
  const StreamSetup* setups[3] = {&options.stdin_setup, &options.stdout_setup, &options.stderr_setup};
  auto close_plans = [&] {
    for (auto& plan : plans) {
      close_fd(plan.child_fd);
      close_fd(plan.parent_fd);
    }
  };
  for (int stream = 0; stream < 3; ++stream) {
    auto plan = plan_stream(*setups[stream], stream == 0);
    if (!plan) {
      close_plans();
      return std::unexpected(os_error_text(plan.error()));
    }
    plans[stream] = *plan;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream = 0; stream < 3; ++stream) {
    if (plans[stream].child_fd >= 0) {
      posix_spawn_file_actions_adddup2(&actions, plans[stream].child_fd, stream);
    }
  }
  if (options.cwd) posix_spawn_file_actions_addchdir_np(&actions, options.cwd->c_str());

  // The bridge ignores SIGPIPE; its children get the default back.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argv_text = options.argv;
  std::vector<char*> argv;
  for (auto& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  auto env_text = merged_environment(options);
  std::vector<char*> envp;
  for (auto& entry : env_text) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  for (auto& plan : plans) close_fd(plan.child_fd);
  if (rc != 0) {
    close_plans();
    return std::unexpected(os_error_text(rc));
  }
  Child child;
  child.pid_ = pid;
  child.stdin_fd_ = plans[0].parent_fd;
  child.stdout_fd_ = plans[1].parent_fd;
  child.stderr_fd_ = plans[2].parent_fd;
  return child;
}

std::expected<Completed, std::string> run_to_completion(SpawnOptions options) {
  options.stdout_setup = StreamSetup::pipe();
  options.stderr_setup = StreamSetup::pipe();
  auto child = spawn(options);
  if (!child) return std::unexpected(child.error());
  Completed completed;
  auto drain = [](int fd, std::string& into) {
    char chunk[8192];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      into.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
  };
  std::thread err_reader(drain, child->take_stderr(), std::ref(completed.err));
  drain(child->take_stdout(), completed.out);
  err_reader.join();
  auto status = child->wait();
  if (!status) return std::unexpected(status.error());
  completed.status = *status;
  return completed;
}

}  // namespace vorn::bridge
