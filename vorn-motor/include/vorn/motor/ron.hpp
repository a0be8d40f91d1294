// A RON text reader: a cursor over the text with one reading function per token kind. It reads in one
// pass without backtracking; typed records are read on top of it (ron_record_reader.hpp).
//
// Beyond RON's grammar, these choices hold:
// - line comments must end with a newline, as the grammar says, even at the end of the text;
// - `Some(x,)` is refused (no trailing comma inside Some), while `Variant(x,)` and tuples take one;
// - escapes: the grammar's \" \\ \b \f \n \r \t \uXXXX (UTF-16 pairs joined) plus \' \0 \xHH (ASCII)
//   and \u{...}, which RON writers emit; a string may hold raw control characters and newlines;
// - a finite float literal that would round to infinity is out of range; one that underflows becomes 0;
// - an integer suffix (`5u32`) must name the field's own type; f32 fields take decimal literals only;
// - extensions: implicit_some, explicit_struct_names, unwrap_variant_newtypes (a variant's one tuple
//   without its own parentheses) and unwrap_newtypes (accepted; no record here is a newtype);
// - columns count characters (code points), lines are separated by \n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::motor {

struct RonError {
  std::size_t line = 0;    // 1-based
  std::size_t column = 0;  // 1-based, in characters
  std::string message;
  bool operator==(const RonError&) const = default;
};

// The extensions a file may enable with `#![enable(...)]` before its value.
struct RonExtensions {
  bool implicit_some = false;
  bool unwrap_newtypes = false;
  bool unwrap_variant_newtypes = false;
  bool explicit_struct_names = false;
};

// Pieces of a number literal, as scanned; the typed readers convert them.
struct RonNumber {
  std::size_t start = 0;     // offset of the first character (the sign, if any)
  std::size_t end = 0;       // offset just past the literal
  bool negative = false;
  int base = 10;             // 2, 8, 10 or 16
  bool is_float = false;     // has a fraction or an exponent, or is inf/NaN
  bool is_inf = false;
  bool is_nan = false;
  std::string_view digits;   // digits with `_`, fraction and exponent; no sign, prefix or suffix
  std::string_view suffix;   // "u32", "f32", ... or empty
};

// Reading functions return false on failure. The first failure is kept (later ones are consequences)
// and the cursor then stays put, so callers simply return false up the chain.
class RonReader {
 public:
  static constexpr unsigned max_depth = 128;

  explicit RonReader(std::string_view text) : text_(text) {}

  // --- state and errors
  [[nodiscard]] bool failed() const { return error_offset_.has_value(); }
  [[nodiscard]] RonError error() const;
  bool fail(std::string message) { return fail_at(pos_, std::move(message)); }
  bool fail_at(std::size_t offset, std::string message);
  // "expected X, found Y", or an invalid-UTF-8 error when that is what stands at the cursor.
  // `subject`, when given, is appended in backquotes: messages are only built on failure.
  bool fail_expected(std::string_view what, std::string_view subject = {});
  [[nodiscard]] std::size_t offset() const { return pos_; }
  [[nodiscard]] const RonExtensions& extensions() const { return extensions_; }
  [[nodiscard]] std::pair<std::size_t, std::size_t> line_column(std::size_t offset) const;

  // --- layout: white space, comments, punctuation, nesting
  void skip_ws();
  // Next significant byte (white space and comments skipped), or -1 at the end of the text.
  int peek();
  bool eat(char c);
  bool expect(char c, std::string_view context, std::string_view subject = {});
  // Consumes an opening bracket and counts one nesting level.
  bool open(char bracket, std::string_view context, std::string_view subject = {});
  // Sequences read as `while (!eat_close(c)) { element; if (!separator(c)) fail; }`, which takes a
  // trailing comma. eat_close consumes the closing bracket if it is next and releases its level;
  // separator consumes the `,` after an element, or leaves the closing bracket for eat_close.
  bool eat_close(char close);
  bool separator(char close);
  // Consumes a closing bracket that must be next (no trailing comma allowed before it).
  bool expect_close(char close, std::string_view context, std::string_view subject = {});

  // --- identifiers
  [[nodiscard]] bool at_ident_start();
  // True when the next token is exactly this identifier (not a longer one).
  bool at_keyword(std::string_view word);
  bool read_ident(std::string_view& ident, std::string_view what, std::string_view subject = {});
  // A field name and its colon; `at` is where the name starts.
  bool read_field_name(std::string_view& name, std::size_t& at);
  // An optional type name before a record's parenthesis: must be `expected` when present.
  bool read_type_name(std::string_view expected);

  // --- whole-file framing
  bool read_extensions();
  bool finish();

  // --- scalars
  bool scan_number(RonNumber& number, std::string_view what = "a number", std::string_view subject = {});
  bool read_f32(float& value);
  bool read_u32(std::uint32_t& value);
  bool read_u64(std::uint64_t& value);
  bool read_i32(std::int32_t& value);
  bool read_bool(bool& value);
  bool read_string(std::string& value);

  // --- anything, read and thrown away (unknown fields)
  bool skip_value();

 private:
  [[nodiscard]] bool at_end() const { return pos_ >= text_.size(); }
  [[nodiscard]] unsigned char byte_at(std::size_t offset) const {
    return offset < text_.size() ? static_cast<unsigned char>(text_[offset]) : 0;
  }
  bool skip_line_comment();
  bool skip_block_comment();
  bool skip_unicode_space();
  bool read_extension_name();
  bool read_integer(std::string_view type, RonNumber& number, std::uint64_t& magnitude);
  bool fail_out_of_range(const RonNumber& number, std::string_view type);
  bool scan_digits(int base);
  bool scan_exponent();
  bool scan_suffix(RonNumber& number);
  bool to_f32(const RonNumber& number, float& value);
  [[nodiscard]] bool word_at(std::size_t offset, std::string_view word) const;
  [[nodiscard]] std::size_t raw_string_hashes(std::size_t offset) const;
  bool scan_quoted(std::string* out, bool bytes);
  bool scan_raw(std::string* out);
  bool scan_escape(std::string* out, bool bytes);
  bool scan_unicode_escape(std::string* out);
  bool scan_char();
  [[nodiscard]] bool at_string_prefix() const;
  bool skip_after_ident();
  bool skip_parenthesised();
  bool skip_list();
  bool skip_map();

  std::string_view text_;
  std::size_t pos_ = 0;
  unsigned depth_ = 0;
  RonExtensions extensions_;
  std::optional<std::size_t> error_offset_;
  std::string error_message_;
};

}  // namespace vorn::motor
