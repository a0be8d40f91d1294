#include "app/log_writer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/log.hpp"
#include "scratch_dir.hpp"

namespace vorn::bridge {
namespace {

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Two descriptors on one file, as a console with both streams on it (2>&1).
struct SharedConsole {
  explicit SharedConsole(const std::filesystem::path& file)
      : out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600)), err(::dup(out)) {}
  ~SharedConsole() {
    ::close(out);
    ::close(err);
  }
  int out;
  int err;
};

TEST(LogWriter, KeepsTheOrderAcrossBothStreams) {
  testing::ScratchDir dir;
  const auto file = dir.path() / "console";
  SharedConsole console(file);
  std::string expected;
  {
    LogWriter writer;
    for (int i = 0; i < 2000; ++i) {
      const auto line = "line " + std::to_string(i);
      writer.push(i % 3 == 0 ? console.err : console.out, line);
      expected += line + "\n";
    }
    writer.flush();
    EXPECT_EQ(file_text(file), expected);
    writer.push(console.out, "after the flush");
  }  // the destructor writes what is pending
  EXPECT_EQ(file_text(file), expected + "after the flush\n");
}

TEST(LogWriter, LinesFromManyThreadsStayWholeAndInTheirOrder) {
  testing::ScratchDir dir;
  const auto file = dir.path() / "console";
  SharedConsole console(file);
  constexpr int threads = 4;
  constexpr int per_thread = 5000;
  // Long enough that a line split across writes would show.
  const std::string padding(300, '.');
  {
    LogWriter writer;
    std::vector<std::thread> loggers;
    for (int t = 0; t < threads; ++t) {
      loggers.emplace_back([&, t] {
        for (int i = 0; i < per_thread; ++i) {
          writer.push(t % 2 ? console.out : console.err, std::to_string(t) + " " + std::to_string(i) + " " + padding);
        }
      });
    }
    for (auto& logger : loggers) logger.join();
    writer.flush();
  }
  std::map<int, int> next;  // per thread, the number its next line must carry
  const auto lines = lines_of(file_text(file));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * per_thread));
  for (const auto& line : lines) {
    std::istringstream fields(line);
    int thread = -1;
    int number = -1;
    std::string rest;
    fields >> thread >> number >> rest;
    ASSERT_EQ(rest, padding) << line;
    ASSERT_EQ(number, next[thread]++) << line;
  }
}

TEST(LogWriter, ALoggerFarBehindHoldsTheLoggingThreadsBack) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  LogWriter writer;
  const std::string line(64 * 1024, 'x');
  std::atomic<int> pushed{0};
  std::thread logger([&] {
    for (std::size_t i = 0; i < 4 * LogWriter::max_pending_bytes / line.size(); ++i) {
      writer.push(ends[1], line);
      ++pushed;
    }
  });
  // Nobody reads the pipe yet: the writer is stuck with one batch, and the queue fills up
  // to its bound behind it; the logging thread then waits instead of queueing more.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (static_cast<std::size_t>(pushed.load()) * line.size() < LogWriter::max_pending_bytes &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  const auto while_stuck = static_cast<std::size_t>(pushed.load()) * line.size();
  EXPECT_GE(while_stuck, LogWriter::max_pending_bytes);
  EXPECT_LE(while_stuck, 2 * (LogWriter::max_pending_bytes + line.size() + 1));
  // Reading the pipe lets everything through.
  std::size_t total = 0;
  std::vector<char> buffer(1 << 16);
  const auto expected = (4 * LogWriter::max_pending_bytes / line.size()) * (line.size() + 1);
  while (total < expected) {
    const auto n = ::read(ends[0], buffer.data(), buffer.size());
    ASSERT_GT(n, 0);
    total += static_cast<std::size_t>(n);
  }
  logger.join();
  writer.flush();
  EXPECT_EQ(total, expected);
  ::close(ends[0]);
  ::close(ends[1]);
}

// The process's own log: what was queued reaches the console however the process ends.
class ProcessLog : public ::testing::Test {
 protected:
  // In the child: the console is the file, the writer started, lines logged.
  void log_lines() const {
    const int fd = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    start_log_writer();
    for (int i = 0; i < 500; ++i) (i % 2 ? out("out {}", i) : err("err {}", i));
  }
  std::string expected() const {
    std::string text;
    for (int i = 0; i < 500; ++i) text += (i % 2 ? "out " : "err ") + std::to_string(i) + "\n";
    return text;
  }
  testing::ScratchDir dir;
  std::filesystem::path console = dir.path() / "console";
};

TEST_F(ProcessLog, WrittenAtExit) {
  EXPECT_EXIT(
      {
        log_lines();
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(file_text(console), expected());
}

TEST_F(ProcessLog, WrittenWhenFlushedBeforeAnImmediateExit) {
  EXPECT_EXIT(
      {
        log_lines();
        flush_log();
        ::_exit(4);
      },
      ::testing::ExitedWithCode(4), "");
  EXPECT_EQ(file_text(console), expected());
}

TEST_F(ProcessLog, WrittenWhenTheProcessTerminates) {
  EXPECT_DEATH(
      {
        log_lines();
        std::terminate();
      },
      "");
  // The default handler's own message follows.
  EXPECT_TRUE(file_text(console).starts_with(expected()));
}

}  // namespace
}  // namespace vorn::bridge
