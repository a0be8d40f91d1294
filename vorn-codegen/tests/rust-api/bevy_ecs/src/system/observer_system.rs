//! Observer systems (crates/bevy_ecs/src/system/observer_system.rs).

use crate::bundle::Bundle;
use crate::event::Event;
use crate::observer::On;

use super::{IntoSystem, System};

// crates/bevy_ecs/src/system/observer_system.rs:10
pub trait ObserverSystem<E: Event, B: Bundle, Out = ()>:
    System<In = On<'static, 'static, E, B>, Out = Out> + Send + 'static
{
}

// crates/bevy_ecs/src/system/observer_system.rs:15
impl<E: Event, B: Bundle, Out, T> ObserverSystem<E, B, Out> for T where
    T: System<In = On<'static, 'static, E, B>, Out = Out> + Send + 'static
{
}

// crates/bevy_ecs/src/system/observer_system.rs:32
pub trait IntoObserverSystem<E: Event, B: Bundle, M, Out = ()>: Send + 'static {
    type System: ObserverSystem<E, B, Out>;
    fn into_system(this: Self) -> Self::System;
}

// crates/bevy_ecs/src/system/observer_system.rs:40
impl<E: Event, B, M, Out, S> IntoObserverSystem<E, B, M, Out> for S
where
    S: IntoSystem<On<'static, 'static, E, B>, Out, M> + Send + 'static,
    S::System: ObserverSystem<E, B, Out>,
    E: 'static,
    B: Bundle,
{
    type System = S::System;
    fn into_system(_this: Self) -> Self::System {
        todo!()
    }
}
