// The queue through which a connection's background jobs (watchers, builds, adb) send
// events to that connection. Thread-safe; once the connection has gone, `closed()` tells
// the jobs to stop.
//
// The queue holds at most about `max_bytes` of event text. A connection that keeps up
// never sees the bound: every event is delivered, in order, and senders do not wait. When
// the peer stops reading, the queue fills and a sender waits until there is room (or the
// connection ends) instead of growing the bridge without limit: a build's output then
// backs up into its pipes and the compiler pauses, as it would on a terminal that stops
// scrolling. Senders are job threads of their own, so waiting holds up nobody else.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

inline constexpr std::size_t default_event_queue_bytes = 4 * 1024 * 1024;

class EventQueue {
 public:
  explicit EventQueue(std::size_t max_bytes = default_event_queue_bytes) : max_bytes_(max_bytes) {}

  // Queues the event for the connection, waiting while the queue is full; false once the
  // connection has gone.
  bool send(motor::BridgeResponse event);
  // Queues several events at once, in order (one lock and at most one wake-up).
  bool send_all(std::vector<motor::BridgeResponse> events);
  bool closed() const;

  // Connection side. Every event gets the next number of a sequence, so that the
  // connection can hold back the events sent after a given moment.
  void set_notify(std::function<void()> notify);
  // The number the next event will get.
  std::uint64_t next_sequence() const;
  // The oldest event, if it was numbered below `limit`.
  std::optional<motor::BridgeResponse> try_pop_before(std::uint64_t limit);
  std::optional<motor::BridgeResponse> try_pop() { return try_pop_before(no_limit); }
  // The oldest events numbered below `limit`, up to `max_count` of them, in order, taken
  // under one lock (a flood of build lines then costs one lock per batch).
  std::size_t pop_some_before(std::uint64_t limit, std::size_t max_count,
                              std::deque<motor::BridgeResponse>& into);
  bool has_items_before(std::uint64_t limit) const;
  void close();

  static constexpr std::uint64_t no_limit = std::numeric_limits<std::uint64_t>::max();

 private:
  struct Item {
    std::uint64_t sequence;
    std::size_t bytes;
    motor::BridgeResponse event;
  };
  // Waits for room; false when the queue was closed meanwhile.
  bool wait_for_room(std::unique_lock<std::mutex>& lock);
  void push(motor::BridgeResponse event);

  const std::size_t max_bytes_;
  mutable std::mutex mutex_;
  std::condition_variable room_;
  std::deque<Item> items_;
  std::size_t bytes_ = 0;
  std::uint64_t next_sequence_ = 0;
  std::function<void()> notify_;
  bool closed_ = false;
};

using EventSender = std::shared_ptr<EventQueue>;

}  // namespace vorn::bridge
