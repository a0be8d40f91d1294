// Recursive watching of a directory tree, behind an interface so that other
// platforms can plug in their own notification API.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

// One notification: what happened, and to which paths (absolute, as text).
struct WatchNotification {
  motor::FileChangeKind kind = motor::FileChangeKind::Modified;
  std::vector<std::string> paths;
};

// Delivers notifications to its handler on a thread of its own until destroyed.
// Creations, modifications and removals are reported; a rename is reported as a
// modification of each name involved; access is not reported.
class FileWatcher {
 public:
  using Handler = std::function<void(const WatchNotification&)>;
  virtual ~FileWatcher() = default;

  // Watches `path` and every directory below it, including directories created
  // later. The error is a readable text (such as a missing path).
  virtual std::expected<void, std::string> watch_recursive(const std::string& path) = 0;
};

// The platform's watcher; the error is why none could be created.
std::expected<std::unique_ptr<FileWatcher>, std::string> make_file_watcher(
    FileWatcher::Handler handler);

}  // namespace vorn::bridge
