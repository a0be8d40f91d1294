#include "ws/event_queue.hpp"

namespace vorn::bridge {

bool EventQueue::send(motor::BridgeResponse event) {
  std::function<void()> notify;
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return false;
    // The connection drains the queue until it finds it empty, so only the first event
    // after that needs to wake it: a flood of lines costs one wake-up per batch.
    if (items_.empty()) notify = notify_;
    items_.push_back(std::move(event));
  }
  if (notify) notify();
  return true;
}

bool EventQueue::send_all(std::vector<motor::BridgeResponse> events) {
  std::function<void()> notify;
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return false;
    if (events.empty()) return true;
    if (items_.empty()) notify = notify_;
    for (auto& event : events) items_.push_back(std::move(event));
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

std::optional<motor::BridgeResponse> EventQueue::try_pop() {
  const std::lock_guard lock(mutex_);
  if (items_.empty()) return std::nullopt;
  auto item = std::move(items_.front());
  items_.pop_front();
  return item;
}

bool EventQueue::has_items() const {
  const std::lock_guard lock(mutex_);
  return !items_.empty();
}

void EventQueue::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  items_.clear();
  notify_ = nullptr;
}

}  // namespace vorn::bridge
