/*
 * Tests for UniqueFd and Directory on real descriptors. Pipes from make_pipe show that a
 * moved-from UniqueFd is invalid, that only the last owner closes, that release hands the
 * descriptor back unclosed and that close can be repeated. A temporary tree with a directory, a
 * symlink and a file checks that Directory lists names without . and .., examines entries without
 * following links, and reports errno when opening fails.
 */
#include "vorn/base/directory.hpp"
#include "vorn/base/fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vorn::base {
namespace {

// F_GETFD fails on a descriptor that is not open, so this tells whether a close happened.
bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(UniqueFd, ClosesOnceWhenItsLastOwnerGoes) {
  Pipe pipe;
  ASSERT_EQ(make_pipe(pipe), 0);
  const int read_fd = pipe.read_end.get();
  {
    // The move leaves pipe.read_end empty; moved closes the descriptor when this block ends.
    UniqueFd moved = std::move(pipe.read_end);
    EXPECT_FALSE(pipe.read_end.valid());
    EXPECT_EQ(moved.get(), read_fd);
    EXPECT_TRUE(is_open(read_fd));
  }
  EXPECT_FALSE(is_open(read_fd));
  // After release the UniqueFd no longer closes it, so the test closes it by hand.
  const int write_fd = pipe.write_end.release();
  EXPECT_TRUE(is_open(write_fd));
  EXPECT_EQ(::close(write_fd), 0);
}

TEST(UniqueFd, CloseReportsAndForgets) {
  Pipe pipe;
  ASSERT_EQ(make_pipe(pipe), 0);
  EXPECT_EQ(pipe.write_end.close(), 0);
  EXPECT_FALSE(pipe.write_end.valid());
  EXPECT_EQ(pipe.write_end.close(), 0);  // nothing left to close
  // Pipe ends come back with close-on-exec set.
  EXPECT_TRUE(::fcntl(pipe.read_end.get(), F_GETFD) & FD_CLOEXEC);
}

TEST(Directory, ListsNamesWithoutDotsAndExaminesEntries) {
  // The process id keeps parallel test runs in separate directories; leftovers from an earlier run
  // are removed first.
  const auto root = std::filesystem::temp_directory_path() / ("vorn_base_dir_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "sub");
  std::filesystem::create_symlink("sub", root / "link");
  { const UniqueFd file(::open((root / "file").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600)); }

  auto dir = Directory::open(root.string());
  ASSERT_TRUE(dir.has_value());
  std::vector<std::string> names;
  while (auto name = dir->next()) {
    names.emplace_back(*name);
    const auto status = dir->entry_status(*name);
    ASSERT_TRUE(status.has_value()) << *name;
    EXPECT_EQ(S_ISDIR(status->st_mode), *name == "sub") << *name;  // the link is not followed
  }
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"file", "link", "sub"}));

  // A failed open carries the errno value.
  EXPECT_EQ(Directory::open((root / "missing").string()).error(), ENOENT);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vorn::base
