/*
 * Buffers events for one connection. Each event gets an increasing sequence number and a byte
 * weight. Senders block while the total weight is at or above the bound, and they give up once the
 * queue is closed. The connection pops only events numbered below a limit it reads from
 * `next_sequence`, so it can drain just what was queued up to some point. The notify callback
 * fires only when an event lands in an empty queue. Closing drops every queued event and wakes all
 * waiting senders.
 */
#include "ws/event_queue.hpp"

#include <variant>

namespace vorn::bridge {
namespace {

// What an event weighs in the queue: its texts, plus a little for the rest.
std::size_t event_bytes(const motor::BridgeResponse& event) {
  // For example, a FileChanged event with a 20-byte path weighs 84.
  constexpr std::size_t overhead = 64;
  if (const auto* output = std::get_if<motor::response::BuildOutput>(&event)) {
    return overhead + output->stdout_text.size() + output->stderr_text.size();
  }
  if (const auto* changed = std::get_if<motor::response::FileChanged>(&event)) return overhead + changed->path.size();
  if (const auto* error = std::get_if<motor::response::Error>(&event)) return overhead + error->message.size();
  return overhead;
}

}  // namespace

bool EventQueue::wait_for_room(std::unique_lock<std::mutex>& lock) {
  // An event larger than the whole bound still goes in once the queue is below it.
  room_.wait(lock, [&] { return closed_ || bytes_ < max_bytes_; });
  // A queue closed during the wait drops the event and reports false.
  return !closed_;
}

void EventQueue::push(motor::BridgeResponse event) {
  const auto bytes = event_bytes(event);
  // The sequence is assigned under the lock, so numbers follow push order.
  items_.push_back(Item{next_sequence_++, bytes, std::move(event)});
  bytes_ += bytes;
}

bool EventQueue::send(motor::BridgeResponse event) {
  std::function<void()> notify;
  {
    std::unique_lock lock(mutex_);
    if (!wait_for_room(lock)) return false;
    // The connection drains the queue until it finds it empty, so only the first event
    // after that needs to wake it: a flood of lines costs one wake-up per batch.
    if (items_.empty()) notify = notify_;
    push(std::move(event));
  }
  // The callback runs after the lock is released, so it may call back into the queue.
  if (notify) notify();
  return true;
}

bool EventQueue::send_all(std::vector<motor::BridgeResponse> events) {
  std::function<void()> notify;
  {
    std::unique_lock lock(mutex_);
    // An empty batch never waits; it only reports whether the queue is still open.
    if (events.empty()) return !closed_;
    // One wait admits the whole batch, so a batch can push the total past the bound by its own
    // weight.
    if (!wait_for_room(lock)) return false;
    if (items_.empty()) notify = notify_;
    for (auto& event : events) push(std::move(event));
  }
  if (notify) notify();
  return true;
}

bool EventQueue::closed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

void EventQueue::set_notify(std::function<void()> notify) {
  const std::lock_guard lock(mutex_);
  notify_ = std::move(notify);
}

std::uint64_t EventQueue::next_sequence() const {
  const std::lock_guard lock(mutex_);
  return next_sequence_;
}

std::optional<motor::BridgeResponse> EventQueue::try_pop_before(std::uint64_t limit) {
  std::optional<motor::BridgeResponse> event;
  bool made_room = false;
  {
    const std::lock_guard lock(mutex_);
    // Sequences grow from front to back, so checking the front is enough to know whether anything
    // lies below the limit.
    if (items_.empty() || items_.front().sequence >= limit) return std::nullopt;
    auto& item = items_.front();
    const bool was_full = bytes_ >= max_bytes_;
    bytes_ -= item.bytes;
    event = std::move(item.event);
    items_.pop_front();
    // Senders wait only while the total is at or above the bound, so waking them is needed only
    // when a pop crosses from full to below it.
    made_room = was_full && bytes_ < max_bytes_;
  }
  if (made_room) room_.notify_all();
  return event;
}

std::size_t EventQueue::pop_some_before(std::uint64_t limit, std::size_t max_count,
                                        std::deque<motor::BridgeResponse>& into) {
  std::size_t taken = 0;
  bool made_room = false;
  {
    const std::lock_guard lock(mutex_);
    const bool was_full = bytes_ >= max_bytes_;
    // `max_count` caps one batch, so a single drain cannot run without end while senders keep
    // refilling the queue.
    while (taken < max_count && !items_.empty() && items_.front().sequence < limit) {
      auto& item = items_.front();
      bytes_ -= item.bytes;
      into.push_back(std::move(item.event));
      items_.pop_front();
      ++taken;
    }
    made_room = was_full && bytes_ < max_bytes_;
  }
  if (made_room) room_.notify_all();
  return taken;
}

bool EventQueue::has_items_before(std::uint64_t limit) const {
  const std::lock_guard lock(mutex_);
  return !items_.empty() && items_.front().sequence < limit;
}

void EventQueue::close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    // After closing, `send` returns false at once, and no notify callback fires any more.
    items_.clear();
    bytes_ = 0;
    notify_ = nullptr;
  }
  room_.notify_all();
}

}  // namespace vorn::bridge
