// Whole-file reads and writes through plain descriptors; errors are the system's codes
// (os_error_text turns them into text).
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vorn::base {

using ByteVector = std::vector<std::uint8_t>;

// The whole file; a directory is an error (is_a_directory).
std::expected<std::string, std::error_code> read_file(const std::string& path);
std::expected<ByteVector, std::error_code> read_file_bytes(const std::string& path);

// Creates or replaces the file (`mode` before the umask) with exactly `bytes`; a failing
// close is reported too.
std::expected<void, std::error_code> write_file(const std::string& path, std::string_view bytes,
                                                unsigned mode = 0666);

// Appends everything left to read from `fd`, which stays open; on an error `out` keeps
// what was read before it.
std::expected<void, std::error_code> read_all(int fd, std::string& out);
std::expected<void, std::error_code> read_all(int fd, ByteVector& out);

// Writes all of `bytes` to `fd`, going on after short writes and interruptions.
std::expected<void, std::error_code> write_all(int fd, std::string_view bytes);

}  // namespace vorn::base
