/*
 * Tests for the regular-file readers and writers, which refuse FIFOs, devices, directories and
 * paths with NUL bytes, follow symlinks to regular files, and report refusals as error codes whose
 * os_error_text the tests compare. A FIFO made in SetUp is the non-regular target. Other cases
 * show that open_regular_file fixes the size at open time and read_content stops there, that files
 * reporting size 0 are read up to a limit, and that writes replace existing files.
 */
#include "vorn/base/regular_file.hpp"
#include "vorn/base/os_error.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace vorn::base {
namespace {

namespace fs = std::filesystem;

class RegularFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("vorn_base_regular_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    // The FIFO is the non-regular file the refusal cases aim at, directly and through a link.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string path(const char* name) const { return (root_ / name).string(); }

  fs::path root_;
};

TEST_F(RegularFiles, OnlyRegularFilesAndLinksToThemAreRead) {
  // An embedded NUL shows the content is kept byte for byte.
  ASSERT_TRUE(write_file(path("data"), std::string("a\0b", 3)));
  fs::create_symlink(path("data"), path("link"));
  fs::create_symlink(path("pipe"), path("pipe-link"));
  EXPECT_EQ(read_regular_file(path("data")).value(), std::string("a\0b", 3));
  EXPECT_EQ(read_regular_file_bytes(path("link")).value(), (ByteVector{'a', 0, 'b'}));

  const std::pair<std::string, std::string> refused[] = {
      // A pipe without a writer would block a plain open; a device streams forever.
      {path("pipe"), "not a regular file or a link to one"},
      {path("pipe-link"), "not a regular file or a link to one"},
      {"/dev/zero", "not a regular file or a link to one"},
      {root_.string(), "Is a directory (os error 21)"},
      {path("missing"), "No such file or directory (os error 2)"},
      {path("data") + std::string(1, '\0') + "x", "path contains a NUL character"},
  };
  // Each refusal must fail with exactly the listed text; the path is printed when it does not.
  for (const auto& [name, text] : refused) {
    const auto read = read_regular_file(name);
    ASSERT_FALSE(read) << name;
    EXPECT_EQ(os_error_text(read.error()), text) << name;
  }
}

TEST_F(RegularFiles, ReadsStopAtTheSizeFoundWhenOpened) {
  ASSERT_TRUE(write_file(path("growing"), "first"));
  auto file = open_regular_file(path("growing"));
  ASSERT_TRUE(file);
  // size is taken when the file is opened.
  EXPECT_EQ(file->size, 5u);
  // Appending after the open grows the file, yet read_content returns only the five bytes counted
  // at open.
  const UniqueFd writer(::open(path("growing").c_str(), O_WRONLY | O_APPEND));
  ASSERT_TRUE(write_all(writer.get(), " and more"));
  std::string content;
  ASSERT_TRUE(read_content(*file, content));
  EXPECT_EQ(content, "first");
}

TEST_F(RegularFiles, FilesWithoutSizeAreReadUpToTheLimit) {
  const auto status = read_regular_file("/proc/self/status");
  ASSERT_TRUE(status) << os_error_text(status.error());
  EXPECT_TRUE(status->starts_with("Name:\t"));
  // Reports 0 bytes and holds one entry per page of the address space: gigabytes.
  const auto pagemap = read_regular_file_bytes("/proc/self/pagemap");
  ASSERT_FALSE(pagemap);
  // The limit turns an unbounded read into a too_large refusal.
  EXPECT_EQ(pagemap.error(), make_error_code(FileRefusal::too_large));
}

TEST_F(RegularFiles, WritesCreateOrReplaceRegularFilesOnly) {
  ASSERT_TRUE(write_regular_file(path("new"), "longer text"));
  // Writing shorter text replaces the old content rather than leaving its tail.
  ASSERT_TRUE(write_regular_file(path("new"), "short"));
  EXPECT_EQ(read_regular_file(path("new")).value(), "short");

  // A pipe without a reader would block a plain open for writing.
  const auto to_pipe = write_regular_file(path("pipe"), "x");
  ASSERT_FALSE(to_pipe);
  EXPECT_EQ(to_pipe.error(), make_error_code(FileRefusal::not_regular));
  // Directories and missing parents surface as plain errno values.
  EXPECT_EQ(write_regular_file(root_.string(), "x").error().value(), EISDIR);
  EXPECT_EQ(write_regular_file(path("no/such/dir"), "x").error().value(), ENOENT);
  const std::string with_nul = path("cut") + std::string(1, '\0') + ".txt";
  // A C path would stop at the NUL and name "cut"; the refusal leaves no such file, as the next
  // line checks.
  EXPECT_EQ(write_regular_file(with_nul, "x").error(), make_error_code(FileRefusal::nul_in_path));
  EXPECT_FALSE(fs::exists(path("cut")));
}

}  // namespace
}  // namespace vorn::base
