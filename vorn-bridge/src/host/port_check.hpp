// Start-up check that a listening port can be bound, with a diagnosis when not.
#pragma once

#include <string_view>

#include "app/cli.hpp"
#include "host/address.hpp"

namespace vorn::bridge {

// Returns when the address can be bound; otherwise prints why and ends the process (status 1).
void ensure_port_free(const Endpoint& address, std::string_view label, const Cli& cli);

}  // namespace vorn::bridge
