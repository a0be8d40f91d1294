// Node has no such field.
// expect: no field named `corner_radius`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

pub fn node() -> Node {
    Node { corner_radius: Val::Px(3.0), ..default() }
}
