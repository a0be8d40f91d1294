// bevy::post_process exists with the bevy_post_process feature only.
// expect: post_process
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::post_process::dof::DepthOfField;

pub fn dof() -> DepthOfField {
    DepthOfField::default()
}
