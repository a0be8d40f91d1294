/*
 * Keeps the editor sink and the table of pending calls, each behind its own mutex, so the
 * WebSocket side and the HTTP side can reach them from different threads. A call registers its
 * completion under an identifier before sending. The editor's result removes that completion and
 * runs it, and a timeout or a failed send removes it instead.
 */
#include "api/proxy.hpp"

namespace vorn::bridge {

void ApiProxy::set_ws_sender(std::shared_ptr<ApiCallSink> sender) {
  const std::lock_guard lock(sender_mutex_);
  sender_ = std::move(sender);
}

void ApiProxy::clear_ws_sender(const ApiCallSink* sender) {
  const std::lock_guard lock(sender_mutex_);
  // Comparing pointers lets an older connection close without unregistering the editor that
  // replaced it.
  if (sender_.get() == sender) sender_.reset();
}

bool ApiProxy::has_editor() const { return current_sender() != nullptr; }

std::shared_ptr<ApiCallSink> ApiProxy::current_sender() const {
  const std::lock_guard lock(sender_mutex_);
  return sender_;
}

void ApiProxy::handle_response(std::uint64_t request_id, ApiResultData data) {
  Completion completion;
  {
    const std::lock_guard lock(pending_mutex_);
    const auto found = pending_.find(request_id);
    if (found == pending_.end()) return;
    completion = std::move(found->second);
    pending_.erase(found);
  }
  // The completion runs after the lock is released, so slow work inside it does not hold
  // pending_mutex_. Because the entry was erased first, a second response with the same identifier
  // is dropped.
  completion(std::move(data));
}

void ApiProxy::add_pending(std::uint64_t request_id, Completion completion) {
  const std::lock_guard lock(pending_mutex_);
  pending_.emplace(request_id, std::move(completion));
}

void ApiProxy::remove_pending(std::uint64_t request_id) {
  const std::lock_guard lock(pending_mutex_);
  pending_.erase(request_id);
}

}  // namespace vorn::bridge
