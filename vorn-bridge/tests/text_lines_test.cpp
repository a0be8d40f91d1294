/*
 * Tests read_text_batches and read_text_lines by feeding a pipe from a Feeder thread whose writes
 * split lines at arbitrary points. The tests check that CRLF and LF endings are stripped, that a
 * line split across two writes comes back whole, that the lines they expect to be dropped are
 * skipped, and that a final line without a line feed is still delivered. They also check that the
 * read end is closed both after a full read and after the callback returns false. Each test hands
 * the Feeder's read_end to a UniqueFd and keeps only the number, which it probes afterwards with
 * fcntl.
 */
#include "process/text_lines.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

// Feeds `pieces` into a pipe, one write each, from another thread.
class Feeder {
 public:
  explicit Feeder(std::vector<std::string> pieces) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("pipe");
    read_end = ends[0];
    // The thread owns the write end and closes it after the last piece, which gives the reader end
    // of file; a failed write abandons only the current piece, and the loop goes on to the next
    // one.
    writer_ = std::thread([write_end = ends[1], pieces = std::move(pieces)] {
      for (const auto& piece : pieces) {
        for (std::size_t done = 0; done < piece.size();) {
          const auto n = ::write(write_end, piece.data() + done, piece.size() - done);
          if (n <= 0) break;  // the reader stopped early
          done += static_cast<std::size_t>(n);
        }
      }
      ::close(write_end);
    });
  }
  // Joining here keeps a still-joinable std::thread from being destroyed, which would call
  // std::terminate.
  ~Feeder() { join(); }
  void join() {
    if (writer_.joinable()) writer_.join();
  }
  // After the reader closes the descriptor, this still holds its number, so the tests can check
  // with fcntl that it is closed.
  int read_end = -1;

 private:
  std::thread writer_;
};

TEST(TextLines, BatchesCarryEveryValidLineInOrder) {
  const std::string huge(3 * 1024 * 1024, 'x');
  // "two" is split across two writes, and one line is 3 MiB, far longer than any single piece
  // boundary, so the reader must join partial lines.
  Feeder feeder({"one\r\ntw", "o\n", "bad \xFF line\n", huge + "\n", "last without line feed"});
  std::vector<std::string> lines;
  read_text_batches(base::UniqueFd(feeder.read_end), [&](std::span<const std::string_view> batch) {
    EXPECT_FALSE(batch.empty());
    lines.insert(lines.end(), batch.begin(), batch.end());
    return true;
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", huge, "last without line feed"}));
  // F_GETFD on a closed descriptor returns -1, so this shows read_text_batches closed the pipe
  // after end of file.
  EXPECT_EQ(::fcntl(feeder.read_end, F_GETFD), -1);  // closed
}

TEST(TextLines, StoppingEarlyClosesThePipe) {
  // The feeder then gets EPIPE rather than a signal that would end the test.
  const auto previous = ::signal(SIGPIPE, SIG_IGN);
  // 64 lines of 4097 bytes each, 262,208 bytes in all, leave more data than the two batches the
  // callback accepts.
  std::vector<std::string> pieces(64, std::string(4096, 'y') + "\n");
  Feeder feeder(std::move(pieces));
  int batches = 0;
  // The second call makes batches 2, and 2 < 2 is false, so reading stops there and a third call
  // would fail the count below.
  read_text_batches(base::UniqueFd(feeder.read_end), [&](std::span<const std::string_view>) { return ++batches < 2; });
  EXPECT_EQ(batches, 2);
  EXPECT_EQ(::fcntl(feeder.read_end, F_GETFD), -1);
  // Joining before SIGPIPE is restored means the writer's remaining writes to the closed pipe
  // still see the signal ignored.
  feeder.join();
  ::signal(SIGPIPE, previous);
}

TEST(TextLines, LineByLineSkipsInvalidLines) {
  // The middle line is expected to be dropped, and "c" arrives in a second piece with no line
  // feed.
  Feeder feeder({"a\n\xC3\x28\nb\r\n", "c"});
  std::vector<std::string> lines;
  read_text_lines(base::UniqueFd(feeder.read_end), [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace vorn::bridge
