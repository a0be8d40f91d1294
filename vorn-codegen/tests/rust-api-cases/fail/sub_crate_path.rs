// The game depends on bevy, not on its sub-crates.
// expect: bevy_camera
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
pub fn exposure() -> bevy_camera::Exposure {
    bevy_camera::Exposure { ev100: 9.7 }
}
