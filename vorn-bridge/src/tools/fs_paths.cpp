/*
 * Path helpers built directly on POSIX calls. parent_part splits a path as text, stat checks
 * whether a path can be examined or is a directory, create_dir_all builds missing ancestors by
 * recursing on parent_part, and canonical wraps realpath. Failures become the system's error text.
 */
#include "tools/fs_paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <vorn/base/os_error.hpp>


namespace vorn::bridge {
namespace {

// One character is always kept, so "/" and "///" both reduce to "/", never to empty.
std::string_view without_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  return path;
}

}  // namespace

// Traces: "/a/b//" becomes "/a/b", the last slash gives "/a"; "/a" gives an empty prefix and so
// "/"; "a//b" gives "a/", trimmed to "a".
std::optional<std::string> parent_part(std::string_view path) {
  path = without_trailing_slashes(path);
  if (path.empty() || path == "/") return std::nullopt;
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  auto parent = without_trailing_slashes(path.substr(0, slash));
  if (parent.empty()) return std::string("/");
  return std::string(parent);
}

bool can_examine(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool is_directory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir is tried first, and the function recurses only on ENOENT, which signals a missing
// ancestor: "a/b/c" with only "a" present creates "a/b", then "a/b/c". A name without a slash has
// parent "" and is not recursed on.
std::expected<void, std::string> create_dir_all(const std::string& path) {
  if (path.empty() || is_directory(path)) return {};
  if (::mkdir(path.c_str(), 0777) == 0) return {};
  int error = errno;
  if (error == ENOENT) {
    if (auto parent = parent_part(path); parent && !parent->empty()) {
      if (auto made = create_dir_all(*parent); !made) return made;
      if (::mkdir(path.c_str(), 0777) == 0) return {};
      error = errno;
    }
  }
  // Another process may have created it meanwhile.
  if (is_directory(path)) return {};
  // The errno of the last failed mkdir, not of any stat check.
  return std::unexpected(base::os_error_text(error));
}

std::expected<void, std::string> create_missing_parent(std::string_view path) {
  const auto parent = parent_part(path);
  // Nothing is done when there is no parent, the parent is the current directory, or the parent
  // can already be examined.
  if (!parent || parent->empty() || can_examine(*parent)) return {};
  return create_dir_all(*parent);
}

std::expected<std::string, std::string> canonical(const std::string& path) {
  // realpath with a null buffer allocates its result with malloc, hence the std::free deleter.
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::unexpected(base::os_error_text(errno));
  return std::string(resolved.get());
}

}  // namespace vorn::bridge
