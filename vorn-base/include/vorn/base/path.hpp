// Paths as texts, joined the way the system reads them.
#pragma once

#include <string>
#include <string_view>

namespace vorn::base {

// `dir` joined with `name`: no doubled separator; an empty `dir` gives `name` alone, and
// so does an absolute `name`.
std::string join_path(std::string_view dir, std::string_view name);

}  // namespace vorn::base
