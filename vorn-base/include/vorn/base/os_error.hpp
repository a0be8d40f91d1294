// The system's text for an error, as Rust's io::Error prints it:
// "No such file or directory (os error 2)".
#pragma once

#include <string>
#include <system_error>

namespace vorn::base {

std::string os_error_text(int error_number);

// System and generic codes as above; any other category's own message.
std::string os_error_text(const std::error_code& error);

// The current errno as an error code.
std::error_code last_os_error();

}  // namespace vorn::base
