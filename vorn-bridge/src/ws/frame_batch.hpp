// Outgoing WebSocket frames gathered for one socket write: each frame stays a message of its
// own on the wire (a header of its own, unmasked as from a server), but a backlog of small
// frames goes out in one system call. Small payloads are copied behind their headers; large
// ones are kept as they are and sent from where they lie.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/buffer.hpp>

namespace vorn::bridge {

enum class FrameKind : std::uint8_t { text = 1, close = 8, ping = 9, pong = 10 };

// Appends the header of an unmasked, final frame of `payload_bytes`.
void append_frame_header(std::string& out, FrameKind kind, std::uint64_t payload_bytes);

class FrameBatch {
 public:
  void add(FrameKind kind, std::string payload);
  void add(FrameKind kind, std::string_view payload);

  bool empty() const { return pieces_.empty(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t frames() const { return frames_; }

  // The unwritten bytes, in order; valid until the next add or consume.
  const std::vector<boost::asio::const_buffer>& buffers();
  // Drops the first `written` bytes.
  void consume(std::size_t written);

 private:
  std::string& small_piece();

  std::deque<std::string> pieces_;
  bool last_is_small_ = false;
  std::size_t offset_ = 0;  // bytes of the first piece already written
  std::size_t bytes_ = 0;   // unwritten bytes
  std::size_t frames_ = 0;  // frames added since the batch was last empty
  std::vector<boost::asio::const_buffer> buffers_;
};

}  // namespace vorn::bridge
