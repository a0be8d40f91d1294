// Res<T> needs T: Resource.
// expect: is not a `Resource`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

pub struct Settings {
    pub volume: f32,
}

pub fn read(settings: Res<Settings>) -> f32 {
    settings.volume
}
