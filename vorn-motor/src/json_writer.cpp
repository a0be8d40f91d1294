#include "vorn/motor/json_writer.hpp"

#include "vorn/motor/base64.hpp"

#include <array>
#include <charconv>

namespace vorn::motor::json {
namespace {

// Bytes that cannot be copied as they are: control characters, '"', '\' and every non-ASCII
// byte (checked as UTF-8).
constexpr std::array<bool, 256> special = [] {
  std::array<bool, 256> table{};
  for (std::size_t i = 0; i < 256; ++i) table[i] = i < 0x20 || i >= 0x80;
  table['"'] = true;
  table['\\'] = true;
  return table;
}();

constexpr std::string_view replacement_char = "\xEF\xBF\xBD";

bool in_range(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// Length of the well-formed UTF-8 sequence at `p`, or 0 with `invalid` set to the length of the
// maximal invalid prefix (at least 1) to replace.
std::size_t utf8_sequence(const unsigned char* p, std::size_t available, std::size_t& invalid) {
  unsigned char lead = p[0];
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (in_range(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in_range(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no UTF-16 surrogates
  } else if (in_range(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    invalid = 1;
    return 0;
  }
  std::size_t i = 1;
  for (; i < length && i < available; ++i) {
    bool ok = i == 1 ? in_range(p[i], low, high) : in_range(p[i], 0x80, 0xBF);
    if (!ok) break;
  }
  if (i == length) return length;
  invalid = i;
  return 0;
}

void append_escape(std::string& out, unsigned char byte) {
  switch (byte) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  constexpr std::string_view hex = "0123456789abcdef";
  char escape[6] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0x0F]};
  out.append(escape, sizeof escape);
}

template <class Integer>
void append_integer(std::string& out, Integer value) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t size = text.size();
  out.reserve(out.size() + size + 2);
  out += '"';
  std::size_t run_start = 0;
  std::size_t i = 0;
  while (i < size) {
    if (!special[bytes[i]]) {
      ++i;
      continue;
    }
    out.append(text.data() + run_start, i - run_start);
    if (bytes[i] < 0x80) {
      append_escape(out, bytes[i]);
      ++i;
    } else {
      std::size_t invalid = 0;
      std::size_t length = utf8_sequence(bytes + i, size - i, invalid);
      if (length != 0) {
        out.append(text.data() + i, length);
        i += length;
      } else {
        out += replacement_char;
        i += invalid;
      }
    }
    run_start = i;
  }
  out.append(text.data() + run_start, size - run_start);
  out += '"';
}

std::string quoted(std::string_view text) {
  std::string out;
  append_quoted(out, text);
  return out;
}

void Writer::separate() {
  if (need_comma_) out_ += ',';
}

Writer& Writer::begin_object() {
  separate();
  out_ += '{';
  need_comma_ = false;
  return *this;
}

Writer& Writer::end_object() {
  out_ += '}';
  need_comma_ = true;
  return *this;
}

Writer& Writer::begin_array() {
  separate();
  out_ += '[';
  need_comma_ = false;
  return *this;
}

Writer& Writer::end_array() {
  out_ += ']';
  need_comma_ = true;
  return *this;
}

Writer& Writer::key(std::string_view name) {
  separate();
  append_quoted(out_, name);
  out_ += ':';
  need_comma_ = false;
  return *this;
}

Writer& Writer::string(std::string_view text) {
  separate();
  append_quoted(out_, text);
  need_comma_ = true;
  return *this;
}

Writer& Writer::boolean(bool value) {
  separate();
  out_ += value ? "true" : "false";
  need_comma_ = true;
  return *this;
}

Writer& Writer::number(std::uint64_t value) {
  separate();
  append_integer(out_, value);
  need_comma_ = true;
  return *this;
}

Writer& Writer::number(std::int64_t value) {
  separate();
  append_integer(out_, value);
  need_comma_ = true;
  return *this;
}

Writer& Writer::null() {
  separate();
  out_ += "null";
  need_comma_ = true;
  return *this;
}

Writer& Writer::base64(std::span<const std::uint8_t> bytes) {
  separate();
  out_ += '"';
  append_base64(out_, bytes);
  out_ += '"';
  need_comma_ = true;
  return *this;
}

}  // namespace vorn::motor::json
