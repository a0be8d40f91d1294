/*
 * Runs a directory watch as a background job. `watch_dir` refuses paths that hold a NUL, starts a
 * detached thread and answers Ok at once. That thread runs `handle_watch_dir`, which builds a file
 * watcher, starts the recursive watch and then keeps the watcher alive, checking once a second
 * whether the event sender has been closed. Setup failures reach the editor as Error events,
 * because the Ok answer has already gone out.
 */
#include "tools/watch_dir.hpp"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include <vorn/base/os_error.hpp>
#include <vorn/base/regular_file.hpp>

#include "app/detached_thread.hpp"
#include "tools/file_watcher.hpp"

namespace vorn::bridge {

using namespace motor;

BridgeResponse watch_dir(const request::WatchDir& request, const EventSender& events) {
  // The system would watch the path cut at its NUL.
  if (base::holds_nul(request.path)) {
    return response::Error{fmt::format("WatchDir({}): {}", request.path,
                                       base::os_error_text(base::FileRefusal::nul_in_path))};
  }
  // The lambda captures the path and the sender by value, because the request it was given is gone
  // once Ok is returned.
  auto started = start_detached([path = request.path, events] { handle_watch_dir(path, events); });
  if (!started) return response::Error{fmt::format("WatchDir({}): {}", request.path, started.error())};
  return response::Ok{};
}

void handle_watch_dir(const std::string& path, const EventSender& events) {
  // The handler holds its own copy of the sender, since it is called from the watcher's side. A
  // notification carrying several paths becomes one FileChanged event per path.
  auto watcher = make_file_watcher([events](const WatchNotification& notification) {
    for (const auto& changed : notification.paths) {
      events->send(response::FileChanged{changed, notification.kind});  // dropped once closed
    }
  });
  if (!watcher) {
    events->send(response::Error{fmt::format("WatchDir({}): {}", path, watcher.error())});
    return;
  }
  if (auto watched = (*watcher)->watch_recursive(path); !watched) {
    events->send(response::Error{fmt::format("WatchDir({}): {}", path, watched.error())});
    return;
  }
  while (!events->closed()) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace vorn::bridge
