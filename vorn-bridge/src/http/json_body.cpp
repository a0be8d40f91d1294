/*
 * Serialises a Boost.JSON value by recursing over its kind into compact text with no whitespace:
 * arrays keep their order, object members are emitted in sorted key order, strings and keys go
 * through the shared quoting routine, and numbers keep their stored kind.
 */
#include "http/json_body.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <vorn/motor/json_writer.hpp>

namespace vorn::bridge {
namespace {

namespace bj = boost::json;

template <class Number>
void append_integer(std::string& out, Number value) {
  // 24 characters hold the longest 64-bit integer: 20 digits unsigned, or a minus sign and 19
  // digits signed.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Shortest round-trip text, plain decimals for moderate magnitudes ("1.0", "0.25", "1e300").
void append_double(std::string& out, double value) { motor::json::append_shortest(out, value, {16, -5}); }

void append_value(std::string& out, const bj::value& value) {
  switch (value.kind()) {
    case bj::kind::null: out += "null"; return;
    case bj::kind::bool_: out += value.get_bool() ? "true" : "false"; return;
    // Signed and unsigned 64-bit values are written exactly as integers, never through the
    // floating-point path.
    case bj::kind::int64: append_integer(out, value.get_int64()); return;
    case bj::kind::uint64: append_integer(out, value.get_uint64()); return;
    case bj::kind::double_: append_double(out, value.get_double()); return;
    case bj::kind::string: {
      const auto& text = value.get_string();
      motor::json::append_quoted(out, std::string_view(text.data(), text.size()));
      return;
    }
    case bj::kind::array: {
      out += '[';
      bool first = true;
      for (const auto& item : value.get_array()) {
        // std::exchange returns the old flag and clears it, so a comma goes before every item
        // except the first.
        if (!std::exchange(first, false)) out += ',';
        append_value(out, item);
      }
      out += ']';
      return;
    }
    case bj::kind::object: {
      // Pointers to the members are sorted rather than the members themselves, so the value is
      // left unchanged and no member is copied.
      std::vector<const bj::key_value_pair*> members;
      for (const auto& member : value.get_object()) members.push_back(&member);
      // char_traits compares bytes as unsigned, which is the order wanted here.
      std::ranges::sort(members, {}, [](const bj::key_value_pair* member) {
        return std::string_view(member->key().data(), member->key().size());
      });
      out += '{';
      bool first = true;
      for (const auto* member : members) {
        if (!std::exchange(first, false)) out += ',';
        motor::json::append_quoted(out, std::string_view(member->key().data(), member->key().size()));
        out += ':';
        append_value(out, member->value());
      }
      out += '}';
      return;
    }
  }
}

}  // namespace

std::string json_body(const bj::value& value) {
  std::string out;
  append_value(out, value);
  return out;
}

}  // namespace vorn::bridge
