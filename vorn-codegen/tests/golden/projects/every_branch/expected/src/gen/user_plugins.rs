//! ════════════════════════════════════════════════════════════════════════
//! ✅  USER FILE — edit freely
//!
//! Created once by vorn-codegen and never overwritten afterwards.
//! The plugins, resources and systems added in `register` are
//! registered just before `app.run()`.
//! ════════════════════════════════════════════════════════════════════════

use bevy::prelude::*;

#[allow(unused_variables)]
pub fn register(app: &mut App) {
    // app.add_plugins(MyPlugin);
    // app.insert_resource(MyResource::default());
    // app.add_systems(Update, my_system);
}
