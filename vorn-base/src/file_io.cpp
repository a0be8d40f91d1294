#include "vorn/base/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "vorn/base/fd.hpp"
#include "vorn/base/os_error.hpp"

namespace vorn::base {

namespace {

// Grows `out` by up to `room` bytes filled by `fill(data, room)`, which returns how many
// it wrote; a string's new bytes are not zeroed first (large files would pay for it).
template <class Fill>
void grow(std::string& out, std::size_t room, Fill fill) {
  const std::size_t used = out.size();
  out.resize_and_overwrite(used + room, [&](char* data, std::size_t) { return used + fill(data + used); });
}

template <class Fill>
void grow(ByteVector& out, std::size_t room, Fill fill) {
  const std::size_t used = out.size();
  out.resize(used + room);
  out.resize(used + fill(reinterpret_cast<char*>(out.data() + used)));
}

// Reads in chunks of at least 64 KiB, sized after the file when it is a regular one.
template <class Buffer>
std::expected<void, std::error_code> read_into(int fd, Buffer& out) {
  std::size_t room = 64 * 1024;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    // One more byte, so that the first read can already see the end.
    room = std::max(room, static_cast<std::size_t>(info.st_size) + 1);
  }
  for (;;) {
    ssize_t n = 0;
    int error = 0;
    grow(out, room, [&](char* data) {
      n = ::read(fd, data, room);
      error = errno;
      return static_cast<std::size_t>(n > 0 ? n : 0);
    });
    if (n < 0 && error == EINTR) continue;
    if (n < 0) return std::unexpected(std::error_code(error, std::system_category()));
    if (n == 0) return {};
  }
}

template <class Buffer>
std::expected<Buffer, std::error_code> read_whole_file(const std::string& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return std::unexpected(last_os_error());
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(last_os_error());
  if (S_ISDIR(info.st_mode)) return std::unexpected(std::make_error_code(std::errc::is_a_directory));
  Buffer data;
  if (auto read = read_into(fd.get(), data); !read) return std::unexpected(read.error());
  return data;
}

}  // namespace

std::expected<void, std::error_code> read_all(int fd, std::string& out) { return read_into(fd, out); }
std::expected<void, std::error_code> read_all(int fd, ByteVector& out) { return read_into(fd, out); }

std::expected<void, std::error_code> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(last_os_error());
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

std::expected<std::string, std::error_code> read_file(const std::string& path) {
  return read_whole_file<std::string>(path);
}

std::expected<ByteVector, std::error_code> read_file_bytes(const std::string& path) {
  return read_whole_file<ByteVector>(path);
}

std::expected<void, std::error_code> write_file(const std::string& path, std::string_view bytes, unsigned mode) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!fd) return std::unexpected(last_os_error());
  if (auto written = write_all(fd.get(), bytes); !written) return written;
  if (fd.close() != 0) return std::unexpected(last_os_error());
  return {};
}

}  // namespace vorn::base
