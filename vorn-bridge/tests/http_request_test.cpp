/*
 * Tests reading an HTTP request head: HeadReader collects bytes until the first CRLF CRLF, and
 * free functions read the method, path, Content-Length, headers and client address from the
 * finished head. feed_split cuts one byte string into reads and feeds them either by append or
 * through prepare and commit. This lets each case be checked at any split point and in both
 * feeding modes.
 */
#include "http/request.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

// Feeds `bytes` in pieces cut at `cuts` and reports how the reader ended.
struct Fed {
  // The reader's state after the last piece. head and rest are filled only when that state is
  // complete.
  HeadReader::State state;
  std::string head;
  std::string rest;
};
// `in_place`: through prepare and commit, as a socket read does (pieces of at most one chunk).
Fed feed_split(std::string_view bytes, std::vector<std::size_t> cuts, bool in_place = false) {
  HeadReader reader;
  cuts.push_back(bytes.size());
  std::size_t start = 0;
  HeadReader::State state = HeadReader::State::incomplete;
  const auto feed = [&](std::string_view piece) {
    // append takes the whole piece in one call.
    if (!in_place) return reader.append(piece);
    HeadReader::State fed = HeadReader::State::incomplete;
    while (fed == HeadReader::State::incomplete && !piece.empty()) {
      // prepare may offer less room than the piece holds, so the piece is copied in chunks. Each
      // commit reports the count written, and the loop stops as soon as a commit leaves
      // incomplete.
      const auto room = reader.prepare();
      const auto n = std::min(room.size(), piece.size());
      std::copy_n(piece.data(), n, room.data());
      piece.remove_prefix(n);
      fed = reader.commit(n);
    }
    return fed;
  };
  for (auto cut : cuts) {
    cut = std::min(cut, bytes.size());
    // Cuts past the end are clamped to the size, and a cut below the previous one is skipped
    // rather than feeding a negative span. A cut equal to start feeds an empty piece.
    if (cut < start) continue;
    state = feed(bytes.substr(start, cut - start));
    start = cut;
    if (state != HeadReader::State::incomplete) break;
  }
  // head_bytes and body_start are read only once the head is complete.
  if (state != HeadReader::State::complete) return {state, {}, {}};
  return {state, std::string(reader.head_bytes()), std::string(reader.body_start())};
}

TEST(HeadReader, FindsTheFirstBlankLineWhereverTheReadsAreCut) {
  const std::string request = "POST /api/x HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\n\r\nabc\r\n\r\nmore";
  const std::size_t terminator = request.find("\r\n\r\n");
  // Every single cut, and cuts inside the terminator from both sides.
  for (std::size_t cut = 0; cut <= request.size(); ++cut) {
    for (std::size_t second : {terminator + 1, terminator + 2, terminator + 3, request.size()}) {
      for (const bool in_place : {false, true}) {
        const auto fed = feed_split(request, {cut, std::max(cut, second)}, in_place);
        ASSERT_EQ(fed.state, HeadReader::State::complete) << cut << "," << second;
        // The head excludes the four terminator bytes.
        EXPECT_EQ(fed.head, request.substr(0, terminator));
        // Whatever arrived after the terminator is kept, even what follows the body.
        EXPECT_TRUE(std::string_view(request).substr(terminator + 4).starts_with(fed.rest));
      }
    }
  }
  // With no cuts, the whole request arrives in one read, so rest keeps the body and everything
  // after it.
  EXPECT_EQ(feed_split(request, {}).rest, "abc\r\n\r\nmore");
}

TEST(HeadReader, IncompleteAndOversizedHeads) {
  // Exactly max_head_bytes bytes with no terminator is still incomplete, and one more byte is
  // too_large, so the bound is inclusive.
  const std::pair<std::string, HeadReader::State> cases[] = {
      {"", HeadReader::State::incomplete},
      {"GET / HTTP/1.1\r\n", HeadReader::State::incomplete},
      {"GET / HTTP/1.1\n\n", HeadReader::State::incomplete},  // bare line feeds never end a head
      {"GET / HTTP/1.1\r\n\r", HeadReader::State::incomplete},
      {"\r\n\r\n", HeadReader::State::complete},
      {std::string(max_head_bytes, 'a'), HeadReader::State::incomplete},
      {std::string(max_head_bytes + 1, 'a'), HeadReader::State::too_large},
  };
  for (const auto& [bytes, state] : cases) {
    // Cuts larger than a case are clamped by feed_split, so one cut list serves every size.
    EXPECT_EQ(feed_split(bytes, {1, 7, 4096, 70000}).state, state) << bytes.size();
    EXPECT_EQ(feed_split(bytes, {1, 7, 4096, 70000}, true).state, state) << bytes.size();
  }
  // A head that ends within the bound is complete even when the read brought more.
  std::string big = std::string(max_head_bytes - 10, 'h') + "\r\n\r\n" + std::string(100, 'b');
  // The terminator occupies max-10 to max-6, inside the bound, and the cut at max-8 splits it. The
  // final read brings the total to max+94, yet the head still completes.
  EXPECT_EQ(feed_split(big, {max_head_bytes - 8}).state, HeadReader::State::complete);
}

// Missing tokens default to GET and /, and the method keeps its case. Tokens split on any
// whitespace, U+00A0 included. Only the first line is read, so an empty first line gives the
// defaults, and invalid UTF-8 in the path becomes U+FFFD.
TEST(HeadParsing, RequestLineTokensWithDefaults) {
  struct Case {
    std::string head;
    std::string method;
    std::string path;
  };
  const Case cases[] = {
      {"GET /index.html HTTP/1.1\r\nHost: x", "GET", "/index.html"},
      {"", "GET", "/"},
      {"DELETE", "DELETE", "/"},
      {"get /a%20b?x=1 HTTP/1.1 extra", "get", "/a%20b?x=1"},
      {"  POST\t\t/api/play   HTTP/1.1", "POST", "/api/play"},
      {"PUT\xC2\xA0/nbsp HTTP/1.1", "PUT", "/nbsp"},          // U+00A0 separates too
      {"GET /\xFF\xFE HTTP/1.1", "GET", "/\xEF\xBF\xBD\xEF\xBF\xBD"},  // invalid bytes become U+FFFD
      {"GET /first\nGET /second", "GET", "/first"},
      {"\r\nGET /x", "GET", "/"},
  };
  for (const auto& c : cases) {
    const auto head = parse_head(c.head);
    EXPECT_EQ(head.method, c.method) << c.head;
    EXPECT_EQ(head.path, c.path) << c.head;
  }
}

TEST(HeadParsing, ContentLengthAsWritten) {
  // Only the spellings Content-Length and content-length match, and the colon must follow the name
  // directly. One leading plus and surrounding spaces are accepted. Values must fit 64 bits:
  // 2^64-1 passes and 2^64 does not. Bare line feeds also separate lines.
  const std::pair<std::string, std::optional<std::uint64_t>> cases[] = {
      {"POST / HTTP/1.1\r\nContent-Length: 5", 5},
      {"POST / HTTP/1.1\r\ncontent-length:5", 5},
      {"POST / HTTP/1.1\r\nContent-Length:   +12  ", 12},
      {"POST / HTTP/1.1\r\nCONTENT-LENGTH: 5", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-Length : 5", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-length: 5", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-Length: -1", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-Length: 5x", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-Length: ", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-Length: ++5", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-Length: 18446744073709551616", std::nullopt},
      {"POST / HTTP/1.1\r\nContent-Length: 18446744073709551615", 18446744073709551615ull},
      // The first such line decides, even when it is invalid.
      {"POST / HTTP/1.1\r\nContent-Length: x\r\nContent-Length: 7", std::nullopt},
      {"POST / HTTP/1.1\r\ncontent-length: 3\r\nContent-Length: 7", 3},
      {"POST / HTTP/1.1\nContent-Length: 9\n", 9},
  };
  for (const auto& [head, length] : cases) EXPECT_EQ(parse_content_length(head), length) << head;

  // expected_body_length turns an absent or invalid length into 0 and caps large ones at
  // max_body_bytes.
  EXPECT_EQ(expected_body_length("POST /\r\nContent-Length: 5"), 5u);
  EXPECT_EQ(expected_body_length("POST /\r\nContent-Length: x"), 0u);
  EXPECT_EQ(expected_body_length("POST /"), 0u);
  EXPECT_EQ(expected_body_length("POST /\r\nContent-Length: 999999999999"), max_body_bytes);
}

TEST(HeadParsing, HeaderLookupSkipsTheRequestLine) {
  // The request line is skipped, so "/origin:" in the path is not read as a header. Names match
  // case-insensitively but whole, so Hosts is not Host. Values are trimmed, and the first matching
  // line wins.
  const std::string head = "GET /origin: HTTP/1.1\r\nHOST:  a.example:80 \r\nOrigin: http://x\r\norigin: http://y";
  EXPECT_EQ(find_header(head, "host"), "a.example:80");
  EXPECT_EQ(find_header(head, "origin"), "http://x");
  EXPECT_EQ(find_header("GET / HTTP/1.1\r\nHosts: z", "host"), std::nullopt);
  EXPECT_EQ(find_header("Host: only-a-request-line", "host"), std::nullopt);
}

TEST(ClientAddress, ForwardedOnlyFromLoopbackPeers) {
  // The forwarded address is used only for a loopback peer. Its first comma-separated entry is
  // taken from the first such header. An empty header yields an empty address rather than the
  // peer's.
  const std::string head = "POST /telemetry/usage HTTP/1.1\r\nX-Forwarded-For:  203.0.113.7, 10.0.0.1\r\n"
                           "x-forwarded-for: 198.51.100.1";
  EXPECT_EQ(client_address(head, "127.0.0.1"), "203.0.113.7");
  EXPECT_EQ(client_address(head, "::1"), "203.0.113.7");
  EXPECT_EQ(client_address(head, "192.168.1.20"), "192.168.1.20");
  EXPECT_EQ(client_address(head, "::ffff:127.0.0.1"), "::ffff:127.0.0.1");
  EXPECT_EQ(client_address("GET / HTTP/1.1\r\nX-FORWARDED-FOR:", "127.0.0.1"), "");
  EXPECT_EQ(client_address("GET / HTTP/1.1\r\nHost: a", "127.0.0.2"), "127.0.0.2");
}

TEST(ClientAddress, LoopbackTextRule) {
  // The rule is textual: ::1, lowercase localhost, or anything starting with "127.". So "127"
  // alone, uppercase, the expanded IPv6 form and the IPv4-mapped form are not loopback.
  const std::pair<std::string_view, bool> cases[] = {
      {"::1", true},          {"localhost", true},  {"127.0.0.1", true}, {"127.9.8.7", true},
      {"127.", true},         {"127", false},       {"", false},         {"::ffff:127.0.0.1", false},
      {"10.0.0.1", false},    {"LOCALHOST", false}, {"0:0:0:0:0:0:0:1", false},
  };
  for (const auto& [text, loopback] : cases) EXPECT_EQ(is_unmapped_loopback_text(text), loopback) << text;
}

}  // namespace
}  // namespace vorn::bridge
