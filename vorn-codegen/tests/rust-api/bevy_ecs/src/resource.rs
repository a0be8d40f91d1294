//! Resources (crates/bevy_ecs/src/resource.rs).

pub use bevy_ecs_macros::Resource;

// crates/bevy_ecs/src/resource.rs:70
#[diagnostic::on_unimplemented(
    message = "`{Self}` is not a `Resource`",
    label = "invalid `Resource`",
    note = "consider annotating `{Self}` with `#[derive(Resource)]`"
)]
pub trait Resource: Send + Sync + 'static {}
