// A struct variant is described with all of its fields: CameraOutputMode::Write has a blend state.
// expect: missing field `blend_state`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_core_pipeline"] }
use bevy::camera::CameraOutputMode;
use bevy::prelude::*;

pub fn overlay() -> CameraOutputMode {
    CameraOutputMode::Write { clear_color: ClearColorConfig::None }
}
