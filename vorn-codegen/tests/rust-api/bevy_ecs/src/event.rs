//! Events for observers (crates/bevy_ecs/src/event/).

pub use bevy_ecs_macros::{EntityEvent, Event};

use crate::component::ComponentId;
use crate::entity::Entity;

// crates/bevy_ecs/src/event/mod.rs:88
pub trait Event: Send + Sync + Sized + 'static {
    type Trigger<'a>: Trigger<Self>;
}

// crates/bevy_ecs/src/event/mod.rs:311
pub trait EntityEvent: Event {
    fn event_target(&self) -> Entity;
}

// crates/bevy_ecs/src/event/trigger.rs:37
pub unsafe trait Trigger<E: Event> {}

// crates/bevy_ecs/src/event/trigger.rs:62
#[derive(Default, Debug)]
pub struct GlobalTrigger;

// crates/bevy_ecs/src/event/trigger.rs:67
unsafe impl<E: for<'a> Event<Trigger<'a> = Self>> Trigger<E> for GlobalTrigger {}

// crates/bevy_ecs/src/event/trigger.rs:132
#[derive(Default, Debug)]
pub struct EntityTrigger;

// crates/bevy_ecs/src/event/trigger.rs:137
unsafe impl<E: EntityEvent + for<'a> Event<Trigger<'a> = Self>> Trigger<E> for EntityTrigger {}

// crates/bevy_ecs/src/event/trigger.rs:339
#[derive(Default)]
pub struct EntityComponentsTrigger<'a> {
    pub components: &'a [ComponentId],
}

// crates/bevy_ecs/src/event/trigger.rs:348
unsafe impl<'a, E: EntityEvent + Event<Trigger<'a> = EntityComponentsTrigger<'a>>> Trigger<E>
    for EntityComponentsTrigger<'a>
{
}
