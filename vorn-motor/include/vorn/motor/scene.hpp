// The records of the editor's scene file, with their defaults. The file is RON text; parse_scene
// reads it (the text form of each record is in scene_schema.hpp).
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vorn/motor/math.hpp"
#include "vorn/motor/physics.hpp"
#include "vorn/motor/ron.hpp"

namespace vorn::motor {

// The order must match RonSchema<EntityKind>::variants: the name at index i becomes
// static_cast<EntityKind>(i). An enumerator inserted here must be inserted at the same place in
// that list.
enum class EntityKind {
  Empty,
  Camera3d,
  DirectionalLight,
  PointLight,
  SpotLight,
  AudioSource,
  Ocean,
  Hud,
  Trigger,
  Path,
  Particle,
  Terrain,
  GaussianSplat,
};

// Only shape and color are required in the text; a texture left out stays std::nullopt.
struct MeshPrimitiveData {
  std::string shape;  // primitive name
  std::array<float, 4> color{};
  std::optional<std::string> base_color_texture;
  std::optional<std::string> emissive_texture;
  std::optional<std::string> normal_map_texture;
  std::optional<std::string> metallic_roughness_texture;
  std::optional<std::string> occlusion_texture;
  bool operator==(const MeshPrimitiveData&) const = default;
};

struct LightData {
  std::array<float, 4> color{};
  float intensity = 0.0f;
  bool shadows = false;
  // range through inner_angle may be left out of the text and then keep these values.
  float range = 20.0f;
  float radius = 0.0f;
  bool soft_shadows = false;
  float outer_angle = 0.7853982f;  // radians, a quarter of pi
  float inner_angle = 0.5235988f;  // radians, a sixth of pi
  bool operator==(const LightData&) const = default;
};

namespace clear_mode {
// This is a newtype alternative whose schema value points at rgba. Its text is `Color((r, g, b,
// a))`, or `Color(r, g, b, a)` with unwrap_variant_newtypes.
struct Color {
  std::array<float, 4> rgba{};
  bool operator==(const Color&) const = default;
};
// Has no members, so the bare name `Skybox` is all of its text.
struct Skybox {
  bool operator==(const Skybox&) const = default;
};
// clear_mode is a variant, not an optional, so `clear_mode: None` goes through read_variant and
// selects this alternative.
struct None {
  bool operator==(const None&) const = default;
};
}  // namespace clear_mode

using CameraClearMode = std::variant<clear_mode::Color, clear_mode::Skybox, clear_mode::None>;

// A default-constructed CameraSettings is the whole-record default used for a camera entity that
// carries no settings; the reader still requires the first five fields in the text.
struct CameraSettings {
  float fov_degrees = 60.0f;
  float near = 0.1f;
  float far = 1000.0f;
  // clear_mode is required in the text, so this default is seen only in default-constructed
  // settings.
  CameraClearMode clear_mode = clear_mode::Color{{0.1f, 0.1f, 0.1f, 1.0f}};
  std::int32_t priority = 0;
  std::optional<std::string> skybox_path;
  float skybox_brightness = 1000.0f;
  float bloom_intensity = 0.0f;
  // tonemapping and fog_falloff are plain strings, so any string is accepted for them.
  std::string tonemapping = "BlenderFilmic";
  float exposure_ev100 = 0.0f;
  bool fog_enabled = false;
  std::array<float, 4> fog_color{0.5f, 0.5f, 0.5f, 1.0f};
  std::string fog_falloff = "Exponential";
  float fog_density = 0.05f;
  float fog_start = 0.0f;
  float fog_end = 100.0f;
  bool dof_enabled = false;
  float dof_focus_distance = 10.0f;
  float dof_aperture_f_stops = 5.6f;
  bool operator==(const CameraSettings&) const = default;
};

// Returns the all-default record, the same as CameraSettings{}.
inline CameraSettings default_camera_settings() { return CameraSettings{}; }

// Only volume is required. When left out, autoplay defaults to true and looping to false.
struct AudioData {
  float volume = 0.0f;
  float range = 50.0f;
  std::optional<std::string> asset_path;
  bool looping = false;
  bool autoplay = true;
  bool operator==(const AudioData&) const = default;
};

struct AnimationKeyframe {
  float time = 0.0f;  // seconds
  // Each channel is optional: `translation: Some((0.0, 1.0, 0.0))` sets one, and a channel left
  // out stays std::nullopt.
  std::optional<std::array<float, 3>> translation;
  std::optional<std::array<float, 4>> rotation;  // quaternion x, y, z, w
  std::optional<std::array<float, 3>> scale;
  bool operator==(const AnimationKeyframe&) const = default;
};

// A keyframe clip authored in the editor.
struct AnimationClipData {
  std::string name;
  float duration = 0.0f;  // seconds
  // Required, though `keyframes: []` is accepted and gives a clip without keyframes.
  std::vector<AnimationKeyframe> keyframes;
  bool looping = false;
  bool operator==(const AnimationClipData&) const = default;
};

// An animation stored in the entity's glTF asset.
struct GltfAnimation {
  std::string name;
  // Read by read_u64, as an unsigned 64-bit integer.
  std::uint64_t gltf_index = 0;
  bool autoplay = false;
  bool looping = true;
  float speed = 1.0f;
  bool operator==(const GltfAnimation&) const = default;
};

// The first seven fields are required; the shader path, the UV fields and texture_repeat may be
// left out.
struct MaterialData {
  float metallic = 0.0f;
  float roughness = 0.0f;
  std::array<float, 4> base_color{};
  std::array<float, 4> emissive_color{};
  float emissive_strength = 0.0f;
  std::string alpha_mode;
  float reflectance = 0.0f;
  std::optional<std::string> custom_shader_path;
  std::array<float, 2> uv_scale{1.0f, 1.0f};
  std::array<float, 2> uv_offset{0.0f, 0.0f};
  bool texture_repeat = false;
  bool operator==(const MaterialData&) const = default;
};

// mode, speed, sprint_speed and jump_height are required. The key names and tuning values below
// may be left out and keep these defaults.
struct PlayerController {
  std::string mode;  // control mode
  float speed = 0.0f;
  float sprint_speed = 0.0f;
  float jump_height = 0.0f;
  float gravity = 20.0f;
  std::string key_forward = "KeyW";
  std::string key_backward = "KeyS";
  std::string key_left = "KeyA";
  std::string key_right = "KeyD";
  std::string key_jump = "Space";
  std::string key_sprint = "ShiftLeft";
  float rotation_speed = 3.0f;
  float ground_sensor_distance = 0.0f;
  std::string anim_idle;  // animation names, empty for none
  std::string anim_walk;
  std::string anim_jump;
  float wall_probe_dist = 0.45f;
  float wall_slope_threshold = 0.4f;
  float air_slope_threshold = 0.7f;
  bool operator==(const PlayerController&) const = default;
};

// offset, smooth and look_at_target are required; camera_margin and target_name may be left out.
struct CameraFollow {
  std::array<float, 3> offset{};
  float smooth = 0.0f;
  bool look_at_target = false;
  float camera_margin = 0.5f;
  std::string target_name;  // kept in the file, unused by the generated project
  bool operator==(const CameraFollow&) const = default;
};

struct OceanData {
  float amplitude = 0.0f;
  // Exactly two unsigned 32-bit numbers, written as a tuple `(x, y)`.
  std::array<std::uint32_t, 2> spawn_tiles{};
  std::array<float, 4> deep_color{};
  std::array<float, 4> shallow_color{};
  float clarity = 0.0f;
  bool operator==(const OceanData&) const = default;
};

// The enumerator order of both enums matches their name lists in the schema, index for index.
enum class HudKind { Label, ProgressBar, Image, IconGrid };
enum class HudAnchor { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

// Every field is optional in the text, so `HudData()` yields exactly these defaults.
struct HudData {
  HudKind hud_kind = HudKind::Label;
  HudAnchor anchor = HudAnchor::TopLeft;
  std::array<float, 2> offset{10.0f, 10.0f};  // pixels
  std::array<float, 2> size{200.0f, 40.0f};   // pixels
  std::string text = "Score: {score}";
  float font_size = 24.0f;
  std::optional<std::string> font_path;
  std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};
  std::array<float, 4> bar_color{0.2f, 0.8f, 0.2f, 1.0f};
  std::array<float, 4> background_color{0.1f, 0.1f, 0.1f, 0.8f};
  float max_value = 100.0f;
  std::string bind_value;
  std::string bind_max;
  std::optional<std::string> image_path;
  // Unsigned, and read with read_u32, so a negative number in the text is not accepted as a value
  // for them.
  std::uint32_t columns = 5;
  std::uint32_t rows = 1;
  std::optional<std::string> icon_path;
  bool operator==(const HudData&) const = default;
};

enum class TriggerShape { Box, Sphere, Cylinder };

// Every field is optional; shape defaults to Box.
struct TriggerData {
  TriggerShape shape = TriggerShape::Box;
  std::array<float, 3> size{1.0f, 1.0f, 1.0f};
  std::string on_enter_hook;  // kept in the file; the generated project calls fixed hooks
  std::string on_exit_hook;
  std::array<float, 4> preview_color{0.2f, 1.0f, 0.4f, 0.8f};
  bool operator==(const TriggerData&) const = default;
};

struct PathData {
  // Required. It is a list of triples such as `[(0.0, 0.0, 0.0), (1.0, 0.0, 2.0)]`.
  std::vector<std::array<float, 3>> points;
  bool closed = false;
  float speed = 3.0f;
  bool operator==(const PathData&) const = default;
};

// All nine fields may be left out of the text.
struct ParticleData {
  float rate = 20.0f;     // particles per second
  float lifetime = 1.5f;  // seconds
  float speed = 3.0f;
  float spread = 30.0f;  // degrees
  std::array<float, 4> color_start{1.0f, 0.6f, 0.1f, 1.0f};
  std::array<float, 4> color_end{1.0f, 0.1f, 0.0f, 0.0f};
  float size_start = 0.15f;
  float size_end = 0.0f;
  float gravity = 0.0f;
  bool operator==(const ParticleData&) const = default;
};

// All four fields are required; this record has no defaults in use.
struct NavigationData {
  float speed = 0.0f;
  float stop_distance = 0.0f;
  std::string target_entity;  // name of the target entity
  bool rotate_toward_target = false;
  bool operator==(const NavigationData&) const = default;
};

// heightmap_path and texture_path may be left out; the other five fields are required.
struct TerrainData {
  std::optional<std::string> heightmap_path;
  float size_x = 0.0f;
  float size_z = 0.0f;
  float height_scale = 0.0f;
  std::uint32_t subdivisions = 0;
  std::optional<std::string> texture_path;
  float texture_scale = 0.0f;
  bool operator==(const TerrainData&) const = default;
};

struct GaussianSplatData {
  std::optional<std::string> splat_path;
  float point_size = 1.0f;
  bool operator==(const GaussianSplatData&) const = default;
};

// All 28 fields are optional in the text, so `()` gives an entity of kind Empty with no components
// and no tags. 28 stays within the reader's 64-field limit.
struct SavedEntity {
  std::optional<std::string> name;
  std::optional<Transform> transform;
  std::optional<std::uint64_t> parent_index;  // index in SavedScene::entities
  std::optional<std::string> mesh_path;
  std::optional<std::string> mesh_asset_id;
  std::optional<MeshPrimitiveData> mesh_primitive;
  // Written as a bare enumerator name, such as `kind: PointLight`.
  EntityKind kind = EntityKind::Empty;
  std::optional<LightData> light;
  std::optional<CameraSettings> camera;
  std::optional<AudioData> audio;
  // Lists start empty and stay empty when left out.
  std::vector<AnimationClipData> animations;
  std::vector<GltfAnimation> gltf_animations;
  std::optional<MaterialData> material;
  std::optional<std::string> prefab_source;
  bool hidden = false;
  std::optional<PlayerController> player_controller;
  std::optional<CameraFollow> camera_follow;
  std::optional<ColliderConfig> collider;
  bool is_collider_node = false;
  std::optional<OceanData> ocean;
  std::optional<HudData> hud;
  std::optional<TriggerData> trigger;
  std::optional<PathData> path;
  std::optional<ParticleData> particle;
  std::optional<NavigationData> navigation;
  std::optional<TerrainData> terrain;
  std::optional<GaussianSplatData> splat;
  std::vector<std::string> tags;
  bool operator==(const SavedEntity&) const = default;
};

struct AmbientLightData {
  std::array<float, 4> color{};
  float brightness = 0.0f;
  bool operator==(const AmbientLightData&) const = default;
};

// The editor's viewport camera.
struct EditorCameraData {
  // All four fields are required.
  float yaw = 0.0f;
  float pitch = 0.0f;
  float distance = 0.0f;
  std::array<float, 3> pivot{};
  bool operator==(const EditorCameraData&) const = default;
};

// Both fields are required.
struct GameStatesConfig {
  std::vector<std::string> states;
  std::string initial;  // name of the starting state
  bool operator==(const GameStatesConfig&) const = default;
};

// Only entities is required, so `(entities: [])` is the smallest complete scene.
struct SavedScene {
  std::vector<SavedEntity> entities;
  std::optional<AmbientLightData> ambient_light;
  std::optional<EditorCameraData> editor_camera;
  std::optional<GameStatesConfig> game_states;
  bool save_load_enabled = false;
  bool operator==(const SavedScene&) const = default;
};

// Reads a whole scene file. Nothing of a scene is returned when any part of the text is wrong.
std::expected<SavedScene, RonError> parse_scene(std::string_view text);

}  // namespace vorn::motor
