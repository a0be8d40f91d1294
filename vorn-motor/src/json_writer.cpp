#include "vorn/motor/json_writer.hpp"

#include "vorn/motor/base64.hpp"

#include <vorn/base/utf8.hpp>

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
      const auto decoded = base::utf8::decode(text, i);
      out.append(decoded.valid ? text.substr(i, decoded.length) : base::utf8::replacement_bytes);
      i += decoded.length;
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
