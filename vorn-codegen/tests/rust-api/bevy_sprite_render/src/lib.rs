//! `bevy_sprite_render` 0.18.1: only its plugin, which `DefaultPlugins` adds, is described; its prelude
//! is therefore empty here.

use bevy_app::{App, Plugin};

// crates/bevy_sprite_render/src/lib.rs:52
#[derive(Default)]
pub struct SpriteRenderPlugin;

impl Plugin for SpriteRenderPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

pub mod prelude {}
