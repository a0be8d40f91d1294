/*
 * Opens, reads and writes only regular files. Refusals the system has no number for are carried in
 * their own error category. open_regular_file checks the kind by path before opening and by
 * descriptor after, and records the size at that point. read_into then picks read_sized for a
 * nonzero size and read_unsized for zero, and read_whole chains open and read for a path.
 * create_regular_file makes the same two checks before emptying the file, and write_regular_file
 * writes through it.
 */
#include "vorn/base/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "buffer_growth.hpp"
#include "vorn/base/os_error.hpp"

namespace vorn::base {
namespace {

class FileRefusalCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file refusal"; }
  std::string message(int value) const override {
    switch (static_cast<FileRefusal>(value)) {
      case FileRefusal::nul_in_path: return "path contains a NUL character";
      case FileRefusal::not_regular: return "not a regular file or a link to one";
      case FileRefusal::too_large: return "file reports no size and holds more than 8 MiB";
    }
    // A value outside the enum gets a generic text rather than none.
    return "file refused";
  }
};

std::error_code os_error(int number) { return {number, std::system_category()}; }

// What a file that is not regular is refused with.
std::error_code kind_refusal(mode_t mode) {
  // A directory gets the system's EISDIR; every other kind that is not regular gets not_regular.
  return S_ISDIR(mode) ? os_error(EISDIR) : make_error_code(FileRefusal::not_regular);
}

// Reads up to `size` bytes into `data`; fewer when the file ends first.
std::expected<std::size_t, std::error_code> read_up_to(int fd, char* data, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t n = ::read(fd, data + filled, size - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(last_os_error());
    // A zero read is the end of the file, so a file that shrank since it was opened gives fewer
    // bytes than asked for.
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return filled;
}

template <class Buffer>
std::expected<void, std::error_code> read_sized(const RegularFile& file, Buffer& out) {
  // Keeps the size_t sum used + size from passing the buffer's maximum, and reports EFBIG instead.
  if (file.size > out.max_size() - out.size()) return std::unexpected(os_error(EFBIG));
  // Default-constructed, this holds 0. On a failed read, grow() keeps only the earlier content,
  // and the error is returned after it.
  std::expected<std::size_t, std::error_code> filled;
  detail::grow(out, static_cast<std::size_t>(file.size), [&](char* data) {
    filled = read_up_to(file.fd.get(), data, static_cast<std::size_t>(file.size));
    return filled.value_or(0);
  });
  if (!filled) return std::unexpected(filled.error());
  return {};
}

// Files that report no size: in whole chunks (some, like pagemap, refuse reads of odd
// sizes), until the end or until a chunk would carry the content past the limit.
template <class Buffer>
std::expected<void, std::error_code> read_unsized(const RegularFile& file, Buffer& out) {
  char chunk[64 * 1024];
  std::uint64_t total = 0;
  for (;;) {
    const auto got = read_up_to(file.fd.get(), chunk, sizeof chunk);
    if (!got) return std::unexpected(got.error());
    if (*got == 0) return {};
    total += *got;
    // The chunk that crosses the limit is refused before it is appended. Exactly 8 MiB (128 full
    // chunks of 64 KiB) still passes, but a 129th chunk does not.
    if (total > unsized_read_limit) return std::unexpected(make_error_code(FileRefusal::too_large));
    detail::append(out, chunk, *got);
  }
}

template <class Buffer>
std::expected<void, std::error_code> read_into(const RegularFile& file, Buffer& out) {
  // Size 0 is what /proc files report, so it selects the bounded chunked read rather than a sized
  // one.
  return file.size == 0 ? read_unsized(file, out) : read_sized(file, out);
}

template <class Buffer>
std::expected<Buffer, std::error_code> read_whole(const std::string& path) {
  auto file = open_regular_file(path);
  if (!file) return std::unexpected(file.error());
  Buffer content;
  if (auto read = read_into(*file, content); !read) return std::unexpected(read.error());
  return content;
}

}  // namespace

const std::error_category& file_refusal_category() {
  static const FileRefusalCategory category;
  return category;
}

std::error_code make_error_code(FileRefusal refusal) {
  return {static_cast<int>(refusal), file_refusal_category()};
}

bool holds_nul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

std::expected<RegularFile, std::error_code> open_regular_file(const std::string& path) {
  if (holds_nul(path)) return std::unexpected(make_error_code(FileRefusal::nul_in_path));
  struct stat info {};
  // stat follows links, so a link to a regular file passes, and a pipe or device is refused before
  // open can act on it.
  if (::stat(path.c_str(), &info) != 0) return std::unexpected(last_os_error());
  if (!S_ISREG(info.st_mode)) return std::unexpected(kind_refusal(info.st_mode));
  // O_NONBLOCK keeps the open of a named pipe from waiting for a writer, and O_NOCTTY keeps a
  // terminal from becoming the controlling one.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) return std::unexpected(last_os_error());
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(last_os_error());
  // The kind is checked again on the descriptor, since the path may name something else by now.
  // The size kept is the one seen here.
  if (!S_ISREG(info.st_mode)) return std::unexpected(kind_refusal(info.st_mode));
  return RegularFile{std::move(fd), static_cast<std::uint64_t>(info.st_size)};
}

std::expected<void, std::error_code> read_content(const RegularFile& file, std::string& out) {
  return read_into(file, out);
}

std::expected<void, std::error_code> read_content(const RegularFile& file, ByteVector& out) {
  return read_into(file, out);
}

std::expected<std::string, std::error_code> read_regular_file(const std::string& path) {
  return read_whole<std::string>(path);
}

std::expected<ByteVector, std::error_code> read_regular_file_bytes(const std::string& path) {
  return read_whole<ByteVector>(path);
}

std::expected<UniqueFd, std::error_code> create_regular_file(const std::string& path, unsigned mode) {
  if (holds_nul(path)) return std::unexpected(make_error_code(FileRefusal::nul_in_path));
  // A missing file is created by the open; whatever already stands there must be a regular file.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return std::unexpected(kind_refusal(info.st_mode));
  // Emptied only once it is known to be a regular file.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
  if (!fd) return std::unexpected(last_os_error());
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(last_os_error());
  if (!S_ISREG(info.st_mode)) return std::unexpected(kind_refusal(info.st_mode));
  if (::ftruncate(fd.get(), 0) != 0) return std::unexpected(last_os_error());
  return fd;
}

std::expected<void, std::error_code> write_regular_file(const std::string& path, std::string_view bytes,
                                                        unsigned mode) {
  auto fd = create_regular_file(path, mode);
  if (!fd) return std::unexpected(fd.error());
  // A failed write returns at once; the descriptor is then closed by UniqueFd's destructor, and
  // its close result is ignored.
  if (auto written = write_all(fd->get(), bytes); !written) return written;
  if (fd->close() != 0) return std::unexpected(last_os_error());
  return {};
}

}  // namespace vorn::base
