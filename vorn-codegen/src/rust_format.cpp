#include "vorn/codegen/rust_format.hpp"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace vorn::codegen::rust {
namespace {

// A non-negative integer in base 10^9, least significant limb first; just enough arithmetic to
// expand a binary float into its exact decimal digits.
class Decimal {
 public:
  explicit Decimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % base));
      value /= base;
    } while (value != 0);
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % base);
      carry = product / base;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % base));
      carry /= base;
    }
  }

  // Multiplies by 2^count or 5^count, a few powers at a time.
  void multiply_pow(std::uint32_t prime, int count) {
    const int step = prime == 2 ? 29 : 13;  // 2^29 and 5^13 stay below 2^31
    while (count > 0) {
      const int n = count < step ? count : step;
      std::uint32_t factor = 1;
      for (int i = 0; i < n; ++i) factor *= prime;
      multiply(factor);
      count -= n;
    }
  }

  [[nodiscard]] std::string digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto it = std::next(limbs_.rbegin()); it != limbs_.rend(); ++it) {
      const std::string part = std::to_string(*it);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t base = 1'000'000'000;
  std::vector<std::uint32_t> limbs_;
};

// A positive decimal number 0.DIGITS × 10^point, DIGITS without leading or trailing zeros.
struct DecimalDigits {
  std::string digits;
  int point = 0;
};

void trim_trailing_zeros(DecimalDigits& number) {
  const auto last = number.digits.find_last_not_of('0');
  number.digits.erase(last + 1);
}

// The exact value of mantissa × 2^exponent (mantissa > 0) in decimal.
DecimalDigits exact_decimal(std::uint64_t mantissa, int exponent) {
  Decimal value(mantissa);
  DecimalDigits result;
  if (exponent >= 0) {
    value.multiply_pow(2, exponent);
    result.digits = value.digits();
    result.point = static_cast<int>(result.digits.size());
  } else {
    // m × 2^-k = m × 5^k / 10^k
    value.multiply_pow(5, -exponent);
    result.digits = value.digits();
    result.point = static_cast<int>(result.digits.size()) + exponent;
  }
  trim_trailing_zeros(result);
  return result;
}

template <typename Float>
struct Traits;
template <>
struct Traits<float> {
  using Bits = std::uint32_t;
  static constexpr int mantissa_bits = 23;
  static constexpr int exponent_bias = 127;
  static constexpr int max_digits = 9;
};
template <>
struct Traits<double> {
  using Bits = std::uint64_t;
  static constexpr int mantissa_bits = 52;
  static constexpr int exponent_bias = 1023;
  static constexpr int max_digits = 17;
};

template <typename Float>
DecimalDigits exact_decimal_of(Float value) {
  using T = Traits<Float>;
  const auto bits = std::bit_cast<typename T::Bits>(value);
  const auto fraction = bits & ((typename T::Bits{1} << T::mantissa_bits) - 1);
  const auto biased = static_cast<int>(bits >> T::mantissa_bits) & (2 * T::exponent_bias + 1);
  if (biased == 0) return exact_decimal(fraction, 1 - T::exponent_bias - T::mantissa_bits);
  return exact_decimal(fraction | (typename T::Bits{1} << T::mantissa_bits),
                       biased - T::exponent_bias - T::mantissa_bits);
}

template <typename Float>
bool reads_back_as(const DecimalDigits& candidate, Float value) {
  const std::string text = "0." + candidate.digits + "e" + std::to_string(candidate.point);
  Float parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  return error == std::errc{} && end == text.data() + text.size() && parsed == value;
}

// The first `count` digits of `number`, truncated (round_up false) or raised by one unit in the
// last place (round_up true).
DecimalDigits truncated(const DecimalDigits& number, std::size_t count, bool round_up) {
  DecimalDigits result{number.digits.substr(0, count), number.point};
  if (round_up) {
    std::size_t i = result.digits.size();
    while (i > 0 && result.digits[i - 1] == '9') result.digits[--i] = '0';
    if (i == 0) {
      result.digits.insert(result.digits.begin(), '1');
      ++result.point;
    } else {
      ++result.digits[i - 1];
    }
  }
  trim_trailing_zeros(result);
  return result;
}

// Whether the digits dropped after `count` are at least half a unit of the last kept place:
// an exact half counts, so ties go to the upper candidate.
bool rest_at_least_half(const DecimalDigits& number, std::size_t count) {
  return count < number.digits.size() && number.digits[count] >= '5';
}

// Shortest digits that read back as `value` (positive, finite); of two such candidates of the
// same length, the nearer one, the upper one on an exact tie.
template <typename Float>
DecimalDigits shortest_digits(Float value) {
  const DecimalDigits exact = exact_decimal_of(value);
  for (std::size_t count = 1; count < exact.digits.size() && count <= Traits<Float>::max_digits; ++count) {
    const DecimalDigits down = truncated(exact, count, false);
    const DecimalDigits up = truncated(exact, count, true);
    const bool down_ok = reads_back_as(down, value);
    const bool up_ok = reads_back_as(up, value);
    if (down_ok && up_ok) return rest_at_least_half(exact, count) ? up : down;
    if (down_ok) return down;
    if (up_ok) return up;
  }
  return exact;
}

// Lays out 0.DIGITS × 10^point in plain positional notation, never with an exponent.
std::string positional(const DecimalDigits& number) {
  const auto length = static_cast<int>(number.digits.size());
  if (number.point <= 0) {
    return "0." + std::string(static_cast<std::size_t>(-number.point), '0') + number.digits;
  }
  if (number.point >= length) {
    return number.digits + std::string(static_cast<std::size_t>(number.point - length), '0');
  }
  const auto split = static_cast<std::size_t>(number.point);
  return number.digits.substr(0, split) + "." + number.digits.substr(split);
}

template <typename Float>
std::string display_of(Float value) {
  if (std::isnan(value)) return "NaN";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  return sign + positional(shortest_digits(std::fabs(value)));
}

}  // namespace

std::string display(float value) { return display_of(value); }
std::string display(double value) { return display_of(value); }

void append_fixed(std::string& out, float value, int decimals) {
  format_fixed_to(std::back_inserter(out), value, decimals);
}

std::string fixed(float value, int decimals) {
  std::string out;
  append_fixed(out, value, decimals);
  return out;
}

std::string f32_expr(float value, int decimals, std::string_view suffix) {
  std::string out;
  format_f32_expr_to(std::back_inserter(out), value, decimals, suffix);
  return out;
}

namespace {

// Direction-changing code points that rustc rejects inside literals and comments.
bool is_bidi_control(std::string_view text, std::size_t i) {
  if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2) return false;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  const auto third = static_cast<unsigned char>(text[i + 2]);
  return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// U+2xxx from its three UTF-8 bytes (E2 xx xx).
unsigned bidi_code_point(std::string_view text, std::size_t i) {
  return 0x2000u | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
         (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
}

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string escape_str(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\\': out += "\\\\"; continue;
      case '"': out += "\\\""; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\0': out += "\\0"; continue;
      default: break;
    }
    if (is_control(c)) {
      fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", c);
    } else if (is_bidi_control(text, i)) {
      fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", bidi_code_point(text, i));
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string one_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (is_control(c)) {
      out += ' ';
    } else if (is_bidi_control(text, i)) {
      fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", bidi_code_point(text, i));
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace vorn::codegen::rust
