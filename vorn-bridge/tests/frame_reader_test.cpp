/*
 * Checks FrameReader, the incoming side of the WebSocket link, by feeding it client-encoded bytes.
 * prepare() gives writable room, commit() says how much was filled, and next() hands over finished
 * messages, control frames or a failure. The local encoder builds masked frames with a chosen
 * length form. read_all repeats every case with the whole input at once, one byte at a time and
 * seven bytes at a time, so results cannot depend on where reads split frames. Failures carry the
 * Beast websocket error and the close code to send.
 */
#include "ws/frame_reader.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <boost/beast/websocket/error.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

namespace websocket = boost::beast::websocket;
using Kind = IncomingFrame::Kind;

// A frame as a client sends it: masked, with the shortest length form unless told otherwise.
struct ClientFrame {
  std::uint8_t first_byte;  // FIN, RSV and opcode
  std::string payload;
  bool masked = true;
  // -1 picks the shortest form; forcing a longer form builds frames that the reader must refuse.
  int length_bytes = -1;  // 0, 2 or 8 to force a length form
};

std::string encode(const ClientFrame& frame) {
  std::string out;
  out.push_back(static_cast<char>(frame.first_byte));
  const auto size = frame.payload.size();
  int length_bytes = frame.length_bytes;
  // Sizes below 126 fit inline, sizes up to 65535 take two length bytes, and anything larger takes
  // eight.
  if (length_bytes < 0) length_bytes = size < 126 ? 0 : size <= 0xffff ? 2 : 8;
  const char mask_bit = frame.masked ? '\x80' : '\0';
  if (length_bytes == 0) {
    out.push_back(static_cast<char>(mask_bit | static_cast<char>(size)));
  } else {
    out.push_back(static_cast<char>(mask_bit | (length_bytes == 2 ? 126 : 127)));
    // Length bytes are written most significant first.
    for (int shift = 8 * (length_bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<char>(size >> shift));
  }
  const char key[4] = {'\x12', '\x34', '\x56', '\x78'};
  // The same fixed key masks every frame: payload byte i is XORed with key byte i modulo 4.
  if (frame.masked) out.append(key, 4);
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(frame.masked ? static_cast<char>(frame.payload[i] ^ key[i % 4]) : frame.payload[i]);
  }
  return out;
}

struct Seen {
  Kind kind;
  std::string payload;
  std::uint16_t close_code = 0;
  boost::system::error_code error{};
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* os) {
  *os << "kind " << static_cast<int>(seen.kind) << " payload size " << seen.payload.size() << " code "
      << seen.close_code << " error " << seen.error.message();
}

// Feeds the bytes in pieces of `step` and collects what the reader hands over, up to the
// first failure.
std::vector<Seen> read_all(const std::string& bytes, std::size_t step, std::uint64_t max_message = 1 << 20) {
  FrameReader reader(max_message);
  std::vector<Seen> seen;
  std::size_t fed = 0;
  for (;;) {
    // Drains everything the reader can already produce before feeding more, so several messages
    // from one commit are all collected.
    while (auto item = reader.next()) {
      seen.push_back({item->kind, std::string(item->payload), item->close_code, item->error});
      // A failure ends the stream, and nothing after it is read.
      if (item->kind == Kind::failure) return seen;
    }
    if (fed == bytes.size()) return seen;
    const auto room = reader.prepare();
    // Bounded by the step, by the room the reader offered and by what is left; the reader may
    // offer less than the step.
    const auto n = std::min({step, room.size(), bytes.size() - fed});
    std::memcpy(room.data(), bytes.data() + fed, n);
    reader.commit(n);
    fed += n;
  }
}

// Most protocol errors close with protocol_error; payload and size errors pass their own code.
Seen failure(websocket::error error, std::uint16_t code = websocket::close_code::protocol_error) {
  return {Kind::failure, "", code, make_error_code(error)};
}

struct Case {
  const char* name;
  std::vector<ClientFrame> frames;
  std::vector<Seen> expected;
};

TEST(FrameReader, FramesBecomeMessagesOrFailuresWhateverTheReadSizes) {
  const std::string long_text(70000, 'L');
  const std::string medium_text(126, 'M');
  // Control frames between fragments are handed over at once, before the message they interrupt.
  // Text split inside a multi-byte character is accepted when the joined message is valid UTF-8.
  const std::vector<Case> cases{
      {"one text", {{0x81, R"({"type":"Ping"})"}}, {{Kind::text, R"({"type":"Ping"})"}}},
      {"two texts in one read", {{0x81, "a"}, {0x81, "b"}}, {{Kind::text, "a"}, {Kind::text, "b"}}},
      {"16-bit length", {{0x81, medium_text}}, {{Kind::text, medium_text}}},
      {"64-bit length", {{0x81, long_text}}, {{Kind::text, long_text}}},
      {"fragments joined, a ping between them first",
       {{0x01, "he"}, {0x89, "p"}, {0x00, "l"}, {0x80, "lo"}},
       {{Kind::ping, "p"}, {Kind::text, "hello"}}},
      {"binary and pong", {{0x82, "\xFF"}, {0x8A, "x"}}, {{Kind::binary, "\xFF"}, {Kind::pong, "x"}}},
      {"close with code and reason", {{0x88, std::string("\x03\xE8", 2) + "bye"}}, {{Kind::close, "bye", 1000}}},
      {"close without code", {{0x88, ""}}, {{Kind::close, "", 0}}},
      {"unmasked frame", {{0x81, "a", false}}, {failure(websocket::error::bad_unmasked_frame)}},
      {"reserved opcode", {{0x83, "a"}}, {failure(websocket::error::bad_opcode)}},
      {"reserved bit", {{0xC1, "a"}}, {failure(websocket::error::bad_reserved_bits)}},
      {"continuation first", {{0x80, "a"}}, {failure(websocket::error::bad_continuation)}},
      {"new message inside a fragmented one", {{0x01, "a"}, {0x81, "b"}}, {failure(websocket::error::bad_data_frame)}},
      {"fragmented ping", {{0x09, "a"}}, {failure(websocket::error::bad_control_fragment)}},
      {"ping too long", {{0x89, std::string(126, 'p')}}, {failure(websocket::error::bad_control_size)}},
      {"length not in its shortest form", {{0x81, "short", true, 2}}, {failure(websocket::error::bad_size)}},
      {"text that is not UTF-8", {{0x81, "\xC3\x28"}},
       {failure(websocket::error::bad_frame_payload, websocket::close_code::bad_payload)}},
      {"text split inside a character", {{0x01, "\xC3"}, {0x80, "\xA9"}}, {{Kind::text, "\xC3\xA9"}}},
      {"close of one byte", {{0x88, "\x03"}}, {failure(websocket::error::bad_close_size)}},
      {"close with a reserved code", {{0x88, std::string("\x03\xED", 2)}}, {failure(websocket::error::bad_close_code)}},
  };
  for (const auto& test : cases) {
    std::string bytes;
    for (const auto& frame : test.frames) bytes += encode(frame);
    // Each case is run three times, once per read size.
    for (const std::size_t step : {bytes.size(), std::size_t{1}, std::size_t{7}}) {
      EXPECT_EQ(read_all(bytes, step), test.expected) << test.name << ", read " << step << " bytes at a time";
    }
  }
}

TEST(FrameReader, MessagesOverTheLimitAreRefusedEvenInFragments) {
  const auto too_big = failure(websocket::error::message_too_big, websocket::close_code::too_big);
  // With a limit of 100, a single 101-byte frame is refused, and so are fragments of 60 and 41
  // bytes that sum to 101. Exactly 100 bytes passes.
  EXPECT_EQ(read_all(encode({0x81, std::string(101, 'x')}), 4096, 100), std::vector<Seen>{too_big});
  const auto fragments = encode({0x01, std::string(60, 'x')}) + encode({0x80, std::string(41, 'x')});
  EXPECT_EQ(read_all(fragments, 4096, 100), std::vector<Seen>{too_big});
  EXPECT_EQ(read_all(encode({0x81, std::string(100, 'x')}), 4096, 100),
            (std::vector<Seen>{{Kind::text, std::string(100, 'x')}}));
}

// An idle connection keeps a small buffer: a large message's room is given back once it has
// been taken, and reads grow only while they fill what they are given.
TEST(FrameReader, GivesBackTheRoomOfALargeMessage) {
  FrameReader reader(8 << 20);
  // The starting room is at most 4096 bytes.
  EXPECT_LE(reader.prepare().size(), 4096u);

  const auto large = encode({0x81, std::string(1 << 20, 'x')});
  std::size_t fed = 0;
  std::optional<IncomingFrame> item;
  // Feeds exactly what the reader offers each round, so the 1 MiB message arrives only as fast as
  // the reader lets its room grow.
  while (!(item = reader.next())) {
    const auto room = reader.prepare();
    const auto n = std::min(room.size(), large.size() - fed);
    std::memcpy(room.data(), large.data() + fed, n);
    reader.commit(n);
    fed += n;
  }
  EXPECT_EQ(item->payload.size(), std::size_t{1} << 20);
  EXPECT_FALSE(reader.next());
  // Once the message is taken and nothing else is buffered, the room is back within 4096 bytes.
  EXPECT_LE(reader.prepare().size(), 4096u);
}

}  // namespace
}  // namespace vorn::bridge
