// Component lines of cameras, lights and sound sources.
#include <numbers>
#include <string_view>
#include <variant>

#include <vorn/base/overloaded.hpp>

#include "generator/lines.hpp"
#include "vorn/codegen/scene_gen.hpp"

namespace vorn::codegen {
namespace {

using base::Overloaded;

// One branch per clear mode: Color and None emit a Camera component carrying the clear setting,
// while Skybox adds a Skybox component and no Camera override.
void gen_clear_mode(std::string_view ind, const motor::CameraSettings& camera, std::string& out) {
  std::visit(Overloaded{
                 [&](const motor::clear_mode::Color& color) {
                   line(out, "{}    Camera {{", ind);
                   line(out,
                        "{}        clear_color: ClearColorConfig::Custom(Color::srgba({:.6}, {:.6}, "
                        "{:.6}, {:.6})),",
                        ind, F32{color.rgba[0]}, F32{color.rgba[1]}, F32{color.rgba[2]}, F32{color.rgba[3]});
                   line(out, "{}        ..Default::default()", ind);
                   line(out, "{}    }},", ind);
                 },
                 [&](const motor::clear_mode::None&) {
                   line(out, "{}    Camera {{", ind);
                   line(out, "{}        clear_color: ClearColorConfig::None,", ind);
                   line(out, "{}        ..Default::default()", ind);
                   line(out, "{}    }},", ind);
                 },
                 [&](const motor::clear_mode::Skybox&) {
                   // Skybox mode without an image path emits nothing, so the camera keeps the
                   // default clear.
                   if (!camera.skybox_path) return;
                   line(out, "{}    bevy::core_pipeline::Skybox {{", ind);
                   line(out, "{}        image: asset_server.load(\"{}\"),", ind,
                        StrLit{to_asset_relative(*camera.skybox_path)});
                   line(out, "{}        brightness: {:.1},", ind, F32{camera.skybox_brightness});
                   line(out, "{}        rotation: Quat::IDENTITY,", ind);
                   line(out, "{}    }},", ind);
                 },
             },
             camera.clear_mode);
}

// Matching is exact and case-sensitive; unknown, empty or misspelled names fall back to
// BlenderFilmic.
std::string_view tonemapping_variant(std::string_view name) {
  static constexpr std::string_view known[] = {
      "AgX", "None", "Reinhard", "AcesFitted", "TonyMcMapface", "ReinhardLuminance", "SomewhatBoringDisplayTransform",
  };
  for (const auto variant : known) {
    if (name == variant) return variant;
  }
  return "BlenderFilmic";
}

void gen_fog(std::string_view ind, const motor::CameraSettings& camera, std::string& out) {
  line(out, "{}    bevy::pbr::DistanceFog {{", ind);
  line(out, "{}        color: Color::srgba({:.6}, {:.6}, {:.6}, {:.6}),", ind,
       F32{camera.fog_color[0]}, F32{camera.fog_color[1]}, F32{camera.fog_color[2]}, F32{camera.fog_color[3]});
  // Only "Linear" and "ExponentialSquared" are recognised; any other value, including an empty
  // one, gives Exponential with the density.
  if (camera.fog_falloff == "Linear") {
    line(out, "{}        falloff: bevy::pbr::FogFalloff::Linear {{ start: {:.6}, end: {:.6} }},", ind,
         F32{camera.fog_start}, F32{camera.fog_end});
  } else if (camera.fog_falloff == "ExponentialSquared") {
    line(out, "{}        falloff: bevy::pbr::FogFalloff::ExponentialSquared {{ density: {:.6} }},", ind,
         F32{camera.fog_density});
  } else {
    line(out, "{}        falloff: bevy::pbr::FogFalloff::Exponential {{ density: {:.6} }},", ind,
         F32{camera.fog_density});
  }
  line(out, "{}        ..Default::default()", ind);
  line(out, "{}    }},", ind);
}

void gen_light_color(std::string_view ind, const motor::LightData& light, std::string& out) {
  line(out, "{}        color: Color::srgba({:.6}, {:.6}, {:.6}, {:.6}),", ind, F32{light.color[0]},
       F32{light.color[1]}, F32{light.color[2]}, F32{light.color[3]});
}

// Closes the light struct opened by the caller; ..default() fills the fields not written.
void gen_light_tail(std::string_view ind, const motor::LightData& light, std::string& out) {
  line(out, "{}        shadows_enabled: {},", ind, light.shadows);
  line(out, "{}        ..default()", ind);
  line(out, "{}    }},", ind);
}

}  // namespace

void gen_camera3d(std::string_view ind, const motor::CameraSettings& camera, std::string& out) {
  // The editor stores degrees; the engine wants radians, converted in f32 as the game would.
  constexpr float radians_per_degree = 0.017453292f;
  line(out, "{}    Camera3d::default(),", ind);
  line(out, "{}    Projection::Perspective(PerspectiveProjection {{", ind);
  line(out, "{}        fov: {:.6},", ind, F32{camera.fov_degrees * radians_per_degree});
  line(out, "{}        near: {:.6},", ind, F32{camera.near});
  // far is printed with one decimal only, so finer values are rounded.
  line(out, "{}        far: {:.1},", ind, F32{camera.far});
  line(out, "{}        ..Default::default()", ind);
  line(out, "{}    }}),", ind);
  gen_clear_mode(ind, camera, out);
  // Bloom is added only for a positive intensity; zero or a negative value omits it.
  if (camera.bloom_intensity > 0) {
    line(out, "{}    bevy::post_process::bloom::Bloom {{ intensity: {:.6}, ..Default::default() }},", ind,
         F32{camera.bloom_intensity});
  }
  line(out, "{}    bevy::core_pipeline::tonemapping::Tonemapping::{},", ind, tonemapping_variant(camera.tonemapping));
  // Exposure is omitted only at exactly 0, so a negative EV100 is still written.
  if (camera.exposure_ev100 != 0) {
    line(out, "{}    bevy::camera::Exposure {{ ev100: {:.6} }},", ind, F32{camera.exposure_ev100});
  }
  if (camera.dof_enabled) {
    line(out,
         "{}    bevy::post_process::dof::DepthOfField {{ focal_distance: {:.4}, aperture_f_stops: {:.4}, "
         "..Default::default() }},",
         ind, F32{camera.dof_focus_distance}, F32{camera.dof_aperture_f_stops});
  }
  // Fog comes last, after every other camera component.
  if (camera.fog_enabled) gen_fog(ind, camera, out);
}

void gen_directional_light(std::string_view ind, const motor::LightData& light, std::string& out) {
  line(out, "{}    DirectionalLight {{", ind);
  gen_light_color(ind, light, out);
  // Directional lights take the intensity as illuminance, while point and spot lights take it as
  // intensity.
  line(out, "{}        illuminance: {:.1},", ind, F32{light.intensity});
  gen_light_tail(ind, light, out);
}

void gen_point_light(std::string_view ind, const motor::LightData& light, std::string& out) {
  line(out, "{}    PointLight {{", ind);
  gen_light_color(ind, light, out);
  line(out, "{}        intensity: {:.1},", ind, F32{light.intensity});
  line(out, "{}        range: {:.3},", ind, F32{light.range});
  line(out, "{}        radius: {:.4},", ind, F32{light.radius});
  gen_light_tail(ind, light, out);
}

void gen_spot_light(std::string_view ind, const motor::LightData& light, std::string& out) {
  line(out, "{}    SpotLight {{", ind);
  gen_light_color(ind, light, out);
  line(out, "{}        intensity: {:.1},", ind, F32{light.intensity});
  line(out, "{}        range: {:.3},", ind, F32{light.range});
  line(out, "{}        outer_angle: {:.6},", ind, F32{light.outer_angle});
  line(out, "{}        inner_angle: {:.6},", ind, F32{light.inner_angle});
  gen_light_tail(ind, light, out);
}

void gen_audio_source(std::string_view ind, const motor::AudioData& audio, std::string& out) {
  // Without an asset path no AudioPlayer is emitted, but PlaybackSettings still is.
  if (audio.asset_path) {
    line(out, "{}    AudioPlayer::new(asset_server.load(\"{}\")),", ind, StrLit{to_asset_relative(*audio.asset_path)});
  }
  line(out, "{}    PlaybackSettings {{", ind);
  // The looping flag is written as a Rust bool literal, so the game picks Loop or Once at run time
  // through the emitted if.
  line(out,
       "{}        mode: if {} {{ bevy::audio::PlaybackMode::Loop }} else {{ bevy::audio::PlaybackMode::Once }},",
       ind, audio.looping);
  line(out, "{}        volume: bevy::audio::Volume::Linear({:.3}),", ind, F32{audio.volume});
  // paused is the negation of autoplay, e.g. autoplay false gives paused: !false.
  line(out, "{}        paused: !{},", ind, audio.autoplay);
  if (audio.range > 0) {
    // Heard from the scene's listener: full volume within the range, then fading with the square
    // of the distance (the audio engine's law, at the scale 1 / range).
    line(out, "{}        spatial: true,", ind);
    // A range of 50 gives a scale of 1.0 / 50.000.
    line(out, "{}        spatial_scale: Some(bevy::audio::SpatialScale::new(1.0 / {:.3})),", ind, F32{audio.range});
  }
  line(out, "{}        ..default()", ind);
  line(out, "{}    }},", ind);
}

// White light with shadows; outer and inner cone angles of π/4 and π/6, that is 45° and 30°.
motor::LightData default_light() {
  motor::LightData light;
  light.color = {1.0f, 1.0f, 1.0f, 1.0f};
  light.intensity = 10000.0f;
  light.shadows = true;
  light.range = 20.0f;
  light.radius = 0.0f;
  light.outer_angle = std::numbers::pi_v<float> / 4;
  light.inner_angle = std::numbers::pi_v<float> / 6;
  return light;
}

// Full volume, heard within 50 units, played once as soon as it spawns.
motor::AudioData default_audio() {
  motor::AudioData audio;
  audio.volume = 1.0f;
  audio.range = 50.0f;
  audio.looping = false;
  audio.autoplay = true;
  return audio;
}

}  // namespace vorn::codegen
