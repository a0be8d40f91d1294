// MessageWriter<T> needs T: Message.
// expect: is not an `Message`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

pub struct Hit(pub u32);

pub fn emit(mut writer: MessageWriter<Hit>) {
    writer.write(Hit(1));
}
