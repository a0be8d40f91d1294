// Client addresses are stored without their last IPv4 octet.
#pragma once

#include <string>
#include <string_view>

namespace vorn::bridge {

// Everything before the last "." followed by ".0"; text without a "." (IPv6) unchanged.
std::string anonymize_ip(std::string_view address);

}  // namespace vorn::bridge
