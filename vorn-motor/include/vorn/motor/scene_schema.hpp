// The RON text form of the scene records: names, fields in file order, which fields are required.
// Fields left out of the text keep the defaults of the records (scene.hpp, math.hpp, physics.hpp).
#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "vorn/motor/math.hpp"
#include "vorn/motor/physics.hpp"
#include "vorn/motor/ron_schema.hpp"
#include "vorn/motor/scene.hpp"

namespace vorn::motor {

// ---------------------------------------------------------------- math

template <>
struct RonSchema<Vec3> {
  // The name is checked only when the text writes one, as in `Vec3(x: 0.0, y: 1.0, z: 0.0)`; a
  // bare `(x: ..., y: ..., z: ...)` is accepted unless explicit_struct_names is on.
  static constexpr std::string_view name = "Vec3";
  // All three are required, giving a mask of 0b111. `(x: 1.0, z: 3.0)` fails and names y, the
  // lowest unseen required bit.
  static constexpr auto fields = std::tuple{
      ron::required("x", &Vec3::x),
      ron::required("y", &Vec3::y),
      ron::required("z", &Vec3::z),
  };
};

template <>
struct RonSchema<Quat> {
  static constexpr std::string_view name = "Quat";
  // Four required fields give the mask 0b1111 = 15. The fields may appear in any order; this order
  // only speeds lookup through the hint.
  static constexpr auto fields = std::tuple{
      ron::required("x", &Quat::x),
      ron::required("y", &Quat::y),
      ron::required("z", &Quat::z),
      ron::required("w", &Quat::w),
  };
};

template <>
struct RonSchema<Transform> {
  static constexpr std::string_view name = "Transform";
  // All three members are required; each is read as its member's own type.
  static constexpr auto fields = std::tuple{
      ron::required("position", &Transform::position),
      ron::required("rotation", &Transform::rotation),
      ron::required("scale", &Transform::scale),
  };
};

// ---------------------------------------------------------------- physics

template <>
struct RonSchema<collider::Cuboid> {
  static constexpr std::string_view name = "Cuboid";
  // Read as a record alternative after its variant name, as in `Cuboid(half_x: 0.5, half_y: 0.5,
  // half_z: 0.5)`.
  static constexpr auto fields = std::tuple{
      ron::required("half_x", &collider::Cuboid::half_x),
      ron::required("half_y", &collider::Cuboid::half_y),
      ron::required("half_z", &collider::Cuboid::half_z),
  };
};

template <>
struct RonSchema<collider::Sphere> {
  static constexpr std::string_view name = "Sphere";
  // The single required radius gives the mask 1.
  static constexpr auto fields = std::tuple{
      ron::required("radius", &collider::Sphere::radius),
  };
};

template <>
struct RonSchema<collider::Capsule> {
  // "Sphere" and "Cylinder" also appear in TriggerShape's names. They do not clash, because each
  // lookup searches only the names of the type being read.
  static constexpr std::string_view name = "Capsule";
  static constexpr auto fields = std::tuple{
      ron::required("half_length", &collider::Capsule::half_length),
      ron::required("radius", &collider::Capsule::radius),
  };
};

template <>
struct RonSchema<collider::Cylinder> {
  static constexpr std::string_view name = "Cylinder";
  static constexpr auto fields = std::tuple{
      ron::required("half_height", &collider::Cylinder::half_height),
      ron::required("radius", &collider::Cylinder::radius),
  };
};

template <>
struct RonSchema<collider::ConvexHull> {
  static constexpr std::string_view name = "ConvexHull";
  // Both mesh-path alternatives have one required string field, so only the variant name tells
  // them apart.
  static constexpr auto fields = std::tuple{
      ron::required("mesh_path", &collider::ConvexHull::mesh_path),
  };
};

template <>
struct RonSchema<collider::TriMesh> {
  static constexpr std::string_view name = "TriMesh";
  static constexpr auto fields = std::tuple{
      ron::required("mesh_path", &collider::TriMesh::mesh_path),
  };
};

// Has only a name, so it satisfies none of the Record, Newtype or UnitEnum concepts.
template <>
struct RonSchema<ColliderShape> {
  static constexpr std::string_view name = "ColliderShape";
};

template <>
struct RonSchema<PhysicsBodyType> {
  static constexpr std::string_view name = "PhysicsBodyType";
  // The index of each name becomes the enumerator value: "Kinematic" gives
  // static_cast<PhysicsBodyType>(2).
  static constexpr std::array<std::string_view, 3> variants = {"Static", "Dynamic", "Kinematic"};
};

template <>
struct RonSchema<ColliderConfig> {
  static constexpr std::string_view name = "ColliderConfig";
  // The first five fields are required and material_name is not, giving the mask 0b11111 = 31. A
  // config without shape fails and names shape first.
  static constexpr auto fields = std::tuple{
      ron::required("shape", &ColliderConfig::shape),
      ron::required("body_type", &ColliderConfig::body_type),
      ron::required("is_sensor", &ColliderConfig::is_sensor),
      ron::required("memberships", &ColliderConfig::memberships),
      ron::required("filters", &ColliderConfig::filters),
      ron::field("material_name", &ColliderConfig::material_name),
  };
};

// ---------------------------------------------------------------- scene

template <>
struct RonSchema<EntityKind> {
  static constexpr std::string_view name = "EntityKind";
  // Thirteen names, one per EntityKind enumerator in the same order. "Trigger" is at index 8 and
  // gives EntityKind::Trigger.
  static constexpr std::array<std::string_view, 13> variants = {
      "Empty", "Camera3d", "DirectionalLight", "PointLight", "SpotLight",     "AudioSource",  "Ocean",
      "Hud",   "Trigger",  "Path",             "Particle",   "Terrain",       "GaussianSplat"};
};

template <>
struct RonSchema<MeshPrimitiveData> {
  static constexpr std::string_view name = "MeshPrimitiveData";
  // shape and color are required, giving the mask 0b11 = 3; the five textures may be left out and
  // stay std::nullopt.
  static constexpr auto fields = std::tuple{
      ron::required("shape", &MeshPrimitiveData::shape),
      ron::required("color", &MeshPrimitiveData::color),
      ron::field("base_color_texture", &MeshPrimitiveData::base_color_texture),
      ron::field("emissive_texture", &MeshPrimitiveData::emissive_texture),
      ron::field("normal_map_texture", &MeshPrimitiveData::normal_map_texture),
      ron::field("metallic_roughness_texture", &MeshPrimitiveData::metallic_roughness_texture),
      ron::field("occlusion_texture", &MeshPrimitiveData::occlusion_texture),
  };
};

template <>
struct RonSchema<LightData> {
  static constexpr std::string_view name = "LightData";
  // Three required fields give the mask 7. `(color: (1.0, 1.0, 1.0, 1.0), intensity: 800.0,
  // shadows: true)` leaves range at 20.0 and the angles at their defaults.
  static constexpr auto fields = std::tuple{
      ron::required("color", &LightData::color),
      ron::required("intensity", &LightData::intensity),
      ron::required("shadows", &LightData::shadows),
      ron::field("range", &LightData::range),
      ron::field("radius", &LightData::radius),
      ron::field("soft_shadows", &LightData::soft_shadows),
      ron::field("outer_angle", &LightData::outer_angle),
      ron::field("inner_angle", &LightData::inner_angle),
  };
};

template <>
struct RonSchema<clear_mode::Color> {
  static constexpr std::string_view name = "Color";
  // A member pointer named value makes this alternative a Newtype. Because rgba is a std::array,
  // unwrap_variant_newtypes lets the tuple share the variant's parentheses.
  static constexpr auto value = &clear_mode::Color::rgba;
};

template <>
struct RonSchema<clear_mode::Skybox> {
  // Has no fields and no value, so read_alternative reads nothing after the name `Skybox`.
  static constexpr std::string_view name = "Skybox";
};

template <>
struct RonSchema<clear_mode::None> {
  // This "None" is a variant name, matched by read_variant. Only a std::optional field treats
  // `None` as empty.
  static constexpr std::string_view name = "None";
};

template <>
struct RonSchema<CameraClearMode> {
  // The variant's own name identifies the type in read_variant_name and in unknown-variant
  // messages; the alternatives supply the names that are matched.
  static constexpr std::string_view name = "CameraClearMode";
};

template <>
struct RonSchema<CameraSettings> {
  static constexpr std::string_view name = "CameraSettings";
  // Nineteen fields, five required (mask 31). A camera that gives only fov_degrees, near, far,
  // clear_mode and priority keeps the other fourteen defaults.
  static constexpr auto fields = std::tuple{
      ron::required("fov_degrees", &CameraSettings::fov_degrees),
      ron::required("near", &CameraSettings::near),
      ron::required("far", &CameraSettings::far),
      ron::required("clear_mode", &CameraSettings::clear_mode),
      ron::required("priority", &CameraSettings::priority),
      ron::field("skybox_path", &CameraSettings::skybox_path),
      ron::field("skybox_brightness", &CameraSettings::skybox_brightness),
      ron::field("bloom_intensity", &CameraSettings::bloom_intensity),
      ron::field("tonemapping", &CameraSettings::tonemapping),
      ron::field("exposure_ev100", &CameraSettings::exposure_ev100),
      ron::field("fog_enabled", &CameraSettings::fog_enabled),
      ron::field("fog_color", &CameraSettings::fog_color),
      ron::field("fog_falloff", &CameraSettings::fog_falloff),
      ron::field("fog_density", &CameraSettings::fog_density),
      ron::field("fog_start", &CameraSettings::fog_start),
      ron::field("fog_end", &CameraSettings::fog_end),
      ron::field("dof_enabled", &CameraSettings::dof_enabled),
      ron::field("dof_focus_distance", &CameraSettings::dof_focus_distance),
      ron::field("dof_aperture_f_stops", &CameraSettings::dof_aperture_f_stops),
  };
};

template <>
struct RonSchema<AudioData> {
  static constexpr std::string_view name = "AudioData";
  // Only volume is required, so the mask is 1; `(volume: 0.8)` is a complete AudioData.
  static constexpr auto fields = std::tuple{
      ron::required("volume", &AudioData::volume),
      ron::field("range", &AudioData::range),
      ron::field("asset_path", &AudioData::asset_path),
      ron::field("looping", &AudioData::looping),
      ron::field("autoplay", &AudioData::autoplay),
  };
};

template <>
struct RonSchema<AnimationKeyframe> {
  static constexpr std::string_view name = "AnimationKeyframe";
  // time is required. The three optional channels may be written `Some((...))`, or as a bare tuple
  // when implicit_some is on.
  static constexpr auto fields = std::tuple{
      ron::required("time", &AnimationKeyframe::time),
      ron::field("translation", &AnimationKeyframe::translation),
      ron::field("rotation", &AnimationKeyframe::rotation),
      ron::field("scale", &AnimationKeyframe::scale),
  };
};

template <>
struct RonSchema<AnimationClipData> {
  static constexpr std::string_view name = "AnimationClipData";
  // Three required fields give the mask 7; an empty `keyframes: []` still counts as present.
  static constexpr auto fields = std::tuple{
      ron::required("name", &AnimationClipData::name),
      ron::required("duration", &AnimationClipData::duration),
      ron::required("keyframes", &AnimationClipData::keyframes),
      ron::field("looping", &AnimationClipData::looping),
  };
};

template <>
struct RonSchema<GltfAnimation> {
  static constexpr std::string_view name = "GltfAnimation";
  // name and gltf_index are required; autoplay, looping and speed keep false, true and 1.0 when
  // left out.
  static constexpr auto fields = std::tuple{
      ron::required("name", &GltfAnimation::name),
      ron::required("gltf_index", &GltfAnimation::gltf_index),
      ron::field("autoplay", &GltfAnimation::autoplay),
      ron::field("looping", &GltfAnimation::looping),
      ron::field("speed", &GltfAnimation::speed),
  };
};

template <>
struct RonSchema<MaterialData> {
  static constexpr std::string_view name = "MaterialData";
  // The first seven fields are required, giving the mask 0b1111111 = 127. Leaving out alpha_mode
  // and reflectance reports alpha_mode, the lower bit.
  static constexpr auto fields = std::tuple{
      ron::required("metallic", &MaterialData::metallic),
      ron::required("roughness", &MaterialData::roughness),
      ron::required("base_color", &MaterialData::base_color),
      ron::required("emissive_color", &MaterialData::emissive_color),
      ron::required("emissive_strength", &MaterialData::emissive_strength),
      ron::required("alpha_mode", &MaterialData::alpha_mode),
      ron::required("reflectance", &MaterialData::reflectance),
      ron::field("custom_shader_path", &MaterialData::custom_shader_path),
      ron::field("uv_scale", &MaterialData::uv_scale),
      ron::field("uv_offset", &MaterialData::uv_offset),
      ron::field("texture_repeat", &MaterialData::texture_repeat),
  };
};

template <>
struct RonSchema<PlayerController> {
  static constexpr std::string_view name = "PlayerController";
  // Four required fields (mask 15) and fifteen optional ones; `(mode: "...", speed: 5.0,
  // sprint_speed: 8.0, jump_height: 1.2)` keeps every key default.
  static constexpr auto fields = std::tuple{
      ron::required("mode", &PlayerController::mode),
      ron::required("speed", &PlayerController::speed),
      ron::required("sprint_speed", &PlayerController::sprint_speed),
      ron::required("jump_height", &PlayerController::jump_height),
      ron::field("gravity", &PlayerController::gravity),
      ron::field("key_forward", &PlayerController::key_forward),
      ron::field("key_backward", &PlayerController::key_backward),
      ron::field("key_left", &PlayerController::key_left),
      ron::field("key_right", &PlayerController::key_right),
      ron::field("key_jump", &PlayerController::key_jump),
      ron::field("key_sprint", &PlayerController::key_sprint),
      ron::field("rotation_speed", &PlayerController::rotation_speed),
      ron::field("ground_sensor_distance", &PlayerController::ground_sensor_distance),
      ron::field("anim_idle", &PlayerController::anim_idle),
      ron::field("anim_walk", &PlayerController::anim_walk),
      ron::field("anim_jump", &PlayerController::anim_jump),
      ron::field("wall_probe_dist", &PlayerController::wall_probe_dist),
      ron::field("wall_slope_threshold", &PlayerController::wall_slope_threshold),
      ron::field("air_slope_threshold", &PlayerController::air_slope_threshold),
  };
};

template <>
struct RonSchema<CameraFollow> {
  static constexpr std::string_view name = "CameraFollow";
  // offset, smooth and look_at_target are required (mask 7).
  static constexpr auto fields = std::tuple{
      ron::required("offset", &CameraFollow::offset),
      ron::required("smooth", &CameraFollow::smooth),
      ron::required("look_at_target", &CameraFollow::look_at_target),
      ron::field("camera_margin", &CameraFollow::camera_margin),
      ron::field("target_name", &CameraFollow::target_name),
  };
};

template <>
struct RonSchema<OceanData> {
  static constexpr std::string_view name = "OceanData";
  // All five fields are required (mask 31); spawn_tiles must be exactly two unsigned numbers, such
  // as `(4, 4)`.
  static constexpr auto fields = std::tuple{
      ron::required("amplitude", &OceanData::amplitude),
      ron::required("spawn_tiles", &OceanData::spawn_tiles),
      ron::required("deep_color", &OceanData::deep_color),
      ron::required("shallow_color", &OceanData::shallow_color),
      ron::required("clarity", &OceanData::clarity),
  };
};

template <>
struct RonSchema<HudKind> {
  static constexpr std::string_view name = "HudKind";
  // The indices follow HudKind's enumerators, so "IconGrid" gives static_cast<HudKind>(3).
  static constexpr std::array<std::string_view, 4> variants = {"Label", "ProgressBar", "Image", "IconGrid"};
};

template <>
struct RonSchema<HudAnchor> {
  static constexpr std::string_view name = "HudAnchor";
  // Seven names in HudAnchor's enumerator order; "Center", at index 6, is last.
  static constexpr std::array<std::string_view, 7> variants = {
      "TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter", "BottomRight", "Center"};
};

template <>
struct RonSchema<HudData> {
  static constexpr std::string_view name = "HudData";
  // All seventeen fields are optional, so the required mask is 0 and read_fields never reports a
  // missing field for HudData.
  static constexpr auto fields = std::tuple{
      ron::field("hud_kind", &HudData::hud_kind),
      ron::field("anchor", &HudData::anchor),
      ron::field("offset", &HudData::offset),
      ron::field("size", &HudData::size),
      ron::field("text", &HudData::text),
      ron::field("font_size", &HudData::font_size),
      ron::field("font_path", &HudData::font_path),
      ron::field("color", &HudData::color),
      ron::field("bar_color", &HudData::bar_color),
      ron::field("background_color", &HudData::background_color),
      ron::field("max_value", &HudData::max_value),
      ron::field("bind_value", &HudData::bind_value),
      ron::field("bind_max", &HudData::bind_max),
      ron::field("image_path", &HudData::image_path),
      ron::field("columns", &HudData::columns),
      ron::field("rows", &HudData::rows),
      ron::field("icon_path", &HudData::icon_path),
  };
};

template <>
struct RonSchema<TriggerShape> {
  static constexpr std::string_view name = "TriggerShape";
  // Names the enumerators Box, Sphere and Cylinder at indices 0, 1 and 2.
  static constexpr std::array<std::string_view, 3> variants = {"Box", "Sphere", "Cylinder"};
};

template <>
struct RonSchema<TriggerData> {
  static constexpr std::string_view name = "TriggerData";
  // Every field is optional, so `()` gives a Box of size (1, 1, 1) with the default preview color.
  static constexpr auto fields = std::tuple{
      ron::field("shape", &TriggerData::shape),
      ron::field("size", &TriggerData::size),
      ron::field("on_enter_hook", &TriggerData::on_enter_hook),
      ron::field("on_exit_hook", &TriggerData::on_exit_hook),
      ron::field("preview_color", &TriggerData::preview_color),
  };
};

template <>
struct RonSchema<PathData> {
  static constexpr std::string_view name = "PathData";
  // points is required (bit 0); `points: []` counts as given, while leaving the field out fails.
  static constexpr auto fields = std::tuple{
      ron::required("points", &PathData::points),
      ron::field("closed", &PathData::closed),
      ron::field("speed", &PathData::speed),
  };
};

template <>
struct RonSchema<ParticleData> {
  static constexpr std::string_view name = "ParticleData";
  // All nine fields are optional, so the mask is 0.
  static constexpr auto fields = std::tuple{
      ron::field("rate", &ParticleData::rate),
      ron::field("lifetime", &ParticleData::lifetime),
      ron::field("speed", &ParticleData::speed),
      ron::field("spread", &ParticleData::spread),
      ron::field("color_start", &ParticleData::color_start),
      ron::field("color_end", &ParticleData::color_end),
      ron::field("size_start", &ParticleData::size_start),
      ron::field("size_end", &ParticleData::size_end),
      ron::field("gravity", &ParticleData::gravity),
  };
};

template <>
struct RonSchema<NavigationData> {
  static constexpr std::string_view name = "NavigationData";
  // All four fields are required, giving the mask 15.
  static constexpr auto fields = std::tuple{
      ron::required("speed", &NavigationData::speed),
      ron::required("stop_distance", &NavigationData::stop_distance),
      ron::required("target_entity", &NavigationData::target_entity),
      ron::required("rotate_toward_target", &NavigationData::rotate_toward_target),
  };
};

template <>
struct RonSchema<TerrainData> {
  static constexpr std::string_view name = "TerrainData";
  // Required and optional fields are interleaved: bits 1, 2, 3, 4 and 6 give the mask 94. Missing
  // both size_z and texture_scale leaves 68, and countr_zero reports size_z.
  static constexpr auto fields = std::tuple{
      ron::field("heightmap_path", &TerrainData::heightmap_path),
      ron::required("size_x", &TerrainData::size_x),
      ron::required("size_z", &TerrainData::size_z),
      ron::required("height_scale", &TerrainData::height_scale),
      ron::required("subdivisions", &TerrainData::subdivisions),
      ron::field("texture_path", &TerrainData::texture_path),
      ron::required("texture_scale", &TerrainData::texture_scale),
  };
};

template <>
struct RonSchema<GaussianSplatData> {
  static constexpr std::string_view name = "GaussianSplatData";
  // Both fields are optional; a splat with no text keeps point_size 1.0 and no path.
  static constexpr auto fields = std::tuple{
      ron::field("splat_path", &GaussianSplatData::splat_path),
      ron::field("point_size", &GaussianSplatData::point_size),
  };
};

template <>
struct RonSchema<SavedEntity> {
  static constexpr std::string_view name = "SavedEntity";
  // Twenty-eight optional fields, each tracked as one bit of the reader's 64-bit set. Text written
  // in this order is matched at the hinted index on the first try.
  static constexpr auto fields = std::tuple{
      ron::field("name", &SavedEntity::name),
      ron::field("transform", &SavedEntity::transform),
      ron::field("parent_index", &SavedEntity::parent_index),
      ron::field("mesh_path", &SavedEntity::mesh_path),
      ron::field("mesh_asset_id", &SavedEntity::mesh_asset_id),
      ron::field("mesh_primitive", &SavedEntity::mesh_primitive),
      ron::field("kind", &SavedEntity::kind),
      ron::field("light", &SavedEntity::light),
      ron::field("camera", &SavedEntity::camera),
      ron::field("audio", &SavedEntity::audio),
      ron::field("animations", &SavedEntity::animations),
      ron::field("gltf_animations", &SavedEntity::gltf_animations),
      ron::field("material", &SavedEntity::material),
      ron::field("prefab_source", &SavedEntity::prefab_source),
      ron::field("hidden", &SavedEntity::hidden),
      ron::field("player_controller", &SavedEntity::player_controller),
      ron::field("camera_follow", &SavedEntity::camera_follow),
      ron::field("collider", &SavedEntity::collider),
      ron::field("is_collider_node", &SavedEntity::is_collider_node),
      ron::field("ocean", &SavedEntity::ocean),
      ron::field("hud", &SavedEntity::hud),
      ron::field("trigger", &SavedEntity::trigger),
      ron::field("path", &SavedEntity::path),
      ron::field("particle", &SavedEntity::particle),
      ron::field("navigation", &SavedEntity::navigation),
      ron::field("terrain", &SavedEntity::terrain),
      ron::field("splat", &SavedEntity::splat),
      ron::field("tags", &SavedEntity::tags),
  };
};

template <>
struct RonSchema<AmbientLightData> {
  static constexpr std::string_view name = "AmbientLightData";
  // color and brightness are both required, giving the mask 3.
  static constexpr auto fields = std::tuple{
      ron::required("color", &AmbientLightData::color),
      ron::required("brightness", &AmbientLightData::brightness),
  };
};

template <>
struct RonSchema<EditorCameraData> {
  static constexpr std::string_view name = "EditorCameraData";
  // All four fields are required, giving the mask 15.
  static constexpr auto fields = std::tuple{
      ron::required("yaw", &EditorCameraData::yaw),
      ron::required("pitch", &EditorCameraData::pitch),
      ron::required("distance", &EditorCameraData::distance),
      ron::required("pivot", &EditorCameraData::pivot),
  };
};

template <>
struct RonSchema<GameStatesConfig> {
  static constexpr std::string_view name = "GameStatesConfig";
  // Both fields are required; `states: []` counts as given.
  static constexpr auto fields = std::tuple{
      ron::required("states", &GameStatesConfig::states),
      ron::required("initial", &GameStatesConfig::initial),
  };
};

template <>
struct RonSchema<SavedScene> {
  static constexpr std::string_view name = "SavedScene";
  // Only entities is required (mask 1). The other four keep the SavedScene defaults: no ambient
  // light, editor camera or game states, and save_load_enabled false.
  static constexpr auto fields = std::tuple{
      ron::required("entities", &SavedScene::entities),
      ron::field("ambient_light", &SavedScene::ambient_light),
      ron::field("editor_camera", &SavedScene::editor_camera),
      ron::field("game_states", &SavedScene::game_states),
      ron::field("save_load_enabled", &SavedScene::save_load_enabled),
  };
};

}  // namespace vorn::motor
