//! Systems (crates/bevy_ecs/src/system/mod.rs:122): the modules are private there too and
//! their items re-exported here.

mod commands;
mod exclusive_function_system;
mod exclusive_system_param;
mod function_system;
mod input;
mod observer_system;
mod query;
mod system;
mod system_param;

pub use commands::*;
pub use exclusive_function_system::*;
pub use exclusive_system_param::*;
pub use function_system::*;
pub use input::*;
pub use observer_system::*;
pub use query::*;
pub use system::*;
pub use system_param::*;

// crates/bevy_ecs/src/system/schedule_system.rs:215
pub type ScheduleSystem = BoxedSystem<(), ()>;
