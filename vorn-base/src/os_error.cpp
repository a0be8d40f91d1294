#include "vorn/base/os_error.hpp"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace vorn::base {

std::string os_error_text(int error_number) {
  // The GNU strerror_r returns its text (a static one, or the buffer); unlike strerror it is
  // safe from several threads.
  char buffer[256];
  const char* text = ::strerror_r(error_number, buffer, sizeof buffer);
  return fmt::format("{} (os error {})", text, error_number);
}

std::string os_error_text(const std::error_code& error) {
  if (error.category() == std::system_category() || error.category() == std::generic_category()) {
    return os_error_text(error.value());
  }
  return error.message();
}

std::error_code last_os_error() { return {errno, std::system_category()}; }

}  // namespace vorn::base
