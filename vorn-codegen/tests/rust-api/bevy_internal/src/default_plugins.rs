//! The plugin groups (crates/bevy_internal/src/default_plugins.rs). Which plugins a group adds
//! is run-time behaviour; the types the games name (`DefaultPlugins.set(AssetPlugin {..})`,
//! `.disable::<LogPlugin>()`) are the plugins of each crate.

use bevy_app::{PluginGroup, PluginGroupBuilder};

// crates/bevy_internal/src/default_plugins.rs:4 (`plugin_group!`)
pub struct DefaultPlugins;

impl PluginGroup for DefaultPlugins {
    fn build(self) -> PluginGroupBuilder {
        todo!()
    }
}

// crates/bevy_internal/src/default_plugins.rs:139 (`plugin_group!`)
pub struct MinimalPlugins;

impl PluginGroup for MinimalPlugins {
    fn build(self) -> PluginGroupBuilder {
        todo!()
    }
}
