// FileWatcher on Linux inotify. inotify watches one directory at a time, so the
// tree is walked at start and every directory that appears later (created or moved
// in) gets its own watch; what a new directory already holds when its watch is
// added is reported as created, so that nothing made in between is missed.
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include <vorn/base/directory.hpp>
#include <vorn/base/fd.hpp>
#include <vorn/base/os_error.hpp>
#include <vorn/base/path.hpp>
#include <vorn/base/utf8.hpp>

#include "tools/file_watcher.hpp"
#include "tools/fs_paths.hpp"

namespace vorn::bridge {
namespace {

using motor::FileChangeKind;

constexpr std::uint32_t watch_mask = IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM |
                                     IN_MOVED_TO | IN_DELETE | IN_DELETE_SELF;

std::string absolute(const std::string& path) {
  if (path.starts_with('/')) return path;
  std::array<char, 4096> cwd{};
  if (::getcwd(cwd.data(), cwd.size()) == nullptr) return path;
  return base::join_path(cwd.data(), path);
}

class InotifyWatcher final : public FileWatcher {
 public:
  InotifyWatcher(base::UniqueFd inotify_fd, base::UniqueFd wake_fd, Handler handler)
      : inotify_fd_(std::move(inotify_fd)), wake_fd_(std::move(wake_fd)), handler_(std::move(handler)) {
    thread_ = std::thread([this] { run(); });
  }

  ~InotifyWatcher() override {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_fd_.get(), &one, sizeof one);
    thread_.join();
  }

  InotifyWatcher(const InotifyWatcher&) = delete;
  InotifyWatcher& operator=(const InotifyWatcher&) = delete;

  std::expected<void, std::string> watch_recursive(const std::string& path) override {
    const auto root = absolute(path);
    const int wd = ::inotify_add_watch(inotify_fd_.get(), root.c_str(), watch_mask);
    if (wd < 0) return std::unexpected(base::os_error_text(errno));
    {
      const std::lock_guard lock(mutex_);
      directories_[wd] = root;
      roots_.emplace(wd);
    }
    watch_below(root, false);
    return {};
  }

 private:
  void run() {
    alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
    for (;;) {
      std::array<pollfd, 2> sources{pollfd{inotify_fd_.get(), POLLIN, 0}, pollfd{wake_fd_.get(), POLLIN, 0}};
      if (::poll(sources.data(), sources.size(), -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (sources[1].revents != 0) return;
      const ssize_t n = ::read(inotify_fd_.get(), buffer.data(), buffer.size());
      if (n <= 0) continue;  // errors are not reported to the handler
      for (std::size_t offset = 0; offset < static_cast<std::size_t>(n);) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
        handle(*event);
        offset += sizeof(inotify_event) + event->len;
      }
    }
  }

  void handle(const inotify_event& event) {
    if ((event.mask & IN_Q_OVERFLOW) != 0) return;
    std::string path;
    bool is_root = false;
    {
      const std::lock_guard lock(mutex_);
      const auto found = directories_.find(event.wd);
      if (found == directories_.end()) return;
      path = found->second;
      is_root = roots_.contains(event.wd);
      if ((event.mask & IN_IGNORED) != 0) {
        directories_.erase(found);
        roots_.erase(event.wd);
        return;
      }
    }
    if (event.len > 0) path = base::join_path(path, event.name);
    const bool is_dir = (event.mask & IN_ISDIR) != 0;

    if ((event.mask & IN_CREATE) != 0) {
      emit(FileChangeKind::Created, path);
      if (is_dir) add_tree(path, true);
    } else if ((event.mask & IN_MOVED_TO) != 0) {
      emit(FileChangeKind::Modified, path);
      if (is_dir) add_tree(path, false);
    } else if ((event.mask & IN_MOVED_FROM) != 0) {
      emit(FileChangeKind::Modified, path);
      if (is_dir) forget_tree(path);
    } else if ((event.mask & (IN_MODIFY | IN_ATTRIB)) != 0) {
      emit(FileChangeKind::Modified, path);
    } else if ((event.mask & IN_DELETE) != 0) {
      emit(FileChangeKind::Removed, path);
    } else if ((event.mask & IN_DELETE_SELF) != 0 && is_root) {
      // A removed subdirectory is already reported by its parent.
      emit(FileChangeKind::Removed, path);
    }
  }

  void emit(FileChangeKind kind, std::string path) {
    handler_(WatchNotification{kind, {base::utf8::to_lossy(path)}});
  }

  // A directory that appeared: watch it and what it holds.
  void add_tree(const std::string& dir, bool report_contents) {
    const int wd = ::inotify_add_watch(inotify_fd_.get(), dir.c_str(), watch_mask | IN_DONT_FOLLOW);
    if (wd < 0) return;  // gone again, or out of watches: nothing to report
    {
      const std::lock_guard lock(mutex_);
      directories_[wd] = dir;
    }
    watch_below(dir, report_contents);
  }

  // Adds watches to the subdirectories of `dir` (links not followed).
  void watch_below(const std::string& dir, bool report_contents) {
    auto listing = base::Directory::open(dir);
    if (!listing) return;
    std::vector<std::string> subdirectories;
    while (const auto name = listing->next()) {
      const auto path = base::join_path(dir, *name);
      if (report_contents) emit(FileChangeKind::Created, path);
      const auto info = listing->entry_status(*name);
      if (info && S_ISDIR(info->st_mode)) subdirectories.push_back(path);
    }
    for (const auto& subdirectory : subdirectories) add_tree(subdirectory, report_contents);
  }

  // A directory moved away: its watches would report under a stale name.
  void forget_tree(const std::string& dir) {
    const std::lock_guard lock(mutex_);
    const auto prefix = dir + "/";
    for (auto it = directories_.begin(); it != directories_.end();) {
      if ((it->second == dir || it->second.starts_with(prefix)) && !roots_.contains(it->first)) {
        ::inotify_rm_watch(inotify_fd_.get(), it->first);
        it = directories_.erase(it);
      } else {
        ++it;
      }
    }
  }

  base::UniqueFd inotify_fd_;
  base::UniqueFd wake_fd_;
  Handler handler_;
  std::mutex mutex_;
  std::map<int, std::string> directories_;  // watch descriptor -> directory path
  std::set<int> roots_;
  std::thread thread_;
};

}  // namespace

std::expected<std::unique_ptr<FileWatcher>, std::string> make_file_watcher(
    FileWatcher::Handler handler) {
  base::UniqueFd inotify_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
  if (!inotify_fd) return std::unexpected(base::os_error_text(errno));
  base::UniqueFd wake_fd(::eventfd(0, EFD_CLOEXEC));
  if (!wake_fd) return std::unexpected(base::os_error_text(errno));
  try {
    return std::make_unique<InotifyWatcher>(std::move(inotify_fd), std::move(wake_fd), std::move(handler));
  } catch (const std::system_error& error) {  // no thread for the notifications; the watcher closed both
    return std::unexpected(std::string(error.what()));
  }
}

}  // namespace vorn::bridge
