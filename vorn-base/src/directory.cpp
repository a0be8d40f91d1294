/*
 * Wraps a POSIX DIR stream. open() is the only way to get one. A move hands the handle over and
 * leaves the source null, so only the object still holding it calls closedir. Names come from
 * next(), and entry_status() looks one up through the same stream's descriptor.
 */
#include "vorn/base/directory.hpp"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>
#include <utility>

namespace vorn::base {
namespace {

DIR* as_dir(void* handle) { return static_cast<DIR*>(handle); }

}  // namespace

std::expected<Directory, int> Directory::open(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return std::unexpected(errno);
  return Directory(dir);
}

Directory::Directory(Directory&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Directory& Directory::operator=(Directory&& other) noexcept {
  if (this != &other) {
    if (handle_ != nullptr) ::closedir(as_dir(handle_));
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Directory::~Directory() {
  if (handle_ != nullptr) ::closedir(as_dir(handle_));
}

std::optional<std::string_view> Directory::next() {
  // The returned view points into readdir's entry, so it holds only until the next call to next()
  // or until the stream is closed.
  while (const dirent* entry = ::readdir(as_dir(handle_))) {
    const std::string_view name(entry->d_name);
    if (name != "." && name != "..") return name;
  }
  return std::nullopt;
}

std::optional<struct stat> Directory::entry_status(std::string_view name) const {
  struct stat info {};
  // `name` comes from readdir, so it ends with a NUL.
  if (::fstatat(::dirfd(as_dir(handle_)), name.data(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return info;
}

}  // namespace vorn::base
