// Declarative description of a type's RON text form. Each record, enumeration and variant alternative
// specialises RonSchema; the reader (ron_record_reader.hpp) and any writer walk these descriptions.
//
//   record:        name + fields (a tuple of ron::required / ron::field entries, in file order)
//   unit enum:     name + variants (names indexed by enumerator value, 0..N-1)
//   alternative of a std::variant:
//     unit         name only                        Skybox
//     one value    name + value (a member pointer)  Color((0.1, 0.1, 0.1, 1.0))
//     named fields name + fields                    Cuboid(half_x: 0.5, ...)
//   std::variant:  name (for messages)
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace vorn::motor {

template <class T>
struct RonSchema;

template <class Record, class Member>
struct RonField {
  std::string_view name;
  Member Record::*member;
  bool required;
};

namespace ron {

// A field the text must give.
template <class Record, class Member>
constexpr RonField<Record, Member> required(std::string_view name, Member Record::*member) {
  return {name, member, true};
}

// A field that keeps the record's default value when the text leaves it out.
template <class Record, class Member>
constexpr RonField<Record, Member> field(std::string_view name, Member Record::*member) {
  return {name, member, false};
}

template <class T>
concept Record = requires { RonSchema<T>::fields; };

template <class T>
concept Newtype = requires { RonSchema<T>::value; };

template <class T>
concept UnitEnum = std::is_enum_v<T> && requires { RonSchema<T>::variants; };

template <class T>
constexpr std::size_t field_count = std::tuple_size_v<std::remove_cvref_t<decltype(RonSchema<T>::fields)>>;

}  // namespace ron
}  // namespace vorn::motor
