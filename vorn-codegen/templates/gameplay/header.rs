use bevy::prelude::*;
#[cfg(not(target_os = "android"))]
use bevy::ecs::message::MessageReader;
#[cfg(not(target_os = "android"))]
use bevy::input::mouse::MouseMotion;

/// Nom de touche de l'éditeur -> `KeyCode` Bevy ; toute autre touche donne `KeyW`.
#[allow(dead_code)]
fn str_to_keycode(name: &str) -> KeyCode {
    match name {
        "KeyA" => KeyCode::KeyA,
        "KeyB" => KeyCode::KeyB,
        "KeyC" => KeyCode::KeyC,
        "KeyD" => KeyCode::KeyD,
        "KeyE" => KeyCode::KeyE,
        "KeyF" => KeyCode::KeyF,
        "KeyG" => KeyCode::KeyG,
        "KeyH" => KeyCode::KeyH,
        "KeyI" => KeyCode::KeyI,
        "KeyJ" => KeyCode::KeyJ,
        "KeyK" => KeyCode::KeyK,
        "KeyL" => KeyCode::KeyL,
        "KeyM" => KeyCode::KeyM,
        "KeyN" => KeyCode::KeyN,
        "KeyO" => KeyCode::KeyO,
        "KeyP" => KeyCode::KeyP,
        "KeyQ" => KeyCode::KeyQ,
        "KeyR" => KeyCode::KeyR,
        "KeyS" => KeyCode::KeyS,
        "KeyT" => KeyCode::KeyT,
        "KeyU" => KeyCode::KeyU,
        "KeyV" => KeyCode::KeyV,
        "KeyW" => KeyCode::KeyW,
        "KeyX" => KeyCode::KeyX,
        "KeyY" => KeyCode::KeyY,
        "KeyZ" => KeyCode::KeyZ,
        "Space" => KeyCode::Space,
        "ShiftLeft" => KeyCode::ShiftLeft,
        "ShiftRight" => KeyCode::ShiftRight,
        "ControlLeft" => KeyCode::ControlLeft,
        "ControlRight" => KeyCode::ControlRight,
        "AltLeft" => KeyCode::AltLeft,
        "AltRight" => KeyCode::AltRight,
        "ArrowUp" => KeyCode::ArrowUp,
        "ArrowDown" => KeyCode::ArrowDown,
        "ArrowLeft" => KeyCode::ArrowLeft,
        "ArrowRight" => KeyCode::ArrowRight,
        "Enter" => KeyCode::Enter,
        "Numpad0" => KeyCode::Numpad0,
        "Numpad1" => KeyCode::Numpad1,
        "Numpad2" => KeyCode::Numpad2,
        "Numpad4" => KeyCode::Numpad4,
        "Numpad5" => KeyCode::Numpad5,
        "Numpad6" => KeyCode::Numpad6,
        "Numpad8" => KeyCode::Numpad8,
        _ => KeyCode::KeyW,
    }
}

/// Contrôleur du joueur ; `scene.rs` écrit les valeurs initiales.
#[derive(Component)]
pub struct PlayerMarker {
    pub speed: f32,
    pub sprint_speed: f32,
    pub jump_height: f32,
    pub gravity: f32,
    pub rotation_speed: f32,
    pub mode: String,
    pub key_forward: String,
    pub key_backward: String,
    pub key_left: String,
    pub key_right: String,
    pub key_jump: String,
    pub key_sprint: String,
    pub velocity_y: f32,
    pub on_ground: bool,
    /// Distance des pieds à l'origine de l'entité, utilisée par la sonde de sol.
    pub ground_sensor_distance: f32,
    pub is_moving: bool,
    pub wall_probe_dist: f32,
    pub wall_slope_threshold: f32,
    pub air_slope_threshold: f32,
}

