// include_bytes! of a file the export did not write.
// expect: couldn't read
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
pub static HEIGHTMAP: &[u8] = include_bytes!("../assets/terrain/height.png");
