//! `bevy_gizmos_render` 0.18.1: only its plugin, which `DefaultPlugins` adds, is described; its prelude
//! is therefore empty here.

use bevy_app::{App, Plugin};

// crates/bevy_gizmos_render/src/lib.rs:77
#[derive(Default)]
pub struct GizmoRenderPlugin;

impl Plugin for GizmoRenderPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

pub mod prelude {}
