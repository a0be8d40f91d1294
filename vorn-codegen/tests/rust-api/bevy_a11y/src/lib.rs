//! `bevy_a11y` 0.18.1: the accessibility plugin that `DefaultPlugins` adds.

use bevy_app::{App, Plugin};

// crates/bevy_a11y/src/lib.rs:275
#[derive(Default)]
pub struct AccessibilityPlugin;

impl Plugin for AccessibilityPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}
