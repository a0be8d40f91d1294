/*
 * Client frames are parsed out of one growable buffer filled through prepare and commit; the bytes
 * from `begin_` to `end_` are read but not yet taken. `next` reads a header, records in `wanted_`
 * how many bytes the whole frame needs and waits until they are there, unmasks the payload in
 * place, advances `begin_` and passes control frames to `take_control` and data frames to
 * `take_data`, which keeps a fragmented message's state across calls. Returned payloads point into
 * the buffer, which the next `prepare` may move or free.
 */
#include "ws/frame_reader.hpp"

#include <algorithm>
#include <cstring>

#include <boost/beast/websocket/error.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <vorn/base/utf8.hpp>

namespace vorn::bridge {
namespace {

namespace websocket = boost::beast::websocket;

// Reads start small (first_read_bytes) and double while they fill what they were given: an
// idle connection holds a few KiB, a busy one reads up to this much at a time.
constexpr std::size_t busy_read_bytes = 64 * 1024;
// A frame larger than this is read in pieces of this size into a buffer grown as it fills.
constexpr std::size_t max_read_bytes = 4 * 1024 * 1024;

enum Opcode : std::uint8_t { cont = 0, text = 1, binary = 2, close = 8, ping = 9, pong = 10 };

// Opcodes 8 and above are control frames; 3 to 7 and 11 and above are reserved and refused.
bool is_control(std::uint8_t opcode) { return opcode >= 8; }
bool is_reserved(std::uint8_t opcode) { return (opcode >= 3 && opcode <= 7) || opcode >= 11; }

// The close code is protocol_error unless the caller names another, as for a message that is too
// big or not valid UTF-8.
IncomingFrame failure(websocket::error error, std::uint16_t close_code = websocket::close_code::protocol_error) {
  IncomingFrame frame;
  frame.kind = IncomingFrame::Kind::failure;
  frame.close_code = close_code;
  frame.error = make_error_code(error);
  return frame;
}

// Registered codes a peer may send pass, the reserved ones fail, as do the unassigned 1016 to 2999
// and anything below 1000; 3000 and above pass.
bool is_valid_close_code(std::uint16_t code) {
  switch (code) {
    case 1000: case 1001: case 1002: case 1003: case 1007: case 1008:
    case 1009: case 1010: case 1011: case 1012: case 1013:
      return true;
    case 1004: case 1005: case 1006: case 1014: case 1015:
      return false;
    default:
      break;
  }
  if (code >= 1016 && code <= 2999) return false;
  if (code <= 999) return false;
  return true;
}

// The 4-byte key is repeated into a 64-bit word to XOR eight bytes per step; the tail loop
// finishes the remaining bytes with key[i % 4].
void unmask(char* data, std::uint64_t length, const std::uint8_t (&key)[4]) {
  std::uint64_t wide_key = 0;
  for (int i = 0; i < 8; ++i) wide_key |= std::uint64_t{key[i % 4]} << (8 * i);
  std::uint64_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    word ^= wide_key;
    std::memcpy(data + i, &word, 8);
  }
  for (; i < length; ++i) data[i] = static_cast<char>(data[i] ^ key[i % 4]);
}

// Extended lengths and close codes are sent big-endian.
std::uint64_t big_endian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

std::span<char> FrameReader::prepare() {
  if (begin_ == end_) {
    begin_ = end_ = 0;
    // Nothing half-read: what a large message needed is given back, so a thousand connections
    // do not each keep their largest message's buffer.
    if (buffer_.size() > busy_read_bytes) {
      std::vector<char>().swap(buffer_);
      read_bytes_ = first_read_bytes;
    }
  } else if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  // Room is the larger of the current read size and what the frame still lacks, capped at 4 MiB: a
  // 10 MiB frame with 1 MiB read lacks 9 MiB and is offered 4 MiB now, the rest on later reads.
  const std::size_t lacking = wanted_ > end_ ? wanted_ - end_ : 0;
  const std::size_t room = std::max(read_bytes_, std::min(lacking, max_read_bytes));
  if (buffer_.size() < end_ + room) buffer_.resize(end_ + room);
  offered_ = buffer_.size() - end_;
  return {buffer_.data() + end_, offered_};
}

// A read that filled all it was offered doubles the next one, 4, 8, 16, 32, then 64 KiB.
void FrameReader::commit(std::size_t bytes) {
  end_ += bytes;
  if (bytes == offered_) read_bytes_ = std::min(read_bytes_ * 2, busy_read_bytes);
}

std::optional<FrameReader::Header> FrameReader::read_header(IncomingFrame& failed) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data() + begin_);
  const std::size_t available = end_ - begin_;
  // Too short for a header: `failed` stays untouched, which next() reads as waiting for more
  // bytes.
  if (available < 2) return std::nullopt;
  Header header{};
  header.fin = (bytes[0] & 0x80) != 0;
  const bool reserved_bits = (bytes[0] & 0x70) != 0;
  header.opcode = bytes[0] & 0x0f;
  const bool masked = (bytes[1] & 0x80) != 0;
  const std::uint8_t length7 = bytes[1] & 0x7f;

  // The checks in the order the WebSocket library makes them, so the same fault is named.
  switch (header.opcode) {
    case text:
    case binary:
      if (in_message_) return failed = failure(websocket::error::bad_data_frame), std::nullopt;
      if (reserved_bits) return failed = failure(websocket::error::bad_reserved_bits), std::nullopt;
      break;
    case cont:
      if (!in_message_) return failed = failure(websocket::error::bad_continuation), std::nullopt;
      if (reserved_bits) return failed = failure(websocket::error::bad_reserved_bits), std::nullopt;
      break;
    default:
      if (is_reserved(header.opcode)) return failed = failure(websocket::error::bad_opcode), std::nullopt;
      if (!header.fin) return failed = failure(websocket::error::bad_control_fragment), std::nullopt;
      if (length7 > 125) return failed = failure(websocket::error::bad_control_size), std::nullopt;
      if (reserved_bits) return failed = failure(websocket::error::bad_reserved_bits), std::nullopt;
      break;
  }
  // Every frame from a client must be masked.
  if (!masked) return failed = failure(websocket::error::bad_unmasked_frame), std::nullopt;

  // The 7-bit length 126 or 127 announces a 2- or 8-byte extended length, and the 4-byte mask key
  // follows, so a header is 6, 8 or 14 bytes.
  const int length_bytes = length7 == 126 ? 2 : length7 == 127 ? 8 : 0;
  header.header_bytes = 2 + static_cast<std::size_t>(length_bytes) + 4;
  if (available < header.header_bytes) return std::nullopt;
  header.length = length_bytes == 0 ? length7 : big_endian(bytes + 2, length_bytes);
  // An extended length must be one the shorter form could not hold: 100 sent in two bytes is
  // refused.
  if ((length_bytes == 2 && header.length < 126) || (length_bytes == 8 && header.length < 65536)) {
    return failed = failure(websocket::error::bad_size), std::nullopt;
  }
  std::memcpy(header.key, bytes + 2 + length_bytes, 4);
  if (!is_control(header.opcode)) {
    // Continuations count toward the whole message, and the check subtracts rather than adds so it
    // cannot overflow: limit 100, 60 bytes joined, a frame of 50 gives 60 > 50, too big.
    const std::uint64_t before = header.opcode == cont ? message_bytes_ : 0;
    if (header.length > max_message_bytes_ || before > max_message_bytes_ - header.length) {
      return failed = failure(websocket::error::message_too_big, websocket::close_code::too_big), std::nullopt;
    }
  }
  return header;
}

std::optional<IncomingFrame> FrameReader::next() {
  for (;;) {
    IncomingFrame failed;
    const auto header = read_header(failed);
    if (!header) {
      if (failed.kind == IncomingFrame::Kind::failure) return failed;
      // Nothing of the frame's size is known yet, so prepare offers only its usual room.
      wanted_ = 0;
      return std::nullopt;
    }
    const std::uint64_t frame_bytes = header->header_bytes + header->length;
    if (end_ - begin_ < frame_bytes) {
      // Knowing the whole frame's size lets prepare offer room for all of it; the clamp matters
      // only where size_t is narrower than 64 bits.
      wanted_ = static_cast<std::size_t>(std::min<std::uint64_t>(frame_bytes, SIZE_MAX));
      return std::nullopt;
    }
    wanted_ = 0;
    char* payload = buffer_.data() + begin_ + header->header_bytes;
    unmask(payload, header->length, header->key);
    begin_ += static_cast<std::size_t>(frame_bytes);
    const std::string_view view(payload, static_cast<std::size_t>(header->length));
    auto item = is_control(header->opcode) ? take_control(*header, view) : take_data(*header, view);
    // A fragment that does not end its message yields nothing, and the loop goes on with the
    // frames already buffered.
    if (item) return item;
  }
}

std::optional<IncomingFrame> FrameReader::take_control(const Header& header, std::string_view payload) {
  IncomingFrame frame;
  if (header.opcode == ping) {
    frame.kind = IncomingFrame::Kind::ping;
    frame.payload = payload;
    return frame;
  }
  if (header.opcode == pong) {
    frame.kind = IncomingFrame::Kind::pong;
    frame.payload = payload;
    return frame;
  }
  frame.kind = IncomingFrame::Kind::close;
  // A close payload is empty or a 2-byte code with an optional UTF-8 reason; one byte alone is
  // malformed, and an empty one leaves close_code at 0.
  if (payload.size() == 1) return failure(websocket::error::bad_close_size);
  if (payload.size() >= 2) {
    frame.close_code = static_cast<std::uint16_t>(big_endian(reinterpret_cast<const unsigned char*>(payload.data()), 2));
    if (!is_valid_close_code(frame.close_code)) return failure(websocket::error::bad_close_code);
    frame.payload = payload.substr(2);
    if (!base::utf8::is_valid(frame.payload)) return failure(websocket::error::bad_close_payload);
  }
  return frame;
}

std::optional<IncomingFrame> FrameReader::take_data(const Header& header, std::string_view payload) {
  // Text or binary starts a new message; unfragmented, it is delivered where it lies without
  // touching `joined_`.
  if (header.opcode != cont) {
    in_message_ = true;
    fragmented_ = !header.fin;
    message_opcode_ = header.opcode;
    message_bytes_ = 0;
    joined_.clear();
  }
  // The running total feeds the size check in read_header for the next continuation.
  message_bytes_ += header.length;
  std::string_view message = payload;
  if (fragmented_) {
    joined_.append(payload);
    if (!header.fin) return std::nullopt;
    message = joined_;
  }
  in_message_ = false;
  IncomingFrame frame;
  frame.kind = message_opcode_ == text ? IncomingFrame::Kind::text : IncomingFrame::Kind::binary;
  // UTF-8 is checked on the whole message, so a character split across fragments passes.
  if (frame.kind == IncomingFrame::Kind::text && !base::utf8::is_valid(message)) {
    return failure(websocket::error::bad_frame_payload, websocket::close_code::bad_payload);
  }
  frame.payload = message;
  return frame;
}

}  // namespace vorn::bridge
