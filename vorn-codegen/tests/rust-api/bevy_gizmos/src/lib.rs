//! `bevy_gizmos` 0.18.1: only its plugin, which `DefaultPlugins` adds, is described; its prelude
//! is therefore empty here.

use bevy_app::{App, Plugin};

// crates/bevy_gizmos/src/lib.rs:88
#[derive(Default)]
pub struct GizmoPlugin;

impl Plugin for GizmoPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

pub mod prelude {}
