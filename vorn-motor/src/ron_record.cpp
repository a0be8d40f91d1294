// The non-template parts of reading records: field lookup and the messages of record errors.
#include <fmt/format.h>

#include "vorn/motor/ron_record_reader.hpp"

namespace vorn::motor::ron {

// Tries hint first, so fields written in declared order match at once, then scans all names; the
// first match wins, and no_field means the name is absent.
std::size_t find_field(std::span<const std::string_view> names, std::string_view name, std::size_t hint) {
  if (hint < names.size() && names[hint] == name) return hint;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  return no_field;
}

bool fail_duplicate_field(RonReader& reader, std::size_t at, std::string_view field) {
  return reader.fail_at(at, fmt::format("duplicate field `{}`", field));
}

bool fail_missing_field(RonReader& reader, std::size_t at, std::string_view field, std::string_view record) {
  return reader.fail_at(at, fmt::format("missing field `{}` in `{}`", field, record));
}

bool fail_unknown_variant(RonReader& reader, std::size_t at, std::string_view variant, std::string_view type,
                          std::span<const std::string_view> known) {
  // Joining with "`, `" inside the outer backticks lists the names as `a`, `b`, `c`.
  return reader.fail_at(at, fmt::format("unknown variant `{}` of `{}`, expected one of `{}`", variant, type,
                                        fmt::join(known, "`, `")));
}

bool read_variant_name(RonReader& reader, std::string_view type, std::string_view& name, std::size_t& at) {
  // peek skips white space first, so at points at the variant name itself.
  reader.peek();
  at = reader.offset();
  return reader.read_ident(name, "a variant of", type);
}

}  // namespace vorn::motor::ron
