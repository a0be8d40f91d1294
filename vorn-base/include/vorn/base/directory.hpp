// An open directory listing that closes itself.
#pragma once

#include <sys/stat.h>

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::base {

class Directory {
 public:
  // The error is errno's value.
  static std::expected<Directory, int> open(const std::string& path);

  Directory(Directory&& other) noexcept;
  Directory& operator=(Directory&& other) noexcept;
  Directory(const Directory&) = delete;
  Directory& operator=(const Directory&) = delete;
  ~Directory();

  // The next entry's name, "." and ".." left out; none at the end.
  std::optional<std::string_view> next();

  // Metadata of an entry named by next(), links not followed.
  std::optional<struct stat> entry_status(std::string_view name) const;

 private:
  explicit Directory(void* handle) : handle_(handle) {}
  void* handle_ = nullptr;  // DIR*, kept out of this header
};

}  // namespace vorn::base
