//! `bevy_sprite` 0.18.1: only its plugin, which `DefaultPlugins` adds, is described; its prelude
//! is therefore empty here.

use bevy_app::{App, Plugin};

// crates/bevy_sprite/src/lib.rs:63
#[derive(Default)]
pub struct SpritePlugin;

impl Plugin for SpritePlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

pub mod prelude {}
