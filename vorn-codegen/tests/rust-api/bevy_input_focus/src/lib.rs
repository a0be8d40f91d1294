//! `bevy_input_focus` 0.18.1: the focused entity.

use bevy_ecs::entity::Entity;
use bevy_ecs::resource::Resource;

// crates/bevy_input_focus/src/lib.rs:95
#[derive(Clone, Debug, Default, Resource)]
pub struct InputFocus(pub Option<Entity>);
