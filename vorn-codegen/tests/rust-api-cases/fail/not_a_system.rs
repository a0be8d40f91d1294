// A system's parameters must all be system parameters.
// expect: does not describe a valid system configuration
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

fn speed(value: f32, mut transforms: Query<&mut Transform>) {
    for mut t in &mut transforms {
        t.translation.x += value;
    }
}

pub fn plugin(app: &mut App) {
    app.add_systems(Update, speed);
}
