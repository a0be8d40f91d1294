// Small file-system helpers shared by the request handlers. Errors are the system's
// text ("No such file or directory (os error 2)").
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::bridge {

// The parent part of a path as written: "a/b" -> "a", "a" -> "" (the current
// directory), "/a" -> "/"; "/" and "" have none. Trailing slashes are ignored.
std::optional<std::string> parent_part(std::string_view path);

// "Can be examined": metadata can be read, links followed.
bool can_examine(const std::string& path);
bool is_directory(const std::string& path);

// Creates the directory and its missing ancestors (mode 0777 before the umask);
// an existing directory, or the empty path, is success.
std::expected<void, std::string> create_dir_all(const std::string& path);

// Creates the missing parent of `path`, if it has one that cannot be examined.
std::expected<void, std::string> create_missing_parent(std::string_view path);

// Canonical absolute form (links resolved; the path must exist).
std::expected<std::string, std::string> canonical(const std::string& path);

}  // namespace vorn::bridge
