// ChildOf is an immutable component: it cannot be queried mutably.
// expect: Mutable
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

pub fn reparent(mut links: Query<&mut ChildOf>) {
    for _ in &mut links {}
}
