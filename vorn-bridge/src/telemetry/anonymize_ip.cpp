#include "telemetry/anonymize_ip.hpp"

namespace vorn::bridge {

std::string anonymize_ip(std::string_view address) {
  const auto dot = address.rfind('.');
  if (dot == std::string_view::npos) return std::string(address);
  return std::string(address.substr(0, dot)) + ".0";
}

}  // namespace vorn::bridge
