// Background jobs run on threads of their own that nobody joins.
#pragma once

#include <expected>
#include <functional>
#include <string>

namespace vorn::bridge {

// Starts `job` on a detached thread; the error text when no thread can be started.
std::expected<void, std::string> start_detached(std::function<void()> job);

}  // namespace vorn::bridge
