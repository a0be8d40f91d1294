/*
 * Checks spawn and run_to_completion, which start a program from an argument vector described by
 * SpawnOptions (argv, working directory, extra environment, then stream setups). It also checks
 * read_lines, which splits what a file descriptor delivers into lines. Failures come back as text
 * in std::expected, with system errors written as a message followed by "(os error N)".
 */
#include "process/child_process.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include "process/line_reader.hpp"

namespace vorn::bridge {
namespace {

TEST(ChildProcess, RunsFromAnArgumentVectorWithoutAShell) {
  // A shell would expand the variable and split on the semicolon.
  auto done = run_to_completion({{"printf", "%s|", "$HOME; echo injected"}, {}, {}, {}, {}, {}});
  ASSERT_TRUE(done.has_value()) << done.error();
  EXPECT_TRUE(done->status.success());
  EXPECT_EQ(done->out, "$HOME; echo injected|");
}

TEST(ChildProcess, WorkingDirectoryEnvironmentAndStatus) {
  // Standard output and standard error are captured separately. Exit code 3 lands in status.code
  // and makes success() false.
  SpawnOptions options{{"sh", "-c", "pwd; echo \"$VORN_TEST_VALUE\" >&2; exit 3"}, "/tmp",
                       {{"VORN_TEST_VALUE", "set"}}, {}, {}, {}};
  auto done = run_to_completion(options);
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->out, "/tmp\n");
  EXPECT_EQ(done->err, "set\n");
  EXPECT_EQ(done->status.code, 3);
  EXPECT_FALSE(done->status.success());
}

TEST(ChildProcess, MissingProgramIsAnError) {
  // A missing program fails at spawn with the OS error, not as the exit code of a child.
  auto child = spawn({{"vorn-no-such-program"}, {}, {}, {}, {}, {}});
  ASSERT_FALSE(child.has_value());
  EXPECT_EQ(child.error(), "No such file or directory (os error 2)");
}

// The system would cut each text at its NUL and run something else than what was asked.
TEST(ChildProcess, TextsHoldingANulAreRefused) {
  const std::string nul(1, '\0');
  // NULs in the program name, an argument or an environment value share one message; NULs in the
  // working directory or an output file path share another. spawn reports each as an error.
  const std::pair<SpawnOptions, std::string> cases[] = {
      {{{"true" + nul + "x"}, {}, {}, {}, {}, {}}, "command line contains a NUL character"},
      {{{"true", "--a" + nul + "b"}, {}, {}, {}, {}, {}}, "command line contains a NUL character"},
      {{{"true"}, {}, {{"NAME", "va" + nul + "lue"}}, {}, {}, {}}, "command line contains a NUL character"},
      {{{"true"}, "/tmp" + nul + "/x", {}, {}, {}, {}}, "path contains a NUL character"},
      {{{"true"}, {}, {}, {}, StreamSetup::to_file("/tmp/vorn-out" + nul + "x"), {}}, "path contains a NUL character"},
  };
  for (const auto& [options, text] : cases) {
    const auto child = spawn(options);
    ASSERT_FALSE(child.has_value()) << text;
    EXPECT_EQ(child.error(), text);
  }
}

TEST(ChildProcess, SignalledChildIsNotASuccess) {
  auto child = spawn({{"sleep", "30"}, {}, {}, {}, {}, {}});
  ASSERT_TRUE(child.has_value());
  // Signal 9 is recorded in status.signal, and a signalled child does not count as success.
  ASSERT_TRUE(child->kill(9).has_value());
  const auto status = child->wait();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->signal, 9);
  EXPECT_FALSE(status->success());
}

TEST(LineReader, SplitsOnLineFeedsAndKeepsTheLastLine) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Only LF ends a line: a CR just before it is dropped, an empty line is kept, and text after the
  // last LF is still delivered with its lone trailing CR.
  const std::string input = "one\r\ntwo\n\nlast\r";
  ASSERT_EQ(::write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(ends[1]);
  std::vector<std::string> lines;
  // The write end was closed first, so read_lines reaches end of input after the last line.
  read_lines(ends[0], [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  ::close(ends[0]);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last\r"}));
}

}  // namespace
}  // namespace vorn::bridge
