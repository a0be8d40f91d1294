// The client's side of an open WebSocket connection, read straight from the socket's bytes:
// frames are checked as the WebSocket library checks them (same errors, same close codes),
// masks removed in place, fragmented messages joined. Several frames that arrive in one read
// are taken one after the other without another read, and an unfragmented message is handed
// over where it lies, without a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/system/error_code.hpp>

namespace vorn::bridge {

struct IncomingFrame {
  enum class Kind { text, binary, ping, pong, close, failure };
  Kind kind = Kind::text;
  // The message, or the payload of a ping or close frame (the close reason without its
  // code). Valid until the next call to `prepare` or `next`.
  std::string_view payload;
  // close: the peer's code (0 when it sent none); failure: the code to close with.
  std::uint16_t close_code = 0;
  boost::system::error_code error;  // failure only
};

class FrameReader {
 public:
  explicit FrameReader(std::uint64_t max_message_bytes) : max_message_bytes_(max_message_bytes) {}

  // Room for the next read: at least what the frame being read still lacks, within reason.
  std::span<char> prepare();
  void commit(std::size_t bytes);

  // The next complete item, or nothing until more bytes arrive. After a failure the
  // reader must not be used again.
  std::optional<IncomingFrame> next();

 private:
  struct Header {
    bool fin;
    std::uint8_t opcode;
    std::size_t header_bytes;
    std::uint64_t length;
    std::uint8_t key[4];
  };
  // The header at the front when it is complete; `failure` is set when it breaks a rule.
  std::optional<Header> read_header(IncomingFrame& failure) const;
  std::optional<IncomingFrame> take_control(const Header& header, std::string_view payload);
  std::optional<IncomingFrame> take_data(const Header& header, std::string_view payload);

  const std::uint64_t max_message_bytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first byte not yet taken
  std::size_t end_ = 0;    // end of the bytes read
  std::size_t wanted_ = 0;  // bytes the frame at the front needs in all, once its header is known
  static constexpr std::size_t first_read_bytes = 4 * 1024;
  std::size_t read_bytes_ = first_read_bytes;  // the least room offered to the next read
  std::size_t offered_ = 0;            // room offered to the last read
  // A fragmented message being joined.
  bool in_message_ = false;
  bool fragmented_ = false;
  std::uint8_t message_opcode_ = 0;
  std::uint64_t message_bytes_ = 0;
  std::string joined_;
};

}  // namespace vorn::bridge
