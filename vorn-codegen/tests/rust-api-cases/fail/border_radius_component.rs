// BorderRadius is a field of Node in Bevy 0.18, not a component.
// expect: is not a `Bundle`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

pub fn spawn(mut commands: Commands) {
    commands.spawn((Node::default(), BorderRadius::MAX));
}
