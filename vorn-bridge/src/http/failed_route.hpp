// A route that fails with an exception still gets an answer: 500, and a log line saying
// which request it was and why.
#pragma once

#include <exception>
#include <string_view>

#include "http/response.hpp"

namespace vorn::bridge {

HttpResponse failed_route_response(std::string_view method, std::string_view path, std::exception_ptr failure);

// A connection whose handling failed outside any route: logged, nothing more can be sent.
void log_connection_failure(std::exception_ptr failure);

}  // namespace vorn::bridge
