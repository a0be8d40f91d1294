// The JSON bodies that the HTTP routes build: compact, object members in ascending byte
// order of their names, whatever order they were added in.
#pragma once

#include <string>

#include <boost/json/value.hpp>

namespace vorn::bridge {

std::string json_body(const boost::json::value& value);

}  // namespace vorn::bridge
