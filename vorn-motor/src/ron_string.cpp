// String literals: quoted strings with escapes, raw strings, and (for skipping) chars and byte strings.
#include <fmt/format.h>

#include <vorn/base/utf8.hpp>

#include "vorn/motor/ron.hpp"

namespace vorn::motor {

namespace {

int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_surrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

}  // namespace

// offset is just past the `r`. Returns the count of `#` before a `"`, or npos when no quote
// follows: `r##"` gives 2, and `r#x` gives npos.
std::size_t RonReader::raw_string_hashes(std::size_t offset) const {
  std::size_t hashes = 0;
  while (byte_at(offset + hashes) == '#') ++hashes;
  return byte_at(offset + hashes) == '"' ? hashes : std::string_view::npos;
}

// value is cleared first. Quoted text is appended piece by piece, so a failure can leave part of
// the string in it. Byte strings are not accepted here.
bool RonReader::read_string(std::string& value) {
  const int c = peek();
  value.clear();
  if (c == '"') return scan_quoted(&value, false);
  if (c == 'r' && raw_string_hashes(pos_ + 1) != std::string_view::npos) return scan_raw(&value);
  return fail_expected("a string");
}

// A `"`-quoted string; `out` receives the decoded text unless it is null (skipping).
bool RonReader::scan_quoted(std::string* out, bool bytes) {
  const std::size_t start = pos_++;
  for (;;) {
    // Copies runs of plain ASCII at once, ending at a quote, a backslash or a non-ASCII byte;
    // other ASCII, newlines included, is kept as written.
    const std::size_t run = pos_;
    while (pos_ < text_.size()) {
      const unsigned char c = byte_at(pos_);
      if (c == '"' || c == '\\' || c >= 0x80) break;
      ++pos_;
    }
    if (out) out->append(text_.substr(run, pos_ - run));
    if (at_end()) {
      const auto [line, column] = line_column(start);
      return fail(fmt::format("unterminated string (opened at line {}, column {})", line, column));
    }
    const unsigned char c = byte_at(pos_);
    if (c == '"') {
      ++pos_;
      return true;
    }
    // scan_escape moves pos_ past the escape, so the loop resumes with the next run.
    if (c == '\\') {
      if (!scan_escape(out, bytes)) return false;
      continue;
    }
    // Non-ASCII bytes are taken one whole UTF-8 sequence at a time, and invalid ones are refused.
    const std::size_t length = base::utf8::sequence_length(text_, pos_);
    if (length == 0) return fail("invalid UTF-8");
    if (out) out->append(text_.substr(pos_, length));
    pos_ += length;
  }
}

// r"...", r#"..."#: no escapes; ends at a quote followed by as many `#` as opened it.
bool RonReader::scan_raw(std::string* out) {
  // Callers have checked raw_string_hashes, so after the `r` come the hashes and a quote, which
  // are skipped together.
  const std::size_t start = pos_++;
  const std::size_t hashes = raw_string_hashes(pos_);
  pos_ += hashes + 1;
  const std::size_t content = pos_;
  while (pos_ < text_.size()) {
    const unsigned char c = byte_at(pos_);
    if (c == '"') {
      // A quote ends the string only with enough `#` after it: in `r#"a"b"#` the first quote is
      // content, and the text is `a"b`.
      std::size_t closing = 0;
      while (closing < hashes && byte_at(pos_ + 1 + closing) == '#') ++closing;
      if (closing == hashes) {
        if (out) out->assign(text_.substr(content, pos_ - content));
        pos_ += 1 + hashes;
        return true;
      }
      ++pos_;
    } else if (c < 0x80) {
      ++pos_;
    } else {
      const std::size_t length = base::utf8::sequence_length(text_, pos_);
      if (length == 0) return fail("invalid UTF-8");
      pos_ += length;
    }
  }
  const auto [line, column] = line_column(start);
  return fail(fmt::format("unterminated raw string (opened at line {}, column {})", line, column));
}

// The escapes of RON's grammar (\" \\ \b \f \n \r \t \uXXXX with surrogate pairs) and those its
// writers also produce (\' \0 \xHH \u{H...}). Byte strings take any \xHH.
bool RonReader::scan_escape(std::string* out, bool bytes) {
  const std::size_t start = pos_;
  // A backslash as the text's last byte is consumed without error.
  if (start + 1 >= text_.size()) {
    pos_ = text_.size();  // the caller reports the unterminated literal
    return true;
  }
  const unsigned char c = byte_at(pos_ + 1);
  pos_ += 2;
  char decoded = 0;
  switch (c) {
    case '"': decoded = '"'; break;
    case '\\': decoded = '\\'; break;
    case '\'': decoded = '\''; break;
    case 'b': decoded = '\b'; break;
    case 'f': decoded = '\f'; break;
    case 'n': decoded = '\n'; break;
    case 'r': decoded = '\r'; break;
    case 't': decoded = '\t'; break;
    case '0': decoded = '\0'; break;
    case 'x': {
      const int high = hex_value(byte_at(pos_)), low = hex_value(byte_at(pos_ + 1));
      if (high < 0 || low < 0) return fail_at(start, "expected two hex digits after `\\x`");
      // In text strings only ASCII may be written this way: `\x41` is accepted, but `\x80` only in
      // byte strings.
      if (!bytes && high > 7) return fail_at(start, "`\\x` escape above 0x7F in a string");
      pos_ += 2;
      decoded = static_cast<char>(high * 16 + low);
      break;
    }
    case 'u':
      pos_ = start;
      return scan_unicode_escape(out);
    default:
      if (c >= 0x20 && c < 0x7F) return fail_at(start, fmt::format("unknown escape `\\{}`", static_cast<char>(c)));
      return fail_at(start, "unknown escape sequence");
  }
  if (out) out->push_back(decoded);
  return true;
}

// \uXXXX (a high surrogate must be followed by \uXXXX with the low one) or \u{1 to 6 hex digits}.
bool RonReader::scan_unicode_escape(std::string* out) {
  const std::size_t start = pos_;
  pos_ += 2;
  char32_t cp = 0;
  if (byte_at(pos_) == '{') {
    ++pos_;
    std::size_t digits = 0;
    while (hex_value(byte_at(pos_)) >= 0 && digits < 6) {
      cp = cp * 16 + static_cast<char32_t>(hex_value(byte_at(pos_++)));
      ++digits;
    }
    if (digits == 0 || byte_at(pos_) != '}') return fail_at(start, "expected 1 to 6 hex digits and `}` after `\\u{`");
    ++pos_;
    if (cp > 0x10FFFF || is_surrogate(cp)) return fail_at(start, "`\\u{...}` escape is not a Unicode scalar value");
  } else {
    // Advances pos_ over each digit it accepts.
    auto four_hex = [&](char32_t& value) {
      value = 0;
      for (int i = 0; i < 4; ++i) {
        const int digit = hex_value(byte_at(pos_));
        if (digit < 0) return false;
        value = value * 16 + static_cast<char32_t>(digit);
        ++pos_;
      }
      return true;
    };
    if (!four_hex(cp)) return fail_at(start, "expected four hex digits after `\\u`");
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail_at(start, "unpaired low surrogate in `\\u` escape");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      char32_t low = 0;
      if (byte_at(pos_) != '\\' || byte_at(pos_ + 1) != 'u') return fail_at(start, "unpaired high surrogate in `\\u` escape");
      pos_ += 2;
      if (!four_hex(low) || low < 0xDC00 || low > 0xDFFF) return fail_at(start, "unpaired high surrogate in `\\u` escape");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
  }
  // With a null out, the escape is still checked but nothing is stored.
  if (out) base::utf8::append(*out, cp);
  return true;
}

// 'c' or '\escape' (only ever skipped: no record field is a char).
bool RonReader::scan_char() {
  // pos_ starts on the opening quote. Exactly one character or escape must come before the closing
  // quote, so `''` and `'ab'` are refused.
  const std::size_t start = pos_++;
  const unsigned char c = byte_at(pos_);
  if (c == '\\') {
    if (!scan_escape(nullptr, false)) return false;
  } else if (c == '\'' || at_end()) {
    return fail_at(start, "invalid character literal");
  } else if (c < 0x80) {
    ++pos_;
  } else {
    const std::size_t length = base::utf8::sequence_length(text_, pos_);
    if (length == 0) return fail("invalid UTF-8");
    pos_ += length;
  }
  // at_end catches a text that ends right after the character or after a trailing backslash.
  if (byte_at(pos_) != '\'' || at_end()) return fail_at(start, "invalid character literal");
  ++pos_;
  return true;
}

}  // namespace vorn::motor
