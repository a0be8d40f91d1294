// Any text must be read without crashing, and whatever is read must survive a write and a
// second read unchanged.
#include "vorn/motor/base64.hpp"
#include "vorn/motor/bridge_protocol.hpp"

#include <cstdlib>
#include <string_view>

namespace {

using namespace vorn::motor;

void check(bool condition) {
  if (!condition) std::abort();
}

template <class Message, class Parse>
void round_trip(std::string_view text, Parse parse) {
  auto message = parse(text);
  if (!message) return;
  auto again = parse(to_json(*message));
  check(again.has_value());
  check(*again == *message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  round_trip<BridgeRequest>(text, parse_bridge_request);
  round_trip<BridgeResponse>(text, parse_bridge_response);

  // Strict decoding accepts only the canonical form, so encoding gives the same text back.
  if (auto bytes = decode_base64_strict(text)) check(encode_base64(*bytes) == text);
  Bytes lenient = decode_base64_lenient(text);
  check(lenient.size() <= size * 3 / 4);
  return 0;
}
