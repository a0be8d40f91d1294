/*
 * Thread-safe FIFO of outgoing events for a connection. send appends under the mutex, then calls
 * the notify callback outside it, so the callback may lock the queue itself. close drops pending
 * items and the callback, and every later send is refused.
 */
#include "event_queue.hpp"

namespace vorn::bridge {

bool EventQueue::send(motor::BridgeResponse event) {
  std::function<void()> notify;
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return false;
    items_.push_back(std::move(event));
    // Copied under the lock, so a concurrent set_notify or close cannot change the callback while
    // it runs.
    notify = notify_;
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
