//! The `System` traits (crates/bevy_ecs/src/system/system.rs, mod.rs).

use std::boxed::Box;

use crate::error::BevyError;

use super::{SystemInput, SystemParamValidationError};

// crates/bevy_ecs/src/system/system.rs:48
pub trait System: Send + Sync + 'static {
    type In: SystemInput;
    type Out;
}

// crates/bevy_ecs/src/system/system.rs:227
pub unsafe trait ReadOnlySystem: System {}

// crates/bevy_ecs/src/system/system.rs:248
pub type BoxedSystem<In = (), Out = ()> = Box<dyn System<In = In, Out = Out>>;

// crates/bevy_ecs/src/system/mod.rs:185
pub trait IntoSystem<In: SystemInput, Out, Marker>: Sized {
    type System: System<In = In, Out = Out>;

    fn into_system(this: Self) -> Self::System;

    // crates/bevy_ecs/src/system/mod.rs:196
    fn pipe<B, BIn, BOut, MarkerB>(self, system: B) -> IntoPipeSystem<Self, B>
    where
        Out: 'static,
        B: IntoSystem<BIn, BOut, MarkerB>,
        for<'a> BIn: SystemInput<Inner<'a> = Out>,
    {
        let _ = system;
        todo!()
    }
}

// crates/bevy_ecs/src/system/mod.rs:310
impl<T: System> IntoSystem<T::In, T::Out, ()> for T {
    type System = T;
    fn into_system(this: Self) -> Self {
        this
    }
}

// crates/bevy_ecs/src/system/combinator.rs:304
pub struct IntoPipeSystem<A, B> {
    a: A,
    b: B,
}

// crates/bevy_ecs/src/system/system.rs:415
#[derive(Debug)]
pub enum RunSystemError {
    Skipped(SystemParamValidationError),
    Failed(BevyError),
}
