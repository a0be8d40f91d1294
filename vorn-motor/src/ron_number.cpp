// Number literals: RON's integer and float grammar, range checks per field type.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "vorn/motor/ron.hpp"

namespace vorn::motor {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Gives 99 for a non-hex byte, so one `< base` test rejects it in any base up to 16; 'b' and 'B'
// both give 11, which bases 2 and 10 reject.
int digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

bool is_ident_rest(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9');
}

// A suffix must match one entry exactly, so `i7` or `u8x` is refused.
constexpr std::array<std::string_view, 12> integer_suffixes = {"i8",  "i16", "i32", "i64", "i128", "u8",
                                                               "u16", "u32", "u64", "u128", "f32", "f64"};

// A literal quoted in a message, shortened when someone wrote a thousand digits.
std::string quote_literal(std::string_view literal) {
  if (literal.size() <= 40) return fmt::format("`{}`", literal);
  return fmt::format("`{}...`", literal.substr(0, 40));
}

// from_chars with the digits of a decimal literal, `_` removed.
template <class F>
std::from_chars_result parse_decimal(std::string_view digits, F& value) {
  // from_chars knows no separators, so `1_000.5` is copied as `1000.5`; digits arrive without sign
  // or suffix.
  std::string buffer;
  buffer.reserve(digits.size());
  for (char c : digits) {
    if (c != '_') buffer.push_back(c);
  }
  return std::from_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general);
}

// Decimal order of magnitude of a literal (position of its first significant digit relative to the
// decimal point, plus its exponent), for literals even a double cannot hold. Positive: huge.
long long decimal_order(std::string_view digits) {
  // Counts integer-part digits from the first non-zero one, and subtracts one per zero between the
  // point and the first significant digit: `123.4` gives 3 and `0.001` gives -2, so a result above
  // zero means the value is at least 1.
  long long order = 0;
  bool seen_point = false, seen_significant = false;
  std::size_t i = 0;
  for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
    const char c = digits[i];
    if (c == '.') {
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      if (c != '0') seen_significant = true;
      if (!seen_point && seen_significant) ++order;
      if (seen_point && !seen_significant) --order;
    }
  }
  long long exponent = 0;
  bool negative = false;
  // `++i` steps over the `e`; without an `e` the loop does not run. Digits beyond an exponent of
  // 10^9 are dropped, which keeps the sum far from overflow.
  for (++i; i < digits.size(); ++i) {
    if (digits[i] == '-') negative = true;
    if (is_digit(digits[i]) && exponent < 1'000'000'000) exponent = exponent * 10 + (digits[i] - '0');
  }
  // `1e40` gives 1 + 40 = 41; `1e-400` gives 1 - 400 = -399.
  return order + (negative ? -exponent : exponent);
}

}  // namespace

// Needs a first digit valid in the base, then takes digits and `_`; it records no error itself. In
// `0b102` it stops at `2`, which scan_number then reports.
bool RonReader::scan_digits(int base) {
  if (digit_value(byte_at(pos_)) >= base) return false;  // at least one digit, and no leading `_`
  while (pos_ < text_.size() && (digit_value(byte_at(pos_)) < base || byte_at(pos_) == '_')) ++pos_;
  return true;
}

// At least one real digit is needed, so `1e_` fails while `1e1_0` is read.
bool RonReader::scan_exponent() {
  ++pos_;  // e or E
  if (byte_at(pos_) == '+' || byte_at(pos_) == '-') ++pos_;
  bool digit = false;
  while (is_digit(byte_at(pos_)) || byte_at(pos_) == '_') digit |= is_digit(byte_at(pos_++));
  return digit || fail("expected digits in the exponent of a number");
}

// The whole identifier run is the suffix, so `1u8x` is refused as `u8x` rather than read as `u8`.
bool RonReader::scan_suffix(RonNumber& number) {
  const unsigned char c = byte_at(pos_);
  if (c != 'i' && c != 'u' && c != 'f') return true;
  std::size_t end = pos_;
  while (is_ident_rest(byte_at(end))) ++end;
  const std::string_view suffix = text_.substr(pos_, end - pos_);
  const bool known = std::find(integer_suffixes.begin(), integer_suffixes.end(), suffix) != integer_suffixes.end();
  const bool float_suffix = c == 'f';
  // `f` suffixes need base 10 (`0b1f32` fails) and integer suffixes need a non-float (`1.5u8` and
  // `1e3i32` fail); in hex, `1f32` is taken entirely as digits.
  if (!known || (float_suffix && number.base != 10) || (!float_suffix && number.is_float)) {
    return fail(fmt::format("invalid suffix `{}` on a number", suffix));
  }
  number.suffix = suffix;
  number.is_float |= float_suffix;
  pos_ = end;
  return true;
}

// Fills number from the next token after white space. digits excludes the sign, the `0x`-style
// prefix and the suffix, while start..end spans all of them for error messages.
bool RonReader::scan_number(RonNumber& number, std::string_view what, std::string_view subject) {
  number = RonNumber{};
  const int first = peek();
  if (first == -1) return fail_expected(what, subject);
  number.start = pos_;
  if (first == '+' || first == '-') {
    number.negative = first == '-';
    ++pos_;
  }
  // Only whole words count, so `info` is not `inf`; `inf` and `NaN` may take a sign but no suffix.
  if (word_at(pos_, "inf") || word_at(pos_, "NaN")) {
    number.is_float = true;
    number.is_inf = byte_at(pos_) == 'i';
    number.is_nan = !number.is_inf;
    number.digits = text_.substr(pos_, 3);
    pos_ += 3;
    number.end = pos_;
    return true;
  }
  const std::size_t digits_start = pos_;
  const unsigned char c = byte_at(pos_), prefix = byte_at(pos_ + 1);
  if (c == '0' && (prefix == 'x' || prefix == 'o' || prefix == 'b')) {
    number.base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : 2;
    pos_ += 2;
    if (!scan_digits(number.base)) {
      return fail(fmt::format("expected a base-{} digit after `0{}`", number.base, static_cast<char>(prefix)));
    }
    number.digits = text_.substr(digits_start + 2, pos_ - digits_start - 2);
  } else {
    const bool leading_point = c == '.';
    if (leading_point) ++pos_;
    if (!scan_digits(10)) {
      // Rewinding makes the message name the value's first character, e.g. `-` for `-x`.
      pos_ = number.start;
      return fail_expected(what, subject);
    }
    // `1.` and `1.e5` are floats with no fraction digits; after a leading point, no second point
    // is taken.
    if (!leading_point && byte_at(pos_) == '.') {
      ++pos_;
      if (is_digit(byte_at(pos_))) scan_digits(10);
      number.is_float = true;
    }
    number.is_float |= leading_point;
    if (byte_at(pos_) == 'e' || byte_at(pos_) == 'E') {
      if (!scan_exponent()) return false;
      number.is_float = true;
    }
    number.digits = text_.substr(digits_start, pos_ - digits_start);
  }
  if (!scan_suffix(number)) return false;
  const unsigned char after = byte_at(pos_);
  // A digit here is one the base rejected: `0o19` reports `9` as not valid in base 8.
  if (is_ident_rest(after)) {
    if (is_digit(after)) {
      return fail(fmt::format("digit `{}` is not valid in a base-{} number", static_cast<char>(after), number.base));
    }
    return fail(fmt::format("unexpected `{}` after a number", static_cast<char>(after)));
  }
  number.end = pos_;
  return true;
}

// ---------------------------------------------------------------- integers

bool RonReader::fail_out_of_range(const RonNumber& number, std::string_view type) {
  return fail_at(number.start, fmt::format("integer {} is out of range for {}",
                                           quote_literal(text_.substr(number.start, number.end - number.start)), type));
}

// Returns the unsigned magnitude and leaves the sign to callers; it refuses `1e3`, `1f32`, `inf`,
// and any suffix naming another type, such as `5u8` for u32.
bool RonReader::read_integer(std::string_view type, RonNumber& number, std::uint64_t& magnitude) {
  if (!scan_number(number, "an integer of type", type)) return false;
  if (number.is_float) return fail_at(number.start, fmt::format("expected an integer ({}), found a floating-point number", type));
  if (!number.suffix.empty() && number.suffix != type) {
    return fail_at(number.start, fmt::format("a `{}` literal cannot be read as {}", number.suffix, type));
  }
  magnitude = 0;
  const auto base = static_cast<std::uint64_t>(number.base);
  for (char c : number.digits) {
    if (c == '_') continue;
    // The builtins return true on wraparound, so 18446744073709551616 fails on its last add.
    if (__builtin_mul_overflow(magnitude, base, &magnitude) ||
        __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(digit_value(c)), &magnitude)) {
      return fail_out_of_range(number, type);
    }
  }
  return true;
}

bool RonReader::read_u64(std::uint64_t& value) {
  RonNumber number;
  std::uint64_t magnitude = 0;
  if (!read_integer("u64", number, magnitude)) return false;
  // Only zero may carry a minus: `-0` reads as 0, while `-1` is out of range.
  if (number.negative && magnitude != 0) return fail_out_of_range(number, "u64");
  value = magnitude;
  return true;
}

bool RonReader::read_u32(std::uint32_t& value) {
  RonNumber number;
  std::uint64_t magnitude = 0;
  if (!read_integer("u32", number, magnitude)) return false;
  if ((number.negative && magnitude != 0) || magnitude > std::numeric_limits<std::uint32_t>::max()) {
    return fail_out_of_range(number, "u32");
  }
  value = static_cast<std::uint32_t>(magnitude);
  return true;
}

bool RonReader::read_i32(std::int32_t& value) {
  RonNumber number;
  std::uint64_t magnitude = 0;
  if (!read_integer("i32", number, magnitude)) return false;
  // The magnitude may reach 2147483648 only with a minus sign; negating in 64 bits keeps
  // -2147483648 from overflowing.
  const std::uint64_t limit = number.negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude > limit) return fail_out_of_range(number, "i32");
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
  value = static_cast<std::int32_t>(number.negative ? -signed_magnitude : signed_magnitude);
  return true;
}

// ---------------------------------------------------------------- floats

bool RonReader::to_f32(const RonNumber& number, float& value) {
  // copysign keeps the sign of `-NaN`.
  if (number.is_nan) {
    value = std::copysign(std::numeric_limits<float>::quiet_NaN(), number.negative ? -1.0f : 1.0f);
    return true;
  }
  if (number.is_inf) {
    value = number.negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  float magnitude = 0;
  auto result = parse_decimal(number.digits, magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a float: tell the two apart. A finite literal that rounds to
    // infinity is refused; one that rounds to zero becomes zero.
    double wide = 0;
    const auto wide_result = parse_decimal(number.digits, wide);
    // from_chars flags both overflow and underflow, so a double parse, or decimal_order when even
    // that fails, tells them apart: `1e39` is huge, while `1e-50` and `1e-400` are not and become
    // 0.
    const bool huge = wide_result.ec == std::errc{} ? std::fabs(wide) > 1.0 : decimal_order(number.digits) > 0;
    constexpr double float_overflow = 0x1.ffffffp127;  // halfway between FLT_MAX and 2^128
    // `>=` also refuses the exact halfway value: that tie rounds to even, and FLT_MAX's last
    // mantissa bit is odd, so it would become infinity.
    if (huge && (wide_result.ec != std::errc{} || wide >= float_overflow)) {
      return fail_at(number.start, fmt::format("number {} is out of range for f32",
                                               quote_literal(text_.substr(number.start, number.end - number.start))));
    }
    // A huge literal below the halfway point rounds to FLT_MAX under round-to-nearest.
    magnitude = huge ? std::numeric_limits<float>::max() : 0.0f;
  } else if (result.ec != std::errc{}) {
    return fail_at(number.start, "invalid number");
  }
  value = number.negative ? -magnitude : magnitude;
  return true;
}

// Accepts `3`, `1e3`, `inf` and `NaN`; refuses non-decimal bases and any suffix other than `f32`.
bool RonReader::read_f32(float& value) {
  RonNumber number;
  if (!scan_number(number, "a number of type", "f32")) return false;
  if (number.base != 10) {
    return fail_at(number.start, fmt::format("expected a decimal number (f32), found a base-{} integer", number.base));
  }
  if (!number.suffix.empty() && number.suffix != "f32") {
    return fail_at(number.start, fmt::format("a `{}` literal cannot be read as f32", number.suffix));
  }
  return to_f32(number, value);
}

}  // namespace vorn::motor
