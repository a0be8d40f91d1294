// The queue through which a connection's background jobs (watchers, builds, adb)
// send events to that connection. Unbounded, thread-safe, never blocks the sender;
// once the connection has gone, `closed()` tells the jobs to stop.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

class EventQueue {
 public:
  // Queues the event for the connection; false once the connection has gone.
  bool send(motor::BridgeResponse event);
  // Queues several events at once, in order (one lock and at most one wake-up).
  bool send_all(std::vector<motor::BridgeResponse> events);
  bool closed() const;

  // Connection side.
  void set_notify(std::function<void()> notify);
  std::optional<motor::BridgeResponse> try_pop();
  bool has_items() const;
  void close();

 private:
  mutable std::mutex mutex_;
  std::deque<motor::BridgeResponse> items_;
  std::function<void()> notify_;
  bool closed_ = false;
};

using EventSender = std::shared_ptr<EventQueue>;

}  // namespace vorn::bridge
