/*
 * Starts a job on a std::thread and detaches it immediately. The system_error thrown when no
 * thread can be created is turned into an error text.
 */
#include "app/detached_thread.hpp"

#include <system_error>
#include <thread>

namespace vorn::bridge {

std::expected<void, std::string> start_detached(std::function<void()> job) {
  try {
    std::thread(std::move(job)).detach();
  } catch (const std::system_error& error) {
    return std::unexpected(std::string(error.what()));
  }
  return {};
}

}  // namespace vorn::bridge
