/*
 * Checks FrameBatch, which queues outgoing WebSocket frames as buffers for gather writes. Frames
 * are added, buffers() exposes the pending bytes, and consume() drops what a write took, possibly
 * partway through a buffer. A local decoder turns the drained bytes back into frames, so order,
 * first bytes and payload boundaries can be compared whatever the write size.
 */
#include "ws/frame_batch.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

struct Frame {
  int first_byte;
  std::string payload;
  bool operator==(const Frame&) const = default;
};

// Splits what a server sent into frames: unmasked, lengths in any form.
std::vector<Frame> decode(const std::string& bytes) {
  std::vector<Frame> frames;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    const int first = byte(at);
    // A server's frames carry no mask bit, so the decoder reads no masking key.
    EXPECT_EQ(byte(at + 1) & 0x80, 0) << "a server's frame is not masked";
    std::uint64_t length = byte(at + 1) & 0x7f;
    std::size_t header = 2;
    // 126 means a 16-bit length follows and 127 a 64-bit one, each read most significant byte
    // first.
    if (length >= 126) {
      const int length_bytes = length == 126 ? 2 : 8;
      length = 0;
      for (int i = 0; i < length_bytes; ++i) length = (length << 8) | byte(at + 2 + static_cast<std::size_t>(i));
      header += static_cast<std::size_t>(length_bytes);
    }
    frames.push_back({first, bytes.substr(at + header, length)});
    at += header + length;
  }
  return frames;
}

// Takes the batch's bytes as a socket that accepts at most `step` bytes per write would.
std::string drain(FrameBatch& batch, std::size_t step) {
  std::string sent;
  while (!batch.empty()) {
    std::size_t taken = 0;
    for (const auto& buffer : batch.buffers()) {
      // Caps the bytes taken per round at step, so a round can end inside a buffer. consume must
      // then keep the rest of that buffer for the next round.
      const auto n = std::min(step - taken, buffer.size());
      sent.append(static_cast<const char*>(buffer.data()), n);
      taken += n;
      if (taken == step) break;
    }
    batch.consume(taken);
  }
  return sent;
}

TEST(FrameBatch, FramesKeepTheirOrderAndBoundariesWhateverTheWriteSizes) {
  const std::vector<Frame> frames{
      {0x81, "{\"type\":\"Pong\"}"}, {0x81, ""},     {0x81, std::string(125, 'a')},
      {0x8A, "pong"},                {0x81, std::string(126, 'b')}, {0x81, std::string(5000, 'c')},
      {0x81, std::string(65535, 'd')}, {0x81, std::string(65536, 'e')}, {0x88, "\x03\xE8"},
      {0x81, "last"},
  };
  // Three write sizes: one large enough for everything, single bytes, and 1000 bytes that cut
  // headers and payloads at arbitrary points.
  for (const std::size_t step : {std::size_t{1} << 30, std::size_t{1}, std::size_t{1000}}) {
    FrameBatch batch;
    std::size_t total = 0;
    for (const auto& frame : frames) {
      // Only the low four bits of the first byte are passed as the kind; the decoder later
      // compares the whole first byte.
      const auto kind = static_cast<FrameKind>(frame.first_byte & 0x0f);
      // Both ways in: copied behind the header or kept as it is.
      if (frame.payload.size() % 2 == 0) {
        batch.add(kind, std::string(frame.payload));
      } else {
        batch.add(kind, std::string_view(frame.payload));
      }
      total += frame.payload.size();
    }
    EXPECT_EQ(batch.frames(), frames.size());
    // Greater, not equal, because bytes() also counts headers, at least two bytes per frame.
    EXPECT_GT(batch.bytes(), total);
    const auto sent = drain(batch, step);
    EXPECT_EQ(decode(sent), frames) << "writes of " << step << " bytes";
    EXPECT_EQ(batch.bytes(), 0u);
    EXPECT_EQ(batch.frames(), 0u);
  }
}

// Sizes at each edge of a length form: 125 is the largest inline length, 126 and 65535 take the
// 16-bit form, and 65536 takes the 64-bit form.
TEST(FrameBatch, HeadersUseTheShortestLengthForm) {
  const struct {
    std::uint64_t size;
    std::string header;
  } cases[] = {
      {0, std::string("\x81\x00", 2)},
      {125, "\x81\x7D"},
      {126, std::string("\x81\x7E\x00\x7E", 4)},
      {65535, "\x81\x7E\xFF\xFF"},
      {65536, std::string("\x81\x7F\x00\x00\x00\x00\x00\x01\x00\x00", 10)},
  };
  for (const auto& test : cases) {
    std::string header;
    append_frame_header(header, FrameKind::text, test.size);
    EXPECT_EQ(header, test.header) << test.size;
  }
}

}  // namespace
}  // namespace vorn::bridge
