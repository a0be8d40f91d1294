// Bloom moved to bevy::post_process::bloom.
// expect: core_pipeline::bloom
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::core_pipeline::bloom::Bloom;

pub fn bloom() -> Bloom {
    Bloom::NATURAL
}
