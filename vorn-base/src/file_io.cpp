/*
 * Reads whole files or descriptors into a string or byte vector, and writes buffers out in full.
 * read_whole_file opens the path, refuses a directory and hands the descriptor to read_into, which
 * read_all also uses. For a regular file, read_into sizes the buffer once from fstat; for anything
 * else it reads in chunks. Each read and write loop retries on EINTR.
 */
#include "vorn/base/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "buffer_growth.hpp"
#include "vorn/base/fd.hpp"
#include "vorn/base/os_error.hpp"

namespace vorn::base {

namespace {

using detail::append;
using detail::grow;

// A regular file's announced size is read straight into the buffer, in as many reads as it
// takes; whatever follows (a file that grew, a pipe, /proc) comes in chunks, so the buffer
// is not grown past the file for the read that finds its end.
template <class Buffer>
std::expected<void, std::error_code> read_into(int fd, Buffer& out) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    const auto announced = static_cast<std::size_t>(info.st_size);
    int error = 0;
    bool ended = false;
    // grow() sizes the buffer to used + announced and then cuts it back to what was filled, so a
    // file shorter than announced leaves no unwritten bytes behind. For example, announced 100 and
    // filled 60 keeps 60 new bytes.
    grow(out, announced, [&](char* data) {
      std::size_t filled = 0;
      while (filled < announced) {
        const ssize_t n = ::read(fd, data + filled, announced - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          error = n < 0 ? errno : 0;
          ended = true;
          break;
        }
        filled += static_cast<std::size_t>(n);
      }
      return filled;
    });
    if (error != 0) return std::unexpected(std::error_code(error, std::system_category()));
    // The sized read stopped at end of file or at an error. If all announced bytes arrived without
    // reaching the end, the chunk loop below reads on to find the end and whatever the file grew
    // by.
    if (ended) return {};
  }
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(last_os_error());
    if (n == 0) return {};
    append(out, chunk, static_cast<std::size_t>(n));
  }
}

template <class Buffer>
std::expected<Buffer, std::error_code> read_whole_file(const std::string& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return std::unexpected(last_os_error());
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(last_os_error());
  // Opening a directory for reading succeeds, so its kind is checked on the open descriptor.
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
  // O_TRUNC empties whatever stands at the path as it is opened, without checking its kind first.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!fd) return std::unexpected(last_os_error());
  if (auto written = write_all(fd.get(), bytes); !written) return written;
  // A write error can surface only at close, so close's result decides success.
  if (fd.close() != 0) return std::unexpected(last_os_error());
  return {};
}

}  // namespace vorn::base
