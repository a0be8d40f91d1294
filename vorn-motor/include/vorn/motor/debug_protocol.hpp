// The link between the bridge and a running game's debug plugin: one JSON object per
// WebSocket text frame, tagged by "type". The bridge writes EditorToGame and reads GameToEditor.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorn::motor {

using Vec3 = std::array<float, 3>;  // [x, y, z]
using Quat = std::array<float, 4>;  // [x, y, z, w]

// One property set on a live entity; tagged by "prop".
namespace live_prop {
struct Transform {
  Vec3 translation{};
  Quat rotation{};
  Vec3 scale{};
};
struct Visibility {
  bool hidden = false;
};
struct PlayerController {
  float speed = 0;
  float sprint_speed = 0;
  float jump_height = 0;
  float gravity = 0;
};
}  // namespace live_prop
using LiveProp = std::variant<live_prop::Transform, live_prop::Visibility, live_prop::PlayerController>;

enum class GamePlayState { Playing, Paused, Stopped };

struct DebugEntity {
  std::uint64_t id = 0;
  std::optional<std::string> name;
  std::optional<Vec3> position;
  bool operator==(const DebugEntity&) const = default;
};

namespace to_game {
struct Play {};
struct Pause {};
struct Stop {};
struct GetEntities {};
struct SetCameraFollow {
  Vec3 offset{};
  float smooth = 0;
  bool look_at_target = false;
};
struct SetEntityProperties {
  std::string entity_name;
  std::vector<LiveProp> props;
};
struct TakeScreenshot {};
}  // namespace to_game
using EditorToGame =
    std::variant<to_game::Play, to_game::Pause, to_game::Stop, to_game::GetEntities,
                 to_game::SetCameraFollow, to_game::SetEntityProperties, to_game::TakeScreenshot>;

namespace from_game {
struct Pong {
  bool operator==(const Pong&) const = default;
};
struct StateChanged {
  GamePlayState state = GamePlayState::Stopped;
  bool operator==(const StateChanged&) const = default;
};
struct EntityList {
  std::vector<DebugEntity> entities;
  bool operator==(const EntityList&) const = default;
};
struct Error {
  std::string message;
  bool operator==(const Error&) const = default;
};
struct ScreenshotData {
  std::string png_base64;
  bool operator==(const ScreenshotData&) const = default;
};
}  // namespace from_game
using GameToEditor = std::variant<from_game::Pong, from_game::StateChanged, from_game::EntityList,
                                  from_game::Error, from_game::ScreenshotData>;

// Compact JSON, members in declaration order; a NaN or infinite float is written as null.
std::string to_json(const EditorToGame& message);

// Reads an object (the "type" member anywhere, unknown members ignored) or an array whose first
// element is the variant name and whose further elements are the fields in declaration order.
std::expected<GameToEditor, std::string> parse_game_to_editor(std::string_view text);

// A 32-bit float in the shortest text that reads back as the same value ("1.0", "0.1", "1e-7").
void append_f32(std::string& out, float value);

}  // namespace vorn::motor
