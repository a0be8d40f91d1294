/*
 * Frames are built as a queue of string pieces: small frames are appended, header and payload, to
 * one shared piece, while a large payload becomes a piece of its own behind a header at the end of
 * the piece before it. `buffers` lists the unwritten bytes from `offset_` into the first piece,
 * and `consume` drops written bytes from the front, so a partial write resumes where it stopped.
 */
#include "ws/frame_batch.hpp"

namespace vorn::bridge {
namespace {

// Payloads up to this size are copied behind their header; larger ones are sent in place.
constexpr std::size_t copied_payload_bytes = 4096;

}  // namespace

// The first byte sets FIN (0x80) with the opcode; the second, mask bit clear, holds a length under
// 126 itself, or 126 then a 16-bit big-endian length, or 127 then a 64-bit one: 300 bytes gives
// 0x7e 0x01 0x2c.
void append_frame_header(std::string& out, FrameKind kind, std::uint64_t payload_bytes) {
  out.push_back(static_cast<char>(0x80 | static_cast<std::uint8_t>(kind)));
  if (payload_bytes < 126) {
    out.push_back(static_cast<char>(payload_bytes));
  } else if (payload_bytes <= 0xffff) {
    out.push_back(static_cast<char>(126));
    out.push_back(static_cast<char>(payload_bytes >> 8));
    out.push_back(static_cast<char>(payload_bytes & 0xff));
  } else {
    out.push_back(static_cast<char>(127));
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((payload_bytes >> shift) & 0xff));
  }
}

// After a large payload piece a new piece starts, so a moved-in payload is never appended to.
std::string& FrameBatch::small_piece() {
  if (!last_is_small_) {
    pieces_.emplace_back();
    last_is_small_ = true;
  }
  return pieces_.back();
}

void FrameBatch::add(FrameKind kind, std::string_view payload) {
  auto& piece = small_piece();
  const auto before = piece.size();
  append_frame_header(piece, kind, payload.size());
  piece.append(payload);
  bytes_ += piece.size() - before;
  ++frames_;
}

void FrameBatch::add(FrameKind kind, std::string payload) {
  // Payloads up to 4096 bytes are copied like a string_view; only larger ones are moved in.
  if (payload.size() <= copied_payload_bytes) return add(kind, std::string_view(payload));
  auto& header = small_piece();
  const auto before = header.size();
  append_frame_header(header, kind, payload.size());
  bytes_ += header.size() - before + payload.size();
  pieces_.push_back(std::move(payload));
  last_is_small_ = false;
  ++frames_;
}

const std::vector<boost::asio::const_buffer>& FrameBatch::buffers() {
  buffers_.clear();
  // Only the first piece can be partly written, so the offset applies to it alone.
  std::size_t skip = offset_;
  for (const auto& piece : pieces_) {
    buffers_.emplace_back(piece.data() + skip, piece.size() - skip);
    skip = 0;
  }
  return buffers_;
}

void FrameBatch::consume(std::size_t written) {
  bytes_ -= written;
  while (written > 0 && !pieces_.empty()) {
    const std::size_t left = pieces_.front().size() - offset_;
    if (written < left) {
      offset_ += written;
      return;
    }
    written -= left;
    offset_ = 0;
    pieces_.pop_front();
  }
  // With everything written, the next add starts a fresh piece and the frame count restarts.
  if (pieces_.empty()) {
    last_is_small_ = false;
    frames_ = 0;
  }
}

}  // namespace vorn::bridge
