/*
 * Converts debug messages between C++ variants and JSON text. to_json writes an EditorToGame as an
 * object tagged by a "type" member. parse_game_to_editor reads a GameToEditor back from either
 * that tagged object form or a positional array whose first element is the variant name. Both
 * directions map a variant's index() to a name through the constant name tables, so each table
 * must list its names in the variant's declaration order. Parsing goes through json::parse_strict,
 * then the Fields helper, which hides whether members come by name or by position, and finally
 * read_variant, which builds the alternative; errors come back as text.
 */
#include "vorn/motor/debug_protocol.hpp"

#include "vorn/motor/json.hpp"
#include "vorn/motor/json_writer.hpp"

#include <span>

#include <fmt/format.h>

namespace vorn::motor {
namespace {

namespace bj = boost::json;

template <class T>
using Result = json::Result<T>;

// Indexed by EditorToGame::index() in to_json; the static_assert only checks the count, so
// reordering the variant without this list would send the wrong names.
constexpr std::array<std::string_view, 7> to_game_names = {
    "Play", "Pause", "Stop", "GetEntities", "SetCameraFollow", "SetEntityProperties", "TakeScreenshot"};
static_assert(to_game_names.size() == std::variant_size_v<EditorToGame>);

// Used both ways: variant_of and json::variant_index turn a name into an index, and read_variant
// turns that index into an alternative, so the order must match GameToEditor and read_variant's
// cases.
constexpr std::array<std::string_view, 5> from_game_names = {"Pong", "StateChanged", "EntityList",
                                                             "Error", "ScreenshotData"};
static_assert(from_game_names.size() == std::variant_size_v<GameToEditor>);

// Picked by LiveProp::index() in append_prop, so the order must follow LiveProp's alternatives.
constexpr std::array<std::string_view, 3> live_prop_names = {"Transform", "Visibility",
                                                             "PlayerController"};
// Position i is cast to GamePlayState in read_play_state, so "Playing" is read as enum value 0.
constexpr std::array<std::string_view, 3> play_state_names = {"Playing", "Paused", "Stopped"};

// ---- Writing -------------------------------------------------------------------------------

void append_floats(std::string& out, std::span<const float> values) {
  // Writes a JSON array with comma-separated elements, e.g. {1, 0.5} becomes [1.0,0.5]; an empty
  // span gives [].
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    append_f32(out, values[i]);
  }
  out += ']';
}

void append_key(std::string& out, std::string_view name) {
  // Starts with the comma because every caller writes it after a first member ("type" or "prop")
  // that is already in place.
  out += ',';
  json::append_quoted(out, name);
  out += ':';
}

void append_prop(std::string& out, const LiveProp& prop) {
  out += "{\"prop\":";
  // Every prop object starts with its "prop" name, then only the members of the held alternative,
  // e.g. {"prop":"Visibility","hidden":true}.
  json::append_quoted(out, live_prop_names[prop.index()]);
  if (const auto* transform = std::get_if<live_prop::Transform>(&prop)) {
    append_key(out, "translation");
    append_floats(out, transform->translation);
    append_key(out, "rotation");
    append_floats(out, transform->rotation);
    append_key(out, "scale");
    append_floats(out, transform->scale);
  } else if (const auto* visibility = std::get_if<live_prop::Visibility>(&prop)) {
    append_key(out, "hidden");
    out += visibility->hidden ? "true" : "false";
  } else if (const auto* controller = std::get_if<live_prop::PlayerController>(&prop)) {
    // Written in this fixed order, each through append_f32.
    const std::pair<std::string_view, float> fields[] = {{"speed", controller->speed},
                                                         {"sprint_speed", controller->sprint_speed},
                                                         {"jump_height", controller->jump_height},
                                                         {"gravity", controller->gravity}};
    for (const auto& [name, value] : fields) {
      append_key(out, name);
      append_f32(out, value);
    }
  }
  out += '}';
}

// Chosen by std::visit in to_json for SetCameraFollow; adds its members after the type member.
void append_fields(std::string& out, const to_game::SetCameraFollow& message) {
  append_key(out, "offset");
  append_floats(out, message.offset);
  append_key(out, "smooth");
  append_f32(out, message.smooth);
  append_key(out, "look_at_target");
  out += message.look_at_target ? "true" : "false";
}

void append_fields(std::string& out, const to_game::SetEntityProperties& message) {
  append_key(out, "entity_name");
  json::append_quoted(out, message.entity_name);
  append_key(out, "props");
  out += '[';
  for (std::size_t i = 0; i < message.props.size(); ++i) {
    if (i > 0) out += ',';
    append_prop(out, message.props[i]);
  }
  out += ']';
}

// Picked for any alternative without its own overload above, so such a message is written as just
// {"type":"Name"}.
template <class Unit>
void append_fields(std::string&, const Unit&) {}

// ---- Reading -------------------------------------------------------------------------------

Result<float> read_f32(const bj::value& value) {
  // Integers are accepted too and converted to float, so 2 and 2.0 both read as 2.0f; large
  // integers and doubles lose precision in the cast.
  if (value.is_double()) return static_cast<float>(value.get_double());
  if (value.is_int64()) return static_cast<float>(value.get_int64());
  if (value.is_uint64()) return static_cast<float>(value.get_uint64());
  return std::unexpected(json::invalid_type(value, "f32"));
}

Result<Vec3> read_vec3(const bj::value& value) {
  auto array = json::as_array(value);
  if (!array) return std::unexpected(std::move(array.error()));
  const auto& items = array->get();
  // A vector must be exactly three numbers; [1,2] fails with "invalid length 2, ...".
  if (items.size() != 3) {
    return std::unexpected(fmt::format("invalid length {}, expected an array of length 3", items.size()));
  }
  Vec3 result{};
  for (std::size_t i = 0; i < 3; ++i) {
    auto number = read_f32(items[i]);
    if (!number) return std::unexpected(std::move(number.error()));
    result[i] = *number;
  }
  return result;
}

Result<GamePlayState> read_play_state(const bj::value& value) {
  auto name = json::as_text_view(value);
  if (!name) return std::unexpected(std::move(name.error()));
  for (std::size_t i = 0; i < play_state_names.size(); ++i) {
    if (*name == play_state_names[i]) return static_cast<GamePlayState>(i);
  }
  return std::unexpected(json::unknown_variant(*name, play_state_names));
}

// The members of a record, found by name in an object or by position in an array.
class Fields {
 public:
  // `skip` leading array elements (the variant name) are not fields.
  static Result<Fields> of(const bj::value& value, std::size_t count, std::size_t skip,
                           std::string_view what) {
    // The object form ignores count and skip; members are looked up by name when each field is
    // read.
    if (value.is_object()) return Fields(&value.get_object(), nullptr, 0);
    if (value.is_array()) {
      const auto& array = value.get_array();
      // The array must hold the skip elements plus count fields; the message subtracts skip so it
      // counts fields only, e.g. ["Error"] with count 1 and skip 1 reports "invalid length 0,
      // expected variant Error with 1 elements".
      if (array.size() != count + skip) {
        return std::unexpected(fmt::format("invalid length {}, expected {} with {} elements",
                                           array.size() - std::min(array.size(), skip), what, count));
      }
      return Fields(nullptr, &array, skip);
    }
    return std::unexpected(json::invalid_type(value, what));
  }

  template <class Read>
  auto required(std::size_t position, std::string_view name, Read read) const {
    // Fields holds raw pointers into the parsed value, so that value must outlive every call.
    if (object_ != nullptr) return json::required_field(*object_, name, read);
    // The length test in of() keeps skip_ + position in range as long as position stays below the
    // count given there.
    return read((*array_)[skip_ + position]);
  }

  template <class Read>
  auto optional(std::size_t position, std::string_view name, Read read) const {
    if (object_ != nullptr) return json::optional_field(*object_, name, read);
    using Item = typename std::invoke_result_t<Read, const bj::value&>::value_type;
    const bj::value& value = (*array_)[skip_ + position];
    // In array form a JSON null stands for an absent optional field.
    if (value.is_null()) return Result<std::optional<Item>>(std::nullopt);
    auto item = read(value);
    if (!item) return Result<std::optional<Item>>(std::unexpected(std::move(item.error())));
    return Result<std::optional<Item>>(std::optional<Item>(std::move(*item)));
  }

 private:
  Fields(const bj::object* object, const bj::array* array, std::size_t skip)
      : object_(object), array_(array), skip_(skip) {}
  const bj::object* object_;
  const bj::array* array_;
  std::size_t skip_;
};

Result<DebugEntity> read_entity(const bj::value& value) {
  // An entity is either an object with id, name and position members or the array [id, name,
  // position]; name and position are read as optional.
  auto fields = Fields::of(value, 3, 0, "struct DebugEntity");
  if (!fields) return std::unexpected(std::move(fields.error()));
  auto id = fields->required(0, "id", json::as_u64);
  if (!id) return std::unexpected(std::move(id.error()));
  auto name = fields->optional(1, "name", json::as_text);
  if (!name) return std::unexpected(std::move(name.error()));
  auto position = fields->optional(2, "position", read_vec3);
  if (!position) return std::unexpected(std::move(position.error()));
  return DebugEntity{*id, std::move(*name), *position};
}

// Reads the fields of variant `index` from `fields`.
Result<GameToEditor> read_variant(std::size_t index, const Fields& fields) {
  // The cases follow from_game_names; default handles index 4, ScreenshotData, since callers only
  // pass indices found in that table.
  switch (index) {
    case 0:
      return from_game::Pong{};
    case 1: {
      auto state = fields.required(0, "state", read_play_state);
      if (!state) return std::unexpected(std::move(state.error()));
      return from_game::StateChanged{*state};
    }
    case 2: {
      // The lambda adapts json::as_list to the single-argument reader shape that Fields::required
      // calls.
      auto entities = fields.required(
          0, "entities", [](const bj::value& value) { return json::as_list(value, read_entity); });
      if (!entities) return std::unexpected(std::move(entities.error()));
      return from_game::EntityList{std::move(*entities)};
    }
    case 3: {
      auto message = fields.required(0, "message", json::as_text);
      if (!message) return std::unexpected(std::move(message.error()));
      return from_game::Error{std::move(*message)};
    }
    default: {
      auto png = fields.required(0, "png_base64", json::as_text);
      if (!png) return std::unexpected(std::move(png.error()));
      return from_game::ScreenshotData{std::move(*png)};
    }
  }
}

// Field counts per GameToEditor alternative in positional form, in from_game_names order;
// ["StateChanged","Paused"] has 1 field after the name.
constexpr std::array<std::size_t, 5> from_game_field_counts = {0, 1, 1, 1, 1};

Result<std::size_t> variant_of(const bj::value& name_value) {
  // Used only for the array form, where the variant name is the first element rather than a "type"
  // member.
  auto name = json::as_text_view(name_value);
  if (!name) return std::unexpected(std::move(name.error()));
  for (std::size_t i = 0; i < from_game_names.size(); ++i) {
    if (*name == from_game_names[i]) return i;
  }
  return std::unexpected(json::unknown_variant(*name, from_game_names));
}

}  // namespace

// Laid out the way JSON numbers usually are: plain decimals for moderate magnitudes,
// "de-7" style otherwise.
void append_f32(std::string& out, float value) { json::append_shortest(out, value, {13, -6}); }

std::string to_json(const EditorToGame& message) {
  // The output always opens with the type member, which is why append_key can put its comma first
  // unconditionally.
  std::string out = "{\"type\":";
  json::append_quoted(out, to_game_names[message.index()]);
  std::visit([&](const auto& alternative) { append_fields(out, alternative); }, message);
  out += '}';
  return out;
}

std::expected<GameToEditor, std::string> parse_game_to_editor(std::string_view text) {
  auto document = json::parse_strict(text);
  if (!document) return std::unexpected(std::move(document.error()));
  if (document->is_object()) {
    // Object form, e.g. {"type":"Error","message":"..."}: the type member selects the alternative
    // and the other members are looked up by name.
    auto index = json::variant_index(document->get_object(), "type", from_game_names);
    if (!index) return std::unexpected(std::move(index.error()));
    // The object branch of Fields::of always succeeds, so its result is dereferenced without a
    // check and the empty description is never shown.
    auto fields = Fields::of(*document, from_game_field_counts[*index], 0, "");
    return read_variant(*index, *fields);
  }
  // Array form, e.g. ["Error","..."]; an empty array falls through to the type error below.
  if (document->is_array() && !document->get_array().empty()) {
    auto index = variant_of(document->get_array().front());
    if (!index) return std::unexpected(std::move(index.error()));
    // A skip of 1 keeps the variant name out of the field positions, so field position 0 is the
    // second element.
    auto fields = Fields::of(*document, from_game_field_counts[*index], 1,
                             fmt::format("variant {}", from_game_names[*index]));
    if (!fields) return std::unexpected(std::move(fields.error()));
    return read_variant(*index, *fields);
  }
  // Reached for scalars, null and [].
  return std::unexpected(json::invalid_type(*document, "internally tagged enum GameToEditor"));
}

}  // namespace vorn::motor
