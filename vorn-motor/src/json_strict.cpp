/*
 * Parses JSON text into a boost::json::value while rejecting any object that repeats a member
 * name, and turns failures into readable messages with a line and column. parse_strict drives
 * boost's basic_parser with StrictHandler, which builds the value on a value_stack and consults
 * MemberNames on every key; a repeat makes the handler stop the parse and record the name. The
 * remaining functions read typed values from a parsed value or object and phrase errors such as
 * "invalid type: ..., expected ..." in one consistent style.
 */
#include "vorn/motor/json.hpp"

#include "vorn/motor/json_writer.hpp"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace vorn::motor::json {
namespace {

namespace bj = boost::json;

// Deep enough for any message we exchange, shallow enough for the recursive destructor.
constexpr std::size_t max_nesting = 128;
// Strings longer than this are cut in error texts.
constexpr std::size_t preview_length = 40;

// Member names of the objects currently open, innermost last. Small objects are searched
// linearly; a large one gets a hash set so a hostile object cannot make the check quadratic.
class MemberNames {
 public:
  // Level entries are kept after close() and cleared on reuse, so later objects at the same depth
  // reuse their allocations; levels_ only grows to the deepest nesting seen.
  void open() {
    if (depth_ == levels_.size()) levels_.emplace_back();
    Level& level = levels_[depth_++];
    level.names.clear();
    level.index.clear();
    level.indexed = false;
  }

  // A level's names are cleared when the next object at that depth opens, so {"a":1} and a later
  // sibling {"a":2} do not clash.
  void close() { --depth_; }

  // A key may arrive in several pieces; the parts gather in pending_ until add() receives the
  // tail.
  void append_part(std::string_view part) { pending_.append(part); }

  // Adds the finished name (its last part is `tail`); false when the object already has it.
  bool add(std::string_view tail, std::string& name_out) {
    pending_.append(tail);
    // depth_ is at least 1 here because keys only appear inside an open object.
    Level& level = levels_[depth_ - 1];
    // Below the limit, names are compared linearly; after that, insert().second on the hash set is
    // false for a repeat.
    bool fresh = level.indexed ? level.index.insert(pending_).second : add_small(level);
    // name_out is only written on a repeat, so a non-empty result means a duplicate was found.
    if (!fresh) name_out = pending_;
    pending_.clear();
    return fresh;
  }

 private:
  // Objects with up to 16 names stay in the vector; the 17th name moves them all into the hash
  // set.
  static constexpr std::size_t small_limit = 16;

  struct Level {
    std::vector<std::string> names;
    std::unordered_set<std::string> index;
    bool indexed = false;
  };

  bool add_small(Level& level) {
    if (std::find(level.names.begin(), level.names.end(), pending_) != level.names.end()) {
      return false;
    }
    level.names.push_back(pending_);
    if (level.names.size() > small_limit) {
      // The names are moved into the set and the vector emptied, so each level keeps its names in
      // exactly one of the two containers.
      level.index.insert(std::make_move_iterator(level.names.begin()),
                         std::make_move_iterator(level.names.end()));
      level.names.clear();
      level.indexed = true;
    }
    return true;
  }

  std::vector<Level> levels_;
  std::size_t depth_ = 0;
  std::string pending_;
};

// Builds the value like boost::json::parser does, and stops at the first duplicate member.
class StrictHandler {
 public:
  // The limits basic_parser checks against the handler, set to the container maxima of
  // boost::json.
  static constexpr std::size_t max_object_size = bj::object::max_size();
  static constexpr std::size_t max_array_size = bj::array::max_size();
  static constexpr std::size_t max_key_size = bj::string::max_size();
  static constexpr std::size_t max_string_size = bj::string::max_size();

  // reset() with no arguments prepares the stack with the default memory resource before any event
  // arrives.
  StrictHandler() { stack.reset(); }

  bool on_document_begin(bj::error_code&) { return true; }
  bool on_document_end(bj::error_code&) { return true; }

  bool on_object_begin(bj::error_code&) {
    // Each object gets a fresh name level; arrays need none because they have no keys.
    names_.open();
    return true;
  }
  bool on_object_end(std::size_t n, bj::error_code&) {
    names_.close();
    // n is the member count; push_object builds the object from the last n key/value pairs on the
    // stack.
    stack.push_object(n);
    return true;
  }
  bool on_array_begin(bj::error_code&) { return true; }
  bool on_array_end(std::size_t n, bj::error_code&) {
    stack.push_array(n);
    return true;
  }

  bool on_key_part(bj::string_view part, std::size_t, bj::error_code&) {
    names_.append_part({part.data(), part.size()});
    // The part goes to both the duplicate check and the value stack, so both see the same full
    // key.
    stack.push_chars(part);
    return true;
  }
  bool on_key(bj::string_view tail, std::size_t, bj::error_code& ec) {
    if (!names_.add({tail.data(), tail.size()}, duplicate)) {
      // Returning false stops basic_parser; parse_strict reports the duplicate name instead of
      // this code whenever duplicate is set.
      ec = bj::error::syntax;  // the caller reports `duplicate` instead
      return false;
    }
    stack.push_key(tail);
    return true;
  }

  bool on_string_part(bj::string_view part, std::size_t, bj::error_code&) {
    stack.push_chars(part);
    return true;
  }
  bool on_string(bj::string_view tail, std::size_t, bj::error_code&) {
    stack.push_string(tail);
    return true;
  }

  // Numbers arrive whole through the typed callbacks below, so their raw parts are ignored;
  // comments add nothing to the value.
  bool on_number_part(bj::string_view, bj::error_code&) { return true; }
  bool on_int64(std::int64_t i, bj::string_view, bj::error_code&) {
    stack.push_int64(i);
    return true;
  }
  bool on_uint64(std::uint64_t u, bj::string_view, bj::error_code&) {
    stack.push_uint64(u);
    return true;
  }
  bool on_double(double d, bj::string_view, bj::error_code&) {
    stack.push_double(d);
    return true;
  }
  bool on_bool(bool b, bj::error_code&) {
    stack.push_bool(b);
    return true;
  }
  bool on_null(bj::error_code&) {
    stack.push_null();
    return true;
  }
  bool on_comment_part(bj::string_view, bj::error_code&) { return true; }
  bool on_comment(bj::string_view, bj::error_code&) { return true; }

  bj::value_stack stack;
  std::string duplicate;  // set when parsing stopped at a repeated member name

 private:
  MemberNames names_;
};

std::string position(std::string_view text, std::size_t offset) {
  // The offset is clamped so a count past the end still gives a position on the last line.
  offset = std::min(offset, text.size());
  std::string_view before = text.substr(0, offset);
  std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  std::size_t line_start = before.rfind('\n');
  std::size_t column = line_start == std::string_view::npos ? offset + 1 : offset - line_start;
  return fmt::format("at line {} column {}", line, column);
}

std::string syntax_message(const bj::error_code& ec) {
  // Three common codes get short wording; any other code falls back to boost's own message.
  if (ec == bj::error::incomplete) return "unexpected end of input";
  if (ec == bj::error::extra_data) return "trailing characters";
  if (ec == bj::error::too_deep) return "nesting too deep";
  return ec.message();
}

// Cuts `text` to at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view preview(std::string_view text, std::size_t limit, bool& cut) {
  // When cut is set, limit is below text.size(), so text[end] is in range.
  cut = text.size() > limit;
  if (!cut) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

template <class Unsigned>
Result<Unsigned> as_unsigned(const bj::value& value, std::string_view name) {
  // Values stored as uint64 or non-negative int64 are accepted if they fit; doubles, even 3.0,
  // fail as an invalid type.
  constexpr auto max = std::numeric_limits<Unsigned>::max();
  if (const auto* u = value.if_uint64()) {
    if (*u <= max) return static_cast<Unsigned>(*u);
    // E.g. 70000 read as u16 gives "invalid value: integer `70000`, expected u16".
    return std::unexpected(fmt::format("invalid value: integer `{}`, expected {}", *u, name));
  }
  if (const auto* i = value.if_int64()) {
    // Negative numbers fail here, e.g. -1 gives "invalid value: integer `-1`, expected u64".
    if (*i >= 0 && static_cast<std::uint64_t>(*i) <= max) return static_cast<Unsigned>(*i);
    return std::unexpected(fmt::format("invalid value: integer `{}`, expected {}", *i, name));
  }
  return std::unexpected(invalid_type(value, name));
}

}  // namespace

Result<bj::value> parse_strict(std::string_view text) {
  bj::parse_options options;
  // Deeper input makes the parser fail with too_deep, reported as "nesting too deep".
  options.max_depth = max_nesting;
  bj::basic_parser<StrictHandler> parser(options);
  bj::error_code ec;
  // more=false tells the parser this is the whole input, so an unfinished document fails with
  // incomplete.
  std::size_t consumed = parser.write_some(false, text.data(), text.size(), ec);
  // write_some stops after one complete value; any bytes left, as in "{} {}", become a
  // trailing-characters error.
  if (!ec && consumed < text.size()) ec = bj::error::extra_data;
  if (ec) {
    // The duplicate name takes precedence over the syntax code set by on_key; either way the
    // position is where the parser stopped.
    const std::string& duplicate = parser.handler().duplicate;
    std::string what = duplicate.empty()
                           ? syntax_message(ec)
                           : fmt::format("duplicate field {}", fmt::format("`{}`", duplicate));
    return std::unexpected(fmt::format("{} {}", what, position(text, consumed)));
  }
  return parser.handler().stack.release();
}

std::string describe(const bj::value& value) {
  switch (value.kind()) {
    case bj::kind::null: return "null";
    case bj::kind::bool_: return fmt::format("boolean `{}`", value.get_bool());
    case bj::kind::int64: return fmt::format("integer `{}`", value.get_int64());
    case bj::kind::uint64: return fmt::format("integer `{}`", value.get_uint64());
    case bj::kind::double_: return fmt::format("floating point `{}`", value.get_double());
    case bj::kind::array: return "array";
    case bj::kind::object: return "object";
    case bj::kind::string: {
      bool cut = false;
      const auto& s = value.get_string();
      std::string_view shown = preview({s.data(), s.size()}, preview_length, cut);
      // Strings are shown through preview and quoted, with an ellipsis when cut, so an error never
      // repeats a huge input.
      return fmt::format("string {}{}", quoted(shown), cut ? "…" : "");
    }
  }
  // Reached only if kind() returns something outside the listed enumerators.
  return "value";
}

std::string invalid_type(const bj::value& value, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", describe(value), expected);
}

std::string missing_field(std::string_view name) {
  return fmt::format("missing field `{}`", name);
}

std::string unknown_variant(std::string_view name, std::span<const std::string_view> expected) {
  bool cut = false;
  std::string_view shown = preview(name, preview_length, cut);
  // The offending name is previewed the same way, then every accepted name is listed, e.g.
  // "unknown variant `Jump`, expected one of `Playing`, `Paused`, `Stopped`".
  std::string message = fmt::format("unknown variant `{}{}`, expected one of ", shown, cut ? "…" : "");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (i != 0) message += ", ";
    message += fmt::format("`{}`", expected[i]);
  }
  return message;
}

Result<std::string_view> as_text_view(const bj::value& value) {
  // The view points into the value's string storage, so it is only valid while the value lives.
  if (const auto* s = value.if_string()) return std::string_view{s->data(), s->size()};
  return std::unexpected(invalid_type(value, "a string"));
}

Result<std::string> as_text(const bj::value& value) {
  auto text = as_text_view(value);
  if (!text) return std::unexpected(std::move(text.error()));
  // Copies the text so the result outlives the parsed value.
  return std::string{*text};
}

Result<bool> as_bool(const bj::value& value) {
  if (const auto* b = value.if_bool()) return *b;
  return std::unexpected(invalid_type(value, "a boolean"));
}

Result<std::uint16_t> as_u16(const bj::value& value) { return as_unsigned<std::uint16_t>(value, "u16"); }
Result<std::uint32_t> as_u32(const bj::value& value) { return as_unsigned<std::uint32_t>(value, "u32"); }
Result<std::uint64_t> as_u64(const bj::value& value) { return as_unsigned<std::uint64_t>(value, "u64"); }

Result<std::reference_wrapper<const bj::object>> as_object(const bj::value& value) {
  // The returned reference points into the value, so it is only valid while the value lives;
  // as_array below works the same way.
  if (const auto* o = value.if_object()) return std::cref(*o);
  return std::unexpected(invalid_type(value, "an object"));
}

Result<std::reference_wrapper<const bj::array>> as_array(const bj::value& value) {
  if (const auto* a = value.if_array()) return std::cref(*a);
  return std::unexpected(invalid_type(value, "an array"));
}

Result<std::vector<std::string>> as_text_list(const bj::value& value) {
  return as_list(value, as_text);
}

Result<std::string_view> required_text_view(const bj::object& object, std::string_view name) {
  return required_field(object, name, as_text_view);
}
Result<std::string> required_text(const bj::object& object, std::string_view name) {
  return required_field(object, name, as_text);
}
Result<std::optional<std::string>> optional_text(const bj::object& object, std::string_view name) {
  return optional_field(object, name, as_text);
}
Result<bool> required_bool(const bj::object& object, std::string_view name) {
  return required_field(object, name, as_bool);
}
Result<std::optional<bool>> optional_bool(const bj::object& object, std::string_view name) {
  return optional_field(object, name, as_bool);
}
Result<std::uint16_t> required_u16(const bj::object& object, std::string_view name) {
  return required_field(object, name, as_u16);
}
Result<std::uint32_t> required_u32(const bj::object& object, std::string_view name) {
  return required_field(object, name, as_u32);
}
Result<std::uint64_t> required_u64(const bj::object& object, std::string_view name) {
  return required_field(object, name, as_u64);
}
Result<std::vector<std::string>> required_text_list(const bj::object& object, std::string_view name) {
  return required_field(object, name, as_text_list);
}
Result<std::reference_wrapper<const bj::object>> required_object(const bj::object& object,
                                                                  std::string_view name) {
  return required_field(object, name, as_object);
}
Result<std::optional<std::reference_wrapper<const bj::object>>> optional_object(
    const bj::object& object, std::string_view name) {
  return optional_field(object, name, as_object);
}

Result<std::size_t> variant_index(const bj::object& object, std::string_view tag,
                                  std::span<const std::string_view> names) {
  // The tag member must be present and a string; its position in names is the returned index, so
  // names must follow the variant's order.
  auto name = required_text_view(object, tag);
  if (!name) return std::unexpected(std::move(name.error()));
  auto found = std::find(names.begin(), names.end(), *name);
  if (found == names.end()) return std::unexpected(unknown_variant(*name, names));
  return static_cast<std::size_t>(found - names.begin());
}

}  // namespace vorn::motor::json
