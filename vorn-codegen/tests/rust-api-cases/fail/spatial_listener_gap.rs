// SpatialListener::new takes the gap between the ears.
// expect: takes 1 argument
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

pub fn listener() -> SpatialListener {
    SpatialListener::new()
}
