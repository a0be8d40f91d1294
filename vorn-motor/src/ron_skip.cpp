// Reading a value of any shape without keeping it: the value of a field the record does not know.
// The value must still be well-formed RON and obeys the nesting limit.
#include "vorn/motor/ron.hpp"

namespace vorn::motor {

// r"...", r#"..."#, b"...", br"...": literals that start like identifiers.
bool RonReader::at_string_prefix() const {
  const unsigned char c = byte_at(pos_);
  if (c == 'r') return raw_string_hashes(pos_ + 1) != std::string_view::npos;
  if (c != 'b') return false;
  return byte_at(pos_ + 1) == '"' || (byte_at(pos_ + 1) == 'r' && raw_string_hashes(pos_ + 2) != std::string_view::npos);
}

bool RonReader::skip_value() {
  const int c = peek();
  switch (c) {
    case '"': return scan_quoted(nullptr, false);
    case '\'': return scan_char();
    case '(': return open('(', "") && skip_parenthesised();
    case '[': return open('[', "") && skip_list();
    case '{': return open('{', "") && skip_map();
    case '+': case '-': case '.':
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9': {
      RonNumber number;
      return scan_number(number, "a value");
    }
    default: break;
  }
  if (at_string_prefix()) {
    if (c == 'b') ++pos_;  // byte strings: b"..." and br"..."
    return byte_at(pos_) == 'r' ? scan_raw(nullptr) : scan_quoted(nullptr, true);
  }
  std::string_view ident;
  return read_ident(ident, "a value") && skip_after_ident();
}

// An identifier used as a value: a unit variant, `true`, `None`..., or a name before parentheses.
bool RonReader::skip_after_ident() {
  if (peek() != '(') return !failed();
  return open('(', "") && skip_parenthesised();
}

// After `(`: a tuple of values, or named fields (`name: value`); the first element decides which.
bool RonReader::skip_parenthesised() {
  enum class Shape { unknown, fields, tuple } shape = Shape::unknown;
  while (!eat_close(')')) {
    if (at_ident_start() && !at_string_prefix()) {
      std::string_view ident;
      if (!read_ident(ident, "a value")) return false;
      if (eat(':')) {
        if (shape == Shape::tuple) return fail_at(pos_ - 1, "named field in a tuple");
        shape = Shape::fields;
        if (!skip_value()) return false;
      } else {
        if (shape == Shape::fields) return fail_expected("`:` after a field name");
        shape = Shape::tuple;
        if (!skip_after_ident()) return false;
      }
    } else {
      if (shape == Shape::fields) return fail_expected("a field name");
      shape = Shape::tuple;
      if (!skip_value()) return false;
    }
    if (!separator(')')) return false;
  }
  return true;
}

bool RonReader::skip_list() {
  while (!eat_close(']')) {
    if (!skip_value() || !separator(']')) return false;
  }
  return true;
}

bool RonReader::skip_map() {
  while (!eat_close('}')) {
    if (!skip_value() || !expect(':', "after a map key") || !skip_value() || !separator('}')) return false;
  }
  return true;
}

}  // namespace vorn::motor
