// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_winit` 0.18.1: the window backend plugin. It uses `winit`, whose Linux build stops
//! with a compile error when neither its `x11` nor its `wayland` feature is on — features
//! that only the `x11`/`wayland` features of `bevy_winit` (and of `bevy`) switch on.
#![allow(unused_variables, clippy::all)]

use core::time::Duration;

use bevy_app::{App, Plugin};
use bevy_ecs::resource::Resource;

// Links the winit crate as the real plugin does.
pub use winit;

// crates/bevy_winit/src/lib.rs:72
#[derive(Default)]
pub struct WinitPlugin {
    pub run_on_any_thread: bool,
}

// crates/bevy_winit/src/lib.rs:85
impl Plugin for WinitPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

mod winit_config {
    use super::*;
// crates/bevy_winit/src/winit_config.rs:6
#[derive(Debug, Resource, Clone)]
pub struct WinitSettings {
    pub focused_mode: UpdateMode,
    pub unfocused_mode: UpdateMode,
}

// crates/bevy_winit/src/winit_config.rs:84
#[derive(Debug, Clone, Copy, PartialEq)]
pub enum UpdateMode {
    Continuous,
    Reactive {
    wait: Duration,
    react_to_device_events: bool,
    react_to_user_events: bool,
    react_to_window_events: bool,
    },
}
// crates/bevy_winit/src/winit_config.rs:13
impl WinitSettings {
    // crates/bevy_winit/src/winit_config.rs:18
    pub fn game() -> Self {
        todo!()
    }
    // crates/bevy_winit/src/winit_config.rs:31
    pub fn desktop_app() -> Self {
        todo!()
    }
    // crates/bevy_winit/src/winit_config.rs:44
    pub fn mobile() -> Self {
        todo!()
    }
    // crates/bevy_winit/src/winit_config.rs:54
    pub fn continuous() -> Self {
        todo!()
    }
    // crates/bevy_winit/src/winit_config.rs:64
    pub fn update_mode(&self, focused: bool) -> UpdateMode {
        todo!()
    }
}

// crates/bevy_winit/src/winit_config.rs:72
impl Default for WinitSettings {
    // crates/bevy_winit/src/winit_config.rs:73
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_winit/src/winit_config.rs:110
impl UpdateMode {
    // crates/bevy_winit/src/winit_config.rs:112
    pub fn reactive(wait: Duration) -> Self {
        todo!()
    }
    // crates/bevy_winit/src/winit_config.rs:127
    pub fn reactive_low_power(wait: Duration) -> Self {
        todo!()
    }
}
}
pub use winit_config::*;
