// Compact JSON text written member by member, so the caller decides the member order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn::motor::json {

// Appends `text` as a JSON string literal. Control characters, '"' and '\' are escaped; bytes
// that are not valid UTF-8 (possible in file names) are replaced by U+FFFD, one per maximal
// invalid sequence, so the result is always valid JSON.
void append_quoted(std::string& out, std::string_view text);
std::string quoted(std::string_view text);

// Where a number's shortest round-trip digits are written as a plain decimal: while the
// decimal point falls after more than `min_point` and at most `max_point` digits ("1.0",
// "0.25"); "1e300" and "1.5e-7" style otherwise.
struct DecimalLayout {
  int max_point = 16;
  int min_point = -5;
};
// The number as JSON text in that layout; "null" for NaN and infinities.
void append_shortest(std::string& out, double value, DecimalLayout layout);
void append_shortest(std::string& out, float value, DecimalLayout layout);

class Writer {
 public:
  void reserve(std::size_t size) { out_.reserve(size); }

  Writer& begin_object();
  Writer& end_object();
  Writer& begin_array();
  Writer& end_array();
  Writer& key(std::string_view name);

  Writer& string(std::string_view text);
  Writer& boolean(bool value);
  Writer& number(std::uint64_t value);
  Writer& number(std::int64_t value);
  Writer& null();
  // A string holding the padded standard base64 of `bytes`.
  Writer& base64(std::span<const std::uint8_t> bytes);

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void separate();

  std::string out_;
  bool need_comma_ = false;
};

}  // namespace vorn::motor::json
