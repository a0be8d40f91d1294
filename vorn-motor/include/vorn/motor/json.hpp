// Strict JSON reading on top of Boost.JSON: duplicate members are refused, and typed readers
// refuse wrong JSON types and out-of-range numbers with readable messages.
#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::motor::json {

template <class T>
using Result = std::expected<T, std::string>;

// Parses one complete JSON document. Syntax errors and a member name given twice in one object
// ("duplicate field `NAME`") are errors; both carry the position ("... at line 1 column 25").
Result<boost::json::value> parse_strict(std::string_view text);

// Short description of a value for error texts: "integer `5`", "string \"abc\"", "null", ...
// Long strings are cut, so a huge member never ends up in a message.
std::string describe(const boost::json::value& value);

// "invalid type: integer `5`, expected a string"
std::string invalid_type(const boost::json::value& value, std::string_view expected);
// "missing field `path`"
std::string missing_field(std::string_view name);
// "unknown variant `Foo`, expected one of `Ping`, `Version`"
std::string unknown_variant(std::string_view name, std::span<const std::string_view> expected);

// Value readers.
Result<std::string_view> as_text_view(const boost::json::value& value);
Result<std::string> as_text(const boost::json::value& value);
Result<bool> as_bool(const boost::json::value& value);
Result<std::uint16_t> as_u16(const boost::json::value& value);
Result<std::uint32_t> as_u32(const boost::json::value& value);
Result<std::uint64_t> as_u64(const boost::json::value& value);
Result<std::reference_wrapper<const boost::json::object>> as_object(
    const boost::json::value& value);
Result<std::reference_wrapper<const boost::json::array>> as_array(const boost::json::value& value);
Result<std::vector<std::string>> as_text_list(const boost::json::value& value);

// Reads every element of an array with `read` (a value reader returning Result<T>).
template <class Read>
auto as_list(const boost::json::value& value, Read read)
    -> Result<std::vector<typename std::invoke_result_t<Read, const boost::json::value&>::value_type>> {
  using Item = typename std::invoke_result_t<Read, const boost::json::value&>::value_type;
  auto array = as_array(value);
  if (!array) return std::unexpected(std::move(array.error()));
  std::vector<Item> items;
  items.reserve(array->get().size());
  for (const auto& element : array->get()) {
    auto item = read(element);
    if (!item) return std::unexpected(std::move(item.error()));
    items.push_back(std::move(*item));
  }
  return items;
}

// Field readers. A required field must be present (null is then a wrong type unless the reader
// accepts it); an optional field may be missing or null, both meaning absent.
template <class Read>
auto required_field(const boost::json::object& object, std::string_view name, Read read)
    -> std::invoke_result_t<Read, const boost::json::value&> {
  const boost::json::value* value = object.if_contains(name);
  if (value == nullptr) return std::unexpected(missing_field(name));
  return read(*value);
}

template <class Read>
auto optional_field(const boost::json::object& object, std::string_view name, Read read)
    -> Result<std::optional<typename std::invoke_result_t<Read, const boost::json::value&>::value_type>> {
  const boost::json::value* value = object.if_contains(name);
  if (value == nullptr || value->is_null()) return std::nullopt;
  auto read_value = read(*value);
  if (!read_value) return std::unexpected(std::move(read_value.error()));
  return std::optional{std::move(*read_value)};
}

Result<std::string_view> required_text_view(const boost::json::object& object, std::string_view name);
Result<std::string> required_text(const boost::json::object& object, std::string_view name);
Result<std::optional<std::string>> optional_text(const boost::json::object& object, std::string_view name);
Result<bool> required_bool(const boost::json::object& object, std::string_view name);
Result<std::optional<bool>> optional_bool(const boost::json::object& object, std::string_view name);
Result<std::uint16_t> required_u16(const boost::json::object& object, std::string_view name);
Result<std::uint32_t> required_u32(const boost::json::object& object, std::string_view name);
Result<std::uint64_t> required_u64(const boost::json::object& object, std::string_view name);
Result<std::vector<std::string>> required_text_list(const boost::json::object& object, std::string_view name);
Result<std::reference_wrapper<const boost::json::object>> required_object(
    const boost::json::object& object, std::string_view name);
Result<std::optional<std::reference_wrapper<const boost::json::object>>> optional_object(
    const boost::json::object& object, std::string_view name);

// Internally tagged variants: the index in `names` of the text held by member `tag`.
Result<std::size_t> variant_index(const boost::json::object& object, std::string_view tag,
                                  std::span<const std::string_view> names);

}  // namespace vorn::motor::json
