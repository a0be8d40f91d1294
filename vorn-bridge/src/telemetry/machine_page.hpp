// One machine's page: its hardware, its daily usage and the tickets it sent.
#pragma once

#include <string>
#include <string_view>

#include "telemetry/store.hpp"
#include "telemetry/timestamps.hpp"

namespace vorn::bridge {

// A UUID that never reported still gets a page, saying so.
std::string render_machine_page(store::Connection& connection, std::string_view uuid, SystemTime now);

}  // namespace vorn::bridge
