//! ════════════════════════════════════════════════════════════════════════
//! ✅  USER FILE — edit freely
//!
//! Created once by vorn-codegen and never overwritten afterwards:
//! your gameplay code lives here.
//! ════════════════════════════════════════════════════════════════════════

#[allow(unused_imports)]
use bevy::prelude::*;

/// Called once at start-up, after `setup_scene`.
pub fn on_start() {
    // TODO: your start-up logic
}

/// Called every frame.
pub fn on_update() {
    // TODO: your per-frame logic
}

// ── Extensions (optional) ────────────────────────────────────────────────
// vorn-codegen detects the two forms below and wires them in lib.rs.
// When both are defined, the plugin takes precedence.
//
// pub fn build(app: &mut App) {
//     app.add_systems(Update, my_system);
// }
//
// pub struct HooksPlugin;
//
// impl Plugin for HooksPlugin {
//     fn build(&self, app: &mut App) {
//         app.add_systems(Update, my_system);
//     }
// }

/// Called when the entity named `other_name` enters the trigger zone named `trigger_name`.
#[allow(unused_variables)]
pub fn on_trigger_enter(trigger_name: &str, other_name: &str) {
    // Example: if trigger_name == "Goal" && other_name == "Player" { info!("Level complete"); }
}

/// Called when the entity named `other_name` leaves the trigger zone named `trigger_name`.
#[allow(unused_variables)]
pub fn on_trigger_exit(trigger_name: &str, other_name: &str) {
    // Example: info!("{other_name} left {trigger_name}");
}
