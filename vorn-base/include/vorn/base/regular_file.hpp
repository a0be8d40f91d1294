// Files named by outside requests: only regular files (links to them followed) are read or
// written. They are opened without blocking, so that a named pipe cannot hold the thread
// that opens it, and read no further than the size they had when opened, so that a file
// that keeps growing, or a /proc file without end, cannot fill memory.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "vorn/base/fd.hpp"
#include "vorn/base/file_io.hpp"

namespace vorn::base {

// Refusals of these helpers that the system has no error number for.
enum class FileRefusal {
  nul_in_path = 1,  // "path contains a NUL character"
  not_regular,      // "not a regular file or a link to one"
  too_large,        // "file reports no size and holds more than 8 MiB"
};
const std::error_category& file_refusal_category();
std::error_code make_error_code(FileRefusal refusal);

// A NUL ends the name the system sees: "<dir>\0/project.ron" would name <dir> itself.
bool holds_nul(std::string_view path);

// Files that report size 0 (those under /proc) are read up to this many bytes.
inline constexpr std::uint64_t unsized_read_limit = 8 * 1024 * 1024;

struct RegularFile {
  UniqueFd fd;
  std::uint64_t size = 0;  // as it was when opened
};

// Opens for reading. A directory is is_a_directory; a pipe, socket or device is refused
// before it is opened (opening some devices acts on them) and again after (it may have
// been swapped meanwhile).
std::expected<RegularFile, std::error_code> open_regular_file(const std::string& path);

// The content, at most the size found at open time (a file that shrank gives what it
// holds); a file of size 0 is read up to unsized_read_limit, and is too_large beyond it.
// Straight into `out`'s final storage.
std::expected<void, std::error_code> read_content(const RegularFile& file, std::string& out);
std::expected<void, std::error_code> read_content(const RegularFile& file, ByteVector& out);

// Both steps for a path.
std::expected<std::string, std::error_code> read_regular_file(const std::string& path);
std::expected<ByteVector, std::error_code> read_regular_file_bytes(const std::string& path);

// Opens for writing, creating the file (`mode` before the umask) or emptying it; anything
// but a regular file is refused, so that a pipe without a reader cannot hold the writer.
std::expected<UniqueFd, std::error_code> create_regular_file(const std::string& path, unsigned mode = 0666);
// Creates or replaces the file with exactly `bytes`; a failing close is reported too.
std::expected<void, std::error_code> write_regular_file(const std::string& path, std::string_view bytes,
                                                        unsigned mode = 0666);

}  // namespace vorn::base

template <>
struct std::is_error_code_enum<vorn::base::FileRefusal> : std::true_type {};
