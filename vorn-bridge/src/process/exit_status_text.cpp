/*
 * Formats a child's exit status for messages: the exit code when it is set, otherwise the signal
 * number with its SIG name when the C library has one, otherwise a fixed text.
 */
#include "process/exit_status_text.hpp"

#include <cstring>

#include <fmt/format.h>

namespace vorn::bridge {

std::string exit_status_text(const ExitStatus& status) {
  if (status.code) return fmt::format("exit status: {}", *status.code);
  if (status.signal) {
    const char* name = ::sigabbrev_np(*status.signal);
    if (name == nullptr) return fmt::format("signal: {}", *status.signal);
    return fmt::format("signal: {} (SIG{})", *status.signal, name);
  }
  return "unknown exit status";
}

}  // namespace vorn::bridge
