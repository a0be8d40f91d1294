//! `bevy_anti_alias` 0.18.1: only its plugin, which `DefaultPlugins` adds, is described; its prelude
//! is therefore empty here.

use bevy_app::{App, Plugin};

// crates/bevy_anti_alias/src/lib.rs:23
#[derive(Default)]
pub struct AntiAliasPlugin;

impl Plugin for AntiAliasPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

pub mod prelude {}
