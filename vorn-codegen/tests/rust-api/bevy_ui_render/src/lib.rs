//! `bevy_ui_render` 0.18.1: only its plugin, which `DefaultPlugins` adds, is described; its prelude
//! is therefore empty here.

use bevy_app::{App, Plugin};

// crates/bevy_ui_render/src/lib.rs:201
#[derive(Default)]
pub struct UiRenderPlugin;

impl Plugin for UiRenderPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

pub mod prelude {}
