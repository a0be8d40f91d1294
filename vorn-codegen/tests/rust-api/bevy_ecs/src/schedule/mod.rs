//! Schedules and their configuration (crates/bevy_ecs/src/schedule/).

mod condition;
mod config;
mod set;

pub use condition::*;
pub use config::*;
pub use set::*;

use crate::resource::Resource;

// crates/bevy_ecs/src/schedule/schedule.rs:45
pub struct Schedules {
    _private: (),
}
impl Resource for Schedules {}

// crates/bevy_ecs/src/schedule/schedule.rs:348
pub struct Schedule {
    _private: (),
}

// crates/bevy_ecs/src/schedule/schedule.rs:370
impl Schedule {
    pub fn new(label: impl ScheduleLabel) -> Self {
        let _ = label;
        todo!()
    }

    pub fn add_systems<M>(&mut self, systems: impl IntoScheduleConfigs<crate::system::ScheduleSystem, M>) -> &mut Self {
        let _ = systems;
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/executor/mod.rs:152
pub struct ApplyDeferred;
