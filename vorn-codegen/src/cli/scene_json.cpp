// Scene -> JSON, driven by the same record descriptions as the RON reader, so the two cannot drift.
#include "cli/scene_json.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "vorn/motor/scene_schema.hpp"

namespace vorn::codegen::cli {

namespace {

using motor::RonSchema;

// Trait pairs that let append_value tell std::optional, std::vector, std::array and std::variant
// apart at compile time: each primary template is false and each partial specialisation is true.
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};
template <class T>
struct is_array : std::false_type {};
template <class T, std::size_t N>
struct is_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_variant : std::false_type {};
template <class... T>
struct is_variant<std::variant<T...>> : std::true_type {};

// Declared ahead because append_fields and append_alternative call it before its definition, and
// it calls them back for nested records and variants.
template <class T>
void append_value(std::string& out, const T& value);

template <class Integer>
void append_integer(std::string& out, Integer value) {
  // 24 characters hold any 64-bit integer in decimal, sign included, so to_chars does not run out
  // of room.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // result.ptr marks the end of the written digits; the buffer needs no terminator because only
  // that range is appended.
  out.append(buffer.data(), result.ptr);
}

template <motor::ron::Record T>
void append_fields(std::string& out, const T& record) {
  out.push_back('{');
  bool first = true;
  // The comma fold runs left to right, so fields come out in schema order; `first` puts a comma
  // before every field but the first, e.g. fields x=1, y=2 give {"x":1,"y":2}.
  std::apply(
      [&](const auto&... field) {
        ((out.append(first ? "" : ","), first = false, append_json_string(out, field.name), out.push_back(':'),
          append_value(out, record.*(field.member))),
         ...);
      },
      RonSchema<T>::fields);
  out.push_back('}');
}

// Unit variants as their name; others as {"Variant": value} or {"Variant": {fields}}.
template <class Alternative>
void append_alternative(std::string& out, const Alternative& alternative) {
  // The JSON key or string for a variant alternative is its schema name, not its C++ type name.
  constexpr std::string_view name = RonSchema<Alternative>::name;
  if constexpr (motor::ron::Record<Alternative>) {
    out.push_back('{');
    append_json_string(out, name);
    out.push_back(':');
    append_fields(out, alternative);
    out.push_back('}');
  } else if constexpr (motor::ron::Newtype<Alternative>) {
    out.push_back('{');
    append_json_string(out, name);
    out.push_back(':');
    append_value(out, alternative.*(RonSchema<Alternative>::value));
    out.push_back('}');
  } else {
    append_json_string(out, name);
  }
}

template <class T>
void append_value(std::string& out, const T& value) {
  // float and bool are tested before is_integral because bool is integral and would otherwise
  // print as 0 or 1.
  if constexpr (std::is_same_v<T, float>) {
    append_json_float(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.append(value ? "true" : "false");
  } else if constexpr (std::is_integral_v<T>) {
    append_integer(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    append_json_string(out, value);
  } else if constexpr (is_optional<T>::value) {
    // An empty optional becomes null; a set one is written as its contained value, with no
    // wrapper.
    if (value) {
      append_value(out, *value);
    } else {
      out.append("null");
    }
  } else if constexpr (is_vector<T>::value || is_array<T>::value) {
    out.push_back('[');
    // The comma goes before every element except index 0, so an empty container gives [].
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out.push_back(',');
      append_value(out, value[i]);
    }
    out.push_back(']');
  } else if constexpr (is_variant<T>::value) {
    std::visit([&](const auto& alternative) { append_alternative(out, alternative); }, value);
  } else if constexpr (motor::ron::UnitEnum<T>) {
    // The enum's numeric value indexes the schema's variants table, and the matching name is
    // written as a string.
    append_json_string(out, RonSchema<T>::variants[static_cast<std::size_t>(value)]);
  } else {
    // Any type that matches none of the earlier branches is written as a record, through its
    // schema fields.
    append_fields(out, value);
  }
}

}  // namespace

void append_json_float(std::string& out, float value) {
  if (std::isnan(value)) {
    out.append("\"NaN\"");
  } else if (std::isinf(value)) {
    out.append(value > 0 ? "\"inf\"" : "\"-inf\"");
  } else {
    // 32 characters hold the shortest form of any float, exponent and sign included.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
  }
}

void append_json_string(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : text) {
    // The unsigned copy keeps UTF-8 bytes of 0x80 and above from comparing as negative in the <
    // 0x20 test.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (byte < 0x20) {
          out.append("\\u00");
          out.push_back(hex[byte >> 4]);
          out.push_back(hex[byte & 0xF]);
        } else {
          out.push_back(c);  // UTF-8 passes through: the reader has validated it
        }
    }
  }
  out.push_back('"');
}

// The scene goes through append_value like any other value; the result is a single JSON text with
// no trailing newline.
std::string scene_to_json(const motor::SavedScene& scene) {
  std::string out;
  append_value(out, scene);
  return out;
}

}  // namespace vorn::codegen::cli
