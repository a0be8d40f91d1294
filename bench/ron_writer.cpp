/*
 * Writes a SavedScene as RON by walking its C++ type at compile time: value picks a form for each
 * static type and recurses, while RonSchema supplies field names with member pointers, enum
 * variant names and variant alternative names. All output goes into one string, which take hands
 * back once at the end. The pretty layout puts each record field and list item on its own line,
 * indented four spaces per level, with a trailing comma. The compact layout separates them with a
 * comma and space on one line. Fixed-size arrays are written as one-line tuples in both layouts.
 */
#include "ron_writer.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "vorn/motor/scene_schema.hpp"

namespace vorn::bench {

namespace {

using motor::RonSchema;

// Traits that recognise the standard containers value treats specially; every other type falls
// through to the enum or record branches.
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

class Writer {
 public:
  explicit Writer(RonLayout layout) : pretty_(layout == RonLayout::pretty) {}
  // Moves the text out, so it is called once, after the last value.
  std::string take() { return std::move(out_); }

  template <class T>
  void value(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
      number(v);
    } else if constexpr (std::is_same_v<T, bool>) {
      out_ += v ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
      out_ += std::to_string(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      string(v);
    } else if constexpr (is_optional<T>::value) {
      if (!v) {
        out_ += "None";
        return;
      }
      out_ += "Some(";
      value(*v);
      out_ += ')';
    } else if constexpr (is_vector<T>::value) {
      sequence('[', ']', v);
    } else if constexpr (is_array<T>::value) {
      out_ += '(';
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out_ += ", ";
        value(v[i]);
      }
      out_ += ')';
    } else if constexpr (is_variant<T>::value) {
      std::visit([&](const auto& alternative) { variant_alternative(alternative); }, v);
    } else if constexpr (motor::ron::UnitEnum<T>) {
      // Indexes the names by the enumerator's underlying value, so the enumerators must run 0, 1,
      // 2 and so on in the schema's order.
      out_ += RonSchema<T>::variants[static_cast<std::size_t>(v)];
    } else {
      fields(v);
    }
  }

 private:
  void newline() {
    if (!pretty_) return;
    out_ += '\n';
    out_.append(indent_ * 4, ' ');
  }

  void number(float v) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    out_ += text;
    // to_chars gives the shortest text that reads back, so 1.0f comes out as 1 and gets .0 added
    // to stay a float literal; text with an e, such as 1e+20, or inf and nan, contains one of the
    // searched letters and is left as it is.
    if (text.find_first_of(".en") == std::string_view::npos) out_ += ".0";
  }

  void string(const std::string& s) {
    out_ += '"';
    for (char c : s) {
      if (c == '"' || c == '\\') out_ += '\\';
      out_ += c;
    }
    out_ += '"';
  }

  template <class Container>
  void sequence(char open, char close, const Container& items) {
    out_ += open;
    if (items.empty()) {
      out_ += close;
      return;
    }
    ++indent_;
    for (const auto& item : items) {
      newline();
      value(item);
      // Compact writes a comma and space after every item and then cuts the last two characters;
      // pretty keeps the trailing comma and closes on a new line at the outer indent.
      out_ += pretty_ ? "," : ", ";
    }
    --indent_;
    if (!pretty_) out_.resize(out_.size() - 2);
    newline();
    out_ += close;
  }

  template <class T>
  void fields(const T& record) {
    out_ += '(';
    ++indent_;
    std::apply(
        [&](const auto&... field) {
          ((newline(), out_ += field.name, out_ += ": ", value(record.*(field.member)), out_ += pretty_ ? "," : ", "),
           ...);
        },
        RonSchema<T>::fields);
    --indent_;
    if (!pretty_) out_.resize(out_.size() - 2);
    newline();
    out_ += ')';
  }

  template <class A>
  void variant_alternative(const A& alternative) {
    out_ += RonSchema<A>::name;
    // A record alternative gets its fields, a newtype its single value in parentheses, and any
    // other alternative only its name.
    if constexpr (motor::ron::Record<A>) {
      fields(alternative);
    } else if constexpr (motor::ron::Newtype<A>) {
      out_ += '(';
      value(alternative.*(RonSchema<A>::value));
      out_ += ')';
    }
  }

  std::string out_;
  bool pretty_;
  std::size_t indent_ = 0;
};

}  // namespace

std::string scene_to_ron(const motor::SavedScene& scene, RonLayout layout) {
  Writer writer(layout);
  writer.value(scene);
  return writer.take() + "\n";
}

}  // namespace vorn::bench
