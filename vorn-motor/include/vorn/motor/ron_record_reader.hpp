// Reading typed values from a RonReader, driven by RonSchema descriptions: records with defaults,
// required and unknown fields, optionals, lists, fixed-size tuples, unit enums and variants.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "vorn/motor/ron.hpp"
#include "vorn/motor/ron_schema.hpp"

namespace vorn::motor::ron {

// Declared before its definition because the record, container and variant readers below call
// read_value for their members and elements, and the dispatch that defines it comes last.
template <class T>
bool read_value(RonReader& reader, T& value);

// Reads a whole text holding one T, after optional extension attributes.
template <class T>
std::expected<T, RonError> parse(std::string_view text) {
  RonReader reader(text);
  // Value-initialised first, so any field the text leaves out keeps the default from T's own
  // member initialisers.
  T value{};
  // The && chain stops at the first step that returns false. The value is returned only when all
  // three steps succeed; otherwise reader.error() is returned and the partly filled value is
  // dropped.
  if (reader.read_extensions() && read_value(reader, value) && reader.finish()) return value;
  return std::unexpected(reader.error());
}

// ---------------------------------------------------------------- non-template helpers

inline constexpr std::size_t no_field = static_cast<std::size_t>(-1);

// Index of `name` in `names`, trying `hint` first (files usually keep the declared order).
std::size_t find_field(std::span<const std::string_view> names, std::string_view name, std::size_t hint);
// read_fields returns this call's bool directly as its own result.
bool fail_duplicate_field(RonReader& reader, std::size_t at, std::string_view field);
bool fail_missing_field(RonReader& reader, std::size_t at, std::string_view field, std::string_view record);
// Unit enums and variants both use this; `known` is the list of names that type accepts.
bool fail_unknown_variant(RonReader& reader, std::size_t at, std::string_view variant, std::string_view type,
                          std::span<const std::string_view> known);
// Fills `name` with the variant's identifier and `at` with its offset, which the unknown-variant
// error then uses.
bool read_variant_name(RonReader& reader, std::string_view type, std::string_view& name, std::size_t& at);

// ---------------------------------------------------------------- type traits

namespace detail {

// Each pair is a false primary template plus a partial specialisation for one standard container.
// read_value tests their ::value in its if constexpr chain.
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

}  // namespace detail

// ---------------------------------------------------------------- records

template <Record T>
struct FieldTable {
  using Reader = bool (*)(RonReader&, T&);
  static constexpr std::size_t size = field_count<T>;
  static_assert(size <= 64, "a record's fields are tracked in a 64-bit set");

  // There is one instantiation per field index. It applies the schema's member pointer to the
  // record and reads that member as its own type.
  template <std::size_t I>
  static bool read_field(RonReader& reader, T& record) {
    return read_value(reader, record.*(std::get<I>(RonSchema<T>::fields).member));
  }

  // Keeps schema order, so names[i] and readers[i] describe the same field.
  template <std::size_t... I>
  static constexpr auto make_names(std::index_sequence<I...>) {
    return std::array<std::string_view, size>{std::get<I>(RonSchema<T>::fields).name...};
  }
  // Every read_field<I> has one signature, so they fit one array of plain function pointers,
  // picked at run time by the index find_field returns.
  template <std::size_t... I>
  static constexpr auto make_readers(std::index_sequence<I...>) {
    return std::array<Reader, size>{&read_field<I>...};
  }
  // Folds one bit per required field. Three fields, all required, give 0b111 = 7; six fields with
  // the first five required give 0b11111 = 31.
  template <std::size_t... I>
  static constexpr std::uint64_t make_required(std::index_sequence<I...>) {
    return ((std::get<I>(RonSchema<T>::fields).required ? std::uint64_t{1} << I : 0) | ... | 0);
  }

  static constexpr auto names = make_names(std::make_index_sequence<size>{});
  static constexpr auto readers = make_readers(std::make_index_sequence<size>{});
  static constexpr std::uint64_t required = make_required(std::make_index_sequence<size>{});
};

// `(name: value, ...)`: each known field at most once, unknown ones skipped, required ones present.
template <Record T>
bool read_fields(RonReader& reader, T& record) {
  using Table = FieldTable<T>;
  if (!reader.open('(', "to start the fields of", RonSchema<T>::name)) return false;
  // One bit per known field already read. It is checked for duplicates in the loop and against
  // Table::required after it.
  std::uint64_t seen = 0;
  // Starts at 0, then moves one past the last matched field, so text written in declaration order
  // is found at the hinted index first.
  std::size_t hint = 0;
  while (!reader.eat_close(')')) {
    std::string_view name;
    std::size_t at = 0;
    if (!reader.read_field_name(name, at)) return false;
    const std::size_t index = find_field(Table::names, name, hint);
    if (index == no_field) {
      // Unknown fields are skipped without being recorded, so a repeated unknown name is never
      // reported as a duplicate.
      if (!reader.skip_value()) return false;
    } else {
      const std::uint64_t bit = std::uint64_t{1} << index;
      // The error points at `at`, the offset of the repeated name.
      if (seen & bit) return fail_duplicate_field(reader, at, name);
      seen |= bit;
      hint = index + 1;
      if (!Table::readers[index](reader, record)) return false;
    }
    // Runs after both skipped and read fields, so both are separated the same way.
    if (!reader.separator(')')) return false;
  }
  // Holds the required bits that were never seen; countr_zero reports the lowest one first. With
  // required 0b111 and seen 0b101, missing is 0b010, which is bit 1, the second name.
  if (const std::uint64_t missing = Table::required & ~seen) {
    return fail_missing_field(reader, reader.offset() - 1, Table::names[std::countr_zero(missing)],
                              RonSchema<T>::name);
  }
  return true;
}

// A record: optional type name, then its fields.
template <Record T>
bool read_record(RonReader& reader, T& record) {
  // A leading identifier must be this record's own type name. Without one, the fields may start at
  // once unless explicit_struct_names is on.
  if (reader.at_ident_start()) {
    if (!reader.read_type_name(RonSchema<T>::name)) return false;
  } else if (reader.extensions().explicit_struct_names) {
    return reader.fail_expected("type name", RonSchema<T>::name);
  }
  return read_fields(reader, record);
}

// ---------------------------------------------------------------- containers

// `None`, `Some(value)`, or with implicit_some enabled a bare value.
template <class T>
bool read_optional(RonReader& reader, std::optional<T>& value) {
  // at_keyword only tests; the read_ident after it consumes the keyword, whose text is not needed.
  if (reader.at_keyword("None")) {
    std::string_view ignored;
    reader.read_ident(ignored, "");
    // Cleared so that a value held before does not survive a `None` in the text.
    value.reset();
    return true;
  }
  if (reader.at_keyword("Some")) {
    std::string_view ignored;
    reader.read_ident(ignored, "");
    return reader.open('(', "after `Some`") && read_value(reader, value.emplace()) &&
           reader.expect_close(')', "to close", "Some");
  }
  // With implicit_some, a bare value such as `"a.png"` for std::optional<std::string> is stored as
  // if it were `Some("a.png")`.
  if (reader.extensions().implicit_some) return read_value(reader, value.emplace());
  return reader.fail_expected("`None` or `Some(...)`");
}

// `[a, b, c]`
template <class T>
bool read_list(RonReader& reader, std::vector<T>& list) {
  if (!reader.open('[', "to start a list")) return false;
  while (!reader.eat_close(']')) {
    // Each element is default-constructed at the back and then read in place. Elements are
    // appended to what the list already holds, and `[]` adds none.
    if (!read_value(reader, list.emplace_back()) || !reader.separator(']')) return false;
  }
  return true;
}

// The elements and closing parenthesis of a fixed-size tuple whose `(` is already read.
template <class T, std::size_t N>
bool read_tuple_elements(RonReader& reader, std::array<T, N>& array) {
  std::size_t count = 0;
  while (!reader.eat_close(')')) {
    // Checked before the element is read, so for N = 3 the text `(1, 2, 3, 4)` fails where the
    // fourth element starts.
    if (count == N) return reader.fail("too many elements: expected a tuple of " + std::to_string(N));
    if (!read_value(reader, array[count++]) || !reader.separator(')')) return false;
  }
  // There were too few elements: for N = 3, `(1, 2)` ends with count 2.
  if (count < N) {
    return reader.fail_at(reader.offset() - 1, "expected a tuple of " + std::to_string(N) + " numbers, found " +
                                                   std::to_string(count));
  }
  return true;
}

// `(a, b, c)` with exactly N elements.
template <class T, std::size_t N>
bool read_tuple(RonReader& reader, std::array<T, N>& array) {
  // read_tuple_elements expects the `(` to be consumed already, which lets read_alternative reuse
  // it when a variant's own parentheses open the tuple.
  return reader.open('(', "to start a tuple") && read_tuple_elements(reader, array);
}

// ---------------------------------------------------------------- enumerations

template <UnitEnum E>
bool read_unit_enum(RonReader& reader, E& value) {
  constexpr auto& variants = RonSchema<E>::variants;
  std::string_view name;
  std::size_t at = 0;
  if (!read_variant_name(reader, RonSchema<E>::name, name, at)) return false;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    if (variants[i] == name) {
      // The matched index becomes the enumerator: index 2 gives static_cast<E>(2). The names must
      // therefore follow the enumerator values from 0.
      value = static_cast<E>(i);
      return true;
    }
  }
  return fail_unknown_variant(reader, at, name, RonSchema<E>::name, variants);
}

// The part of a variant after its name.
template <class A>
bool read_alternative(RonReader& reader, A& alternative) {
  // A record alternative's fields follow the variant name directly, so no record type name is
  // read.
  if constexpr (Record<A>) {
    return read_fields(reader, alternative);
  } else if constexpr (Newtype<A>) {
    auto& content = alternative.*(RonSchema<A>::value);
    using Content = std::remove_cvref_t<decltype(content)>;
    if (!reader.open('(', "after", RonSchema<A>::name)) return false;
    // With unwrap_variant_newtypes, an array content reads `Color(0.1, 0.1, 0.1, 1.0)` in place of
    // `Color((0.1, 0.1, 0.1, 1.0))`. Without it, reading falls through to the nested form.
    if constexpr (detail::is_array<Content>::value) {
      // unwrap_variant_newtypes: the variant's parentheses are the tuple's own.
      if (reader.extensions().unwrap_variant_newtypes) return read_tuple_elements(reader, content);
    }
    if (!read_value(reader, content)) return false;
    // A trailing comma before `)` is allowed but not needed.
    reader.eat(',');
    return reader.expect_close(')', "to close", RonSchema<A>::name);
  } else {
    return true;  // unit variant: the name is all
  }
}

template <class... A>
bool read_variant(RonReader& reader, std::variant<A...>& value) {
  using Variant = std::variant<A...>;
  static constexpr std::array<std::string_view, sizeof...(A)> names = {RonSchema<A>::name...};
  std::string_view name;
  std::size_t at = 0;
  if (!read_variant_name(reader, RonSchema<Variant>::name, name, at)) return false;
  bool matched = false, ok = false;
  // Runs once per alternative in declaration order. The first name equal to `name` wins, and
  // `matched` makes every later call return at once.
  auto try_alternative = [&]<class Alt>(std::type_identity<Alt>) {
    if (matched || name != RonSchema<Alt>::name) return;
    matched = true;
    // emplace replaces whatever alternative was held with a default-constructed Alt before its
    // text is read.
    ok = read_alternative(reader, value.template emplace<Alt>());
  };
  (try_alternative(std::type_identity<A>{}), ...);
  // After this, ok is false only when the matched alternative failed to read.
  if (!matched) return fail_unknown_variant(reader, at, name, RonSchema<Variant>::name, names);
  return ok;
}

// ---------------------------------------------------------------- dispatch

template <class T>
bool read_value(RonReader& reader, T& value) {
  // Types must match exactly. A double or std::int64_t fits no branch and reaches the
  // static_assert unless it has a record schema.
  if constexpr (std::is_same_v<T, float>) {
    return reader.read_f32(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return reader.read_bool(value);
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return reader.read_u32(value);
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return reader.read_u64(value);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return reader.read_i32(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return reader.read_string(value);
  } else if constexpr (detail::is_optional<T>::value) {
    return read_optional(reader, value);
  } else if constexpr (detail::is_vector<T>::value) {
    return read_list(reader, value);
  } else if constexpr (detail::is_array<T>::value) {
    return read_tuple(reader, value);
  } else if constexpr (detail::is_variant<T>::value) {
    return read_variant(reader, value);
  } else if constexpr (UnitEnum<T>) {
    return read_unit_enum(reader, value);
  } else {
    static_assert(Record<T>, "no RON form for this type");
    return read_record(reader, value);
  }
}

}  // namespace vorn::motor::ron
