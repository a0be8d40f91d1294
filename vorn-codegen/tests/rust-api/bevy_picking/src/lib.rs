//! `bevy_picking` 0.18.1: only the plugin group `DefaultPlugins` adds is described.

use bevy_app::{PluginGroup, PluginGroupBuilder};

// crates/bevy_picking/src/lib.rs:285
#[derive(Default)]
pub struct DefaultPickingPlugins;

impl PluginGroup for DefaultPickingPlugins {
    fn build(self) -> PluginGroupBuilder {
        todo!()
    }
}

// crates/bevy_picking/src/lib.rs (prelude narrowed to the described items)
pub mod prelude {
    pub use crate::DefaultPickingPlugins;
}
