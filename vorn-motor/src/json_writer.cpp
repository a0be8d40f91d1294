/*
 * Writes JSON text pieces: quoted strings with escaping, integers, and floats in shortest
 * round-trip form with a selectable layout, plus Writer, a streaming builder that appends to its
 * out_ string. Writer keeps one flag, need_comma_, that records whether the last thing written was
 * a complete value, so callers chain key, value and begin/end calls and commas appear only between
 * siblings. Quoting copies runs of plain bytes at once and stops only on bytes flagged in the
 * special table.
 */
#include "vorn/motor/json_writer.hpp"

#include "vorn/motor/base64.hpp"

#include <vorn/base/utf8.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace vorn::motor::json {
namespace {

// Bytes that cannot be copied as they are: control characters, '"', '\' and every non-ASCII
// byte (checked as UTF-8).
constexpr std::array<bool, 256> special = [] {
  std::array<bool, 256> table{};
  // Bytes 0x00–0x1F and 0x80–0xFF are flagged here; the quote and backslash are added below.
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
  // 24 chars hold any 64-bit integer with its sign, so to_chars has enough room.
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Shortest round-trip digits of the type's own precision, laid out by `layout`.
template <class Number>
void append_shortest_number(std::string& out, Number value, DecimalLayout layout) {
  // JSON has no NaN or infinity, so those become null.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[40];
  // Scientific format without a precision gives the shortest digits that read back to the same
  // value of this type, e.g. 1234.5f gives "1.2345e+03".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  if (text.front() == '-') {
    out += '-';
    text.remove_prefix(1);
  }
  const auto e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  const auto exponent_text = text.substr(e + 1);
  std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                  exponent_text.data() + exponent_text.size(), exponent);
  // Zero is written "0.0"; a negative zero keeps its sign as "-0.0" because the '-' was already
  // written.
  if (digits == "0") {
    out += "0.0";
    return;
  }
  const int length = static_cast<int>(digits.size());
  // Traced with layout {13, -6}: 1.0 has digits "1" and point 1 and gives "1.0"; 1234.5 has point
  // 4 and gives "1234.5"; 0.5 has point 0 and gives "0.5"; 1e-7 has point -6, not above min_point,
  // so it gives "1e-7"; 1e13 has point 14 and gives "1e13".
  const int point = exponent + 1;  // digits before the decimal point
  if (point >= length && point <= layout.max_point) {
    out += digits;
    out.append(static_cast<std::size_t>(point - length), '0');
    out += ".0";
  } else if (point > 0 && point <= layout.max_point) {
    out += digits.substr(0, static_cast<std::size_t>(point));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(point));
  } else if (point > layout.min_point && point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else {
    out += digits.front();
    if (length > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    append_integer(out, exponent);
  }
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
    // Plain bytes are skipped without copying; each run is appended in one call when a special
    // byte or the end is reached.
    if (!special[bytes[i]]) {
      ++i;
      continue;
    }
    out.append(text.data() + run_start, i - run_start);
    if (bytes[i] < 0x80) {
      append_escape(out, bytes[i]);
      ++i;
    } else {
      // A valid UTF-8 sequence is copied unchanged and an invalid one is replaced by
      // base::utf8::replacement_bytes; either way i advances by the decoded length.
      const auto decoded = base::utf8::decode(text, i);
      out.append(decoded.valid ? text.substr(i, decoded.length) : base::utf8::replacement_bytes);
      i += decoded.length;
    }
    run_start = i;
  }
  out.append(text.data() + run_start, size - run_start);
  out += '"';
}

void append_shortest(std::string& out, double value, DecimalLayout layout) {
  append_shortest_number(out, value, layout);
}

void append_shortest(std::string& out, float value, DecimalLayout layout) {
  append_shortest_number(out, value, layout);
}

std::string quoted(std::string_view text) {
  std::string out;
  append_quoted(out, text);
  return out;
}

void Writer::separate() {
  // need_comma_ is true only after a complete value or a closed container, so the first element
  // and a value right after a key get no comma.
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
  // Cleared so the value after the colon gets no comma; e.g.
  // begin_object().key("a").number(1).key("b").boolean(true).end_object() gives {"a":1,"b":true}.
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
  // The encoded bytes go between the quotes directly, without passing through append_quoted.
  append_base64(out_, bytes);
  out_ += '"';
  need_comma_ = true;
  return *this;
}

}  // namespace vorn::motor::json
