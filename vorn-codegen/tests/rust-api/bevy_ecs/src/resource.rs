//! Resources (crates/bevy_ecs/src/resource.rs).

pub use bevy_ecs_macros::Resource;

// crates/bevy_ecs/src/resource.rs:75
pub trait Resource: Send + Sync + 'static {}
