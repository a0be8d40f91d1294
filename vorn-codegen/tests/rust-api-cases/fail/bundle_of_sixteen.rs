// Bevy implements Bundle for tuples of at most 15 elements.
// expect: is not a `Bundle`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

#[derive(Component)]
pub struct M;

pub fn spawn(mut commands: Commands) {
    commands.spawn((M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M));
}
