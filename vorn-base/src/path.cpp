/*
 * Joins paths as text. For example, join_path("a", "b") and join_path("a/", "b") both give "a/b".
 */
#include "vorn/base/path.hpp"

namespace vorn::base {

std::string join_path(std::string_view dir, std::string_view name) {
  if (dir.empty() || name.starts_with('/')) return std::string(name);
  std::string joined(dir);
  if (!joined.ends_with('/')) joined += '/';
  joined += name;
  return joined;
}

}  // namespace vorn::base
