/*
 * Tests for whole-file reading and writing and for os_error_text, each case in a fresh temporary
 * directory created in SetUp and removed in TearDown. They cover binary round trips, replacement
 * of existing files, the permission mode of new files under a fixed umask, errors surfacing as
 * std::error_code, /proc files whose reported size is 0, and appending reads from a pipe.
 */
#include "vorn/base/file_io.hpp"
#include "vorn/base/os_error.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace vorn::base {
namespace {

class FileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart.
    root_ = std::filesystem::temp_directory_path() / ("vorn_base_io_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string path(const char* name) const { return (root_ / name).string(); }

  std::filesystem::path root_;
};

TEST_F(FileIo, WritesAndReadsBackAnyBytes) {
  std::string bytes(200'000, '\0');
  // 7 is odd, so i * 7 modulo 256 runs through all 256 byte values, NUL included.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(write_file(path("data"), bytes));
  EXPECT_EQ(read_file(path("data")).value(), bytes);
  EXPECT_EQ(read_file_bytes(path("data")).value(), ByteVector(bytes.begin(), bytes.end()));
  ASSERT_TRUE(write_file(path("data"), "short"));  // replaced, not overwritten in place
  EXPECT_EQ(read_file(path("data")).value(), "short");
}

TEST_F(FileIo, WritesWithTheModeAskedFor) {
  // A fixed umask makes the resulting permissions predictable; the old mask is put back right
  // after the writes.
  const auto old_mask = ::umask(022);
  ASSERT_TRUE(write_file(path("private"), "x", 0600));
  ASSERT_TRUE(write_file(path("shared"), "x"));
  ::umask(old_mask);
  EXPECT_EQ(std::filesystem::status(path("private")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Without an explicit mode only the absence of write permission for others is checked.
  EXPECT_EQ(std::filesystem::status(path("shared")).permissions() & std::filesystem::perms::others_write,
            std::filesystem::perms::none);
}

TEST_F(FileIo, FailuresCarryTheSystemError) {
  const auto missing = read_file(path("missing"));
  ASSERT_FALSE(missing);
  // Error text is the system message followed by the errno in parentheses.
  EXPECT_EQ(os_error_text(missing.error()), "No such file or directory (os error 2)");
  // Reading a directory fails with EISDIR rather than giving empty content.
  EXPECT_EQ(read_file(root_.string()).error(), std::make_error_code(std::errc::is_a_directory));
  EXPECT_EQ(os_error_text(read_file_bytes(root_.string()).error()), "Is a directory (os error 21)");
  EXPECT_EQ(write_file(path("no/such/dir"), "x").error().value(), ENOENT);
}

TEST_F(FileIo, FilesThatAnnounceNoSizeAreReadToTheirEnd) {
  // /proc files say 0 bytes and hold more.
  const auto status = read_file("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->starts_with("Name:\t"));
  EXPECT_NE(status->find("\nPid:\t"), std::string::npos);
}

// Closing the write end first lets read_all see end of file; it appends after what out already
// holds.
TEST_F(FileIo, ReadsWhatIsLeftOfAPipeAndAppends) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_TRUE(write_all(ends[1], "tail"));
  ::close(ends[1]);
  std::string out = "head:";
  ASSERT_TRUE(read_all(ends[0], out));
  ::close(ends[0]);
  EXPECT_EQ(out, "head:tail");
}

TEST(OsError, ReadsAsRustPrintsIt) {
  EXPECT_EQ(os_error_text(13), "Permission denied (os error 13)");
  // Codes of the generic category format like raw errno values; other categories fall back to
  // their own message.
  EXPECT_EQ(os_error_text(std::error_code(2, std::generic_category())), "No such file or directory (os error 2)");
  EXPECT_EQ(os_error_text(std::make_error_code(std::io_errc::stream)), std::make_error_code(std::io_errc::stream).message());
}

}  // namespace
}  // namespace vorn::base
