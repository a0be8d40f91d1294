// Cursor, errors, white space, comments, punctuation and identifiers of the RON reader.
#include "vorn/motor/ron.hpp"

#include <fmt/format.h>

#include <vorn/base/utf8.hpp>

#include <algorithm>


namespace vorn::motor {

namespace {

bool is_ident_first(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_ident_rest(int c) { return is_ident_first(c) || (c >= '0' && c <= '9'); }
// Raw identifiers may also hold `.`, `+` and `-`, so `r#a.b-1` reads as one name.
bool is_raw_ident_rest(int c) { return is_ident_rest(c) || c == '.' || c == '+' || c == '-'; }

}  // namespace

// ---------------------------------------------------------------- errors

bool RonReader::fail_at(std::size_t offset, std::string message) {
  // Only the first error is kept; later calls just return false. The offset is clamped to the
  // text.
  if (!error_offset_) {
    error_offset_ = std::min(offset, text_.size());
    error_message_ = std::move(message);
  }
  return false;
}

std::pair<std::size_t, std::size_t> RonReader::line_column(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  const std::string_view before = text_.substr(0, offset);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t line_start = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  // Columns count characters: every byte but UTF-8 continuation bytes starts one.
  const std::string_view line_text = before.substr(line_start);
  const auto characters = std::count_if(line_text.begin(), line_text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return {line, 1 + static_cast<std::size_t>(characters)};
}

RonError RonReader::error() const {
  if (!error_offset_) return {};
  const auto [line, column] = line_column(*error_offset_);
  return {line, column, error_message_};
}

// Does nothing after an earlier failure, so the first error is kept. Describes what was found: end
// of text, one whole UTF-8 character, up to 40 identifier bytes, a control byte as U+XXXX, or else
// the byte itself.
bool RonReader::fail_expected(std::string_view what_text, std::string_view subject) {
  if (failed()) return false;
  const std::string what = subject.empty() ? std::string(what_text) : fmt::format("{} `{}`", what_text, subject);
  if (at_end()) return fail(fmt::format("expected {}, found end of text", what));
  const unsigned char c = byte_at(pos_);
  if (c >= 0x80) {
    const std::size_t length = base::utf8::sequence_length(text_, pos_);
    if (length == 0) return fail("invalid UTF-8");
    return fail(fmt::format("expected {}, found `{}`", what, text_.substr(pos_, length)));
  }
  if (is_ident_first(c)) {
    std::size_t end = pos_;
    while (end < text_.size() && end - pos_ < 40 && is_ident_rest(byte_at(end))) ++end;
    return fail(fmt::format("expected {}, found `{}`", what, text_.substr(pos_, end - pos_)));
  }
  if (c < 0x20 || c == 0x7F) return fail(fmt::format("expected {}, found control character U+{:04X}", what, c));
  return fail(fmt::format("expected {}, found `{}`", what, static_cast<char>(c)));
}

// ---------------------------------------------------------------- white space and comments

void RonReader::skip_ws() {
  // Stops at the first byte that is neither white space nor a comment start; a lone `/` is left
  // for the caller.
  while (pos_ < text_.size()) {
    const unsigned char c = byte_at(pos_);
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f') {
      ++pos_;
    } else if (c == '/') {
      const unsigned char next = byte_at(pos_ + 1);
      if (next != '/' && next != '*') return;
      if (!(next == '/' ? skip_line_comment() : skip_block_comment())) {
        pos_ = text_.size();  // every later read now fails; the first error stands
        return;
      }
    } else if (c < 0x80 || !skip_unicode_space()) {
      return;
    }
  }
}

// The non-ASCII white space of RON: U+0085, U+200E, U+200F, U+2028, U+2029.
bool RonReader::skip_unicode_space() {
  // In UTF-8, U+0085 is C2 85, and U+200E, U+200F, U+2028 and U+2029 are E2 80 followed by 8E, 8F,
  // A8 and A9.
  const unsigned char b0 = byte_at(pos_), b1 = byte_at(pos_ + 1), b2 = byte_at(pos_ + 2);
  if (b0 == 0xC2 && b1 == 0x85) {
    pos_ += 2;
    return true;
  }
  if (b0 == 0xE2 && b1 == 0x80 && (b2 == 0x8E || b2 == 0x8F || b2 == 0xA8 || b2 == 0xA9)) {
    pos_ += 3;
    return true;
  }
  return false;
}

// Consumes through the newline and checks UTF-8 on the way; a comment that ends the text without a
// newline is an error.
bool RonReader::skip_line_comment() {
  pos_ += 2;
  while (pos_ < text_.size()) {
    const unsigned char c = byte_at(pos_);
    if (c == '\n') {
      ++pos_;
      return true;
    }
    if (c < 0x80) {
      ++pos_;
      continue;
    }
    const std::size_t length = base::utf8::sequence_length(text_, pos_);
    if (length == 0) return fail("invalid UTF-8");
    pos_ += length;
  }
  return fail("line comment not terminated by a newline before the end of the text");
}

bool RonReader::skip_block_comment() {
  const std::size_t start = pos_;
  pos_ += 2;
  std::size_t level = 1;
  while (pos_ < text_.size()) {
    const unsigned char c = byte_at(pos_);
    if (c == '*' && byte_at(pos_ + 1) == '/') {
      pos_ += 2;
      if (--level == 0) return true;
    } else if (c == '/' && byte_at(pos_ + 1) == '*') {
      pos_ += 2;
      ++level;
    } else if (c < 0x80) {
      ++pos_;
    } else {
      const std::size_t length = base::utf8::sequence_length(text_, pos_);
      if (length == 0) return fail("invalid UTF-8");
      pos_ += length;
    }
  }
  const auto [line, column] = line_column(start);
  return fail(fmt::format("unterminated block comment (opened at line {}, column {})", line, column));
}

// ---------------------------------------------------------------- punctuation and nesting

int RonReader::peek() {
  // Returns the next byte as 0 to 255, or -1 at the end or after a failure. Skipping white space
  // moves pos_, so callers read pos_ after peek to get a token's offset.
  skip_ws();
  if (failed() || at_end()) return -1;
  return byte_at(pos_);
}

bool RonReader::eat(char c) {
  // The cast makes bytes above 0x7F compare equal to peek's non-negative result.
  if (peek() != static_cast<unsigned char>(c)) return false;
  ++pos_;
  return true;
}

bool RonReader::expect(char c, std::string_view context, std::string_view subject) {
  if (eat(c)) return true;
  if (failed()) return false;
  return fail_expected(context.empty() ? fmt::format("`{}`", c) : fmt::format("`{}` {}", c, context), subject);
}

// Each open must be matched by eat_close or expect_close, which undo the depth count; the error
// offset pos_ - 1 points at the bracket.
bool RonReader::open(char bracket, std::string_view context, std::string_view subject) {
  if (!expect(bracket, context, subject)) return false;
  if (++depth_ > max_depth) return fail_at(pos_ - 1, fmt::format("nesting deeper than {} levels", max_depth));
  return true;
}

bool RonReader::eat_close(char close) {
  if (!eat(close)) return false;
  --depth_;
  return true;
}

// Consumes a comma but leaves the closer for the caller's loop, so a trailing comma as in `[1,]`
// is accepted.
bool RonReader::separator(char close) {
  const int c = peek();
  if (c == ',') {
    ++pos_;
    return true;
  }
  if (c == static_cast<unsigned char>(close)) return true;
  return fail_expected(fmt::format("`,` or `{}`", close));
}

bool RonReader::expect_close(char close, std::string_view context, std::string_view subject) {
  if (!expect(close, context, subject)) return false;
  --depth_;
  return true;
}

// ---------------------------------------------------------------- identifiers

bool RonReader::at_ident_start() { return is_ident_first(peek()); }

// The word must not run on into identifier characters, so `true` does not match `trueish`.
bool RonReader::word_at(std::size_t offset, std::string_view word) const {
  return text_.substr(offset, word.size()) == word && !is_ident_rest(byte_at(offset + word.size()));
}

// Calls peek first so pos_ sits on the token; nothing is consumed.
bool RonReader::at_keyword(std::string_view word) {
  peek();
  return !failed() && word_at(pos_, word);
}

bool RonReader::read_ident(std::string_view& ident, std::string_view what, std::string_view subject) {
  if (!at_ident_start()) return fail_expected(what, subject);
  std::size_t start = pos_;
  // `r#` counts as a raw prefix only when a name character follows it; the returned name leaves
  // out `r#`, so `r#type` yields `type`.
  if (byte_at(pos_) == 'r' && byte_at(pos_ + 1) == '#' && is_raw_ident_rest(byte_at(pos_ + 2))) {
    start = pos_ + 2;  // raw identifier r#name stands for name
    pos_ = start;
    while (is_raw_ident_rest(byte_at(pos_))) ++pos_;
  } else {
    while (is_ident_rest(byte_at(pos_))) ++pos_;
  }
  ident = text_.substr(start, pos_ - start);
  return true;
}

// at is taken after white space, so it points at the name for duplicate or unknown field messages.
bool RonReader::read_field_name(std::string_view& name, std::size_t& at) {
  peek();
  at = pos_;
  return read_ident(name, "a field name or `)`") && expect(':', "after field name", name);
}

bool RonReader::read_type_name(std::string_view expected) {
  peek();
  const std::size_t at = pos_;
  std::string_view name;
  if (!read_ident(name, "`(` or type name", expected)) return false;
  if (name != expected) return fail_at(at, fmt::format("expected `{}`, found type name `{}`", expected, name));
  return true;
}

// at_keyword matched the whole word, so advancing by its length lands just after it.
bool RonReader::read_bool(bool& value) {
  if (at_keyword("true")) {
    pos_ += 4;
    value = true;
    return true;
  }
  if (at_keyword("false")) {
    pos_ += 5;
    value = false;
    return true;
  }
  return fail_expected("`true` or `false`");
}

// ---------------------------------------------------------------- framing

bool RonReader::read_extensions() {
  // Reads any number of `#![enable(...)]` attributes before the value. The list needs at least one
  // name and takes a trailing comma: `enable(implicit_some,)` is read, while `enable(implicit_some
  // unwrap_newtypes)` fails at the second name.
  while (peek() == '#') {
    ++pos_;
    if (!expect('!', "after `#` in an attribute") || !expect('[', "after `#!`")) return false;
    peek();
    const std::size_t at = pos_;
    std::string_view name;
    if (!read_ident(name, "`enable`")) return false;
    if (name != "enable") return fail_at(at, fmt::format("unknown attribute `{}`, expected `enable`", name));
    if (!expect('(', "after `enable`")) return false;
    for (;;) {
      if (!read_extension_name()) return false;
      const bool comma = eat(',');
      if (eat(')')) break;
      if (!comma) return fail_expected("`,` or `)`");
    }
    if (!expect(']', "to close the attribute")) return false;
  }
  // peek returns -1 after a failure inside white space, which ends the loop; failed() then reports
  // it.
  return !failed();
}

// Only sets flags, so naming an extension twice is harmless.
bool RonReader::read_extension_name() {
  peek();
  const std::size_t at = pos_;
  std::string_view name;
  if (!read_ident(name, "an extension name")) return false;
  if (name == "implicit_some") {
    extensions_.implicit_some = true;
  } else if (name == "unwrap_newtypes") {
    extensions_.unwrap_newtypes = true;
  } else if (name == "unwrap_variant_newtypes") {
    extensions_.unwrap_variant_newtypes = true;
  } else if (name == "explicit_struct_names") {
    extensions_.explicit_struct_names = true;
  } else {
    return fail_at(at, fmt::format("unknown extension `{}`", name));
  }
  return true;
}

bool RonReader::finish() {
  // peek gives -1 both at the end and after a failure, and failed() tells which. Trailing white
  // space and comments are accepted.
  if (peek() == -1) return !failed();
  return fail_expected("end of text after the value");
}

}  // namespace vorn::motor
