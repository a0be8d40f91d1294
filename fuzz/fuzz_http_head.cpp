// Feeds arbitrary bytes to the HTTP head reader in reads cut where the input says, and checks
// that the outcome never depends on where the reads were cut; then runs everything that reads
// the head and the path, and checks that decoded paths are valid UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <vorn/base/utf8.hpp>

#include "http/request.hpp"
#include "http/router.hpp"
#include "http/static_files.hpp"

namespace {

using namespace vorn::bridge;

struct Outcome {
  HeadReader::State state;
  std::string head;
  std::string rest;
};

// `cut_seed` 0 reads everything at once.
Outcome read_in_chunks(std::string_view bytes, std::uint8_t cut_seed) {
  HeadReader reader;
  std::size_t chunk = cut_seed == 0 ? bytes.size() : 1 + cut_seed % 97;
  HeadReader::State state = HeadReader::State::incomplete;
  while (!bytes.empty()) {
    const auto piece = bytes.substr(0, std::min(chunk, bytes.size()));
    bytes.remove_prefix(piece.size());
    // Odd seeds read in place, as the server does; even ones append.
    if (cut_seed % 2 == 1 && piece.size() <= http_read_chunk) {
      const auto room = reader.prepare();
      std::copy(piece.begin(), piece.end(), room.begin());
      state = reader.commit(piece.size());
    } else {
      state = reader.append(piece);
    }
    if (state != HeadReader::State::incomplete) break;
    chunk = 1 + (chunk * 31 + cut_seed) % http_read_chunk;
  }
  if (state != HeadReader::State::complete) return {state, {}, {}};
  return {state, std::string(reader.head_bytes()), std::string(reader.body_start())};
}

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t seed = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const auto whole = read_in_chunks(bytes, 0);
  const auto split = read_in_chunks(bytes, seed == 0 ? 1 : seed);
  // Within the head bound, where the reads are cut changes nothing, except that a split
  // read stops with the read that completed the head.
  if (bytes.size() <= max_head_bytes) {
    require(whole.state == split.state);
    require(whole.head == split.head);
    require(whole.rest.starts_with(split.rest));
    require(find_header_end(bytes).has_value() == (whole.state == HeadReader::State::complete));
  }

  const auto head = parse_head(whole.state == HeadReader::State::complete ? whole.head : bytes);
  require(vorn::base::utf8::is_valid(head.text) && !head.method.empty() && !head.path.empty());
  (void)parse_content_length(head.text);
  require(expected_body_length(head.text) <= max_body_bytes);
  (void)find_header(head.text, "origin");
  (void)find_header(head.text, "host");
  require(vorn::base::utf8::is_valid(client_address(head.text, "127.0.0.1")));
  (void)route_request(head.method, head.path);
  (void)is_public_telemetry_route(head.method, head.path);

  const auto decoded = url_decode(bytes);
  require(vorn::base::utf8::is_valid(decoded));
  require(decoded.size() <= bytes.size() * 3);
  (void)mime_type(decoded);
  return 0;
}
