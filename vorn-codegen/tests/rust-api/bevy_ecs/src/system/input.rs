//! System inputs (crates/bevy_ecs/src/system/input.rs).

use core::ops::{Deref, DerefMut};

use crate::bundle::Bundle;
use crate::event::Event;
use crate::observer::On;

use super::System;

// crates/bevy_ecs/src/system/input.rs:40
pub trait SystemInput: Sized {
    type Param<'i>: SystemInput;
    type Inner<'i>;
    fn wrap(this: Self::Inner<'_>) -> Self::Param<'_>;
}

// crates/bevy_ecs/src/system/input.rs:56
pub type SystemIn<'a, S> = <<S as System>::In as SystemInput>::Inner<'a>;

// crates/bevy_ecs/src/system/input.rs:62
pub trait FromInput<In: SystemInput>: SystemInput {
    fn from_inner<'i>(inner: In::Inner<'i>) -> Self::Inner<'i>;
}

// crates/bevy_ecs/src/system/input.rs:68
impl<In: SystemInput> FromInput<In> for In {
    fn from_inner<'i>(inner: In::Inner<'i>) -> Self::Inner<'i> {
        inner
    }
}

// crates/bevy_ecs/src/system/input.rs:113
pub struct In<T>(pub T);

// crates/bevy_ecs/src/system/input.rs:115
impl<T: 'static> SystemInput for In<T> {
    type Param<'i> = In<T>;
    type Inner<'i> = T;
    fn wrap(this: Self::Inner<'_>) -> Self::Param<'_> {
        In(this)
    }
}

impl<T> Deref for In<T> {
    type Target = T;
    fn deref(&self) -> &Self::Target {
        &self.0
    }
}

impl<T> DerefMut for In<T> {
    fn deref_mut(&mut self) -> &mut Self::Target {
        &mut self.0
    }
}

// crates/bevy_ecs/src/system/input.rs:249
impl<E: Event, B: Bundle> SystemInput for On<'_, '_, E, B> {
    type Param<'i> = On<'i, 'i, E, B>;
    type Inner<'i> = On<'i, 'i, E, B>;
    fn wrap(this: Self::Inner<'_>) -> Self::Param<'_> {
        this
    }
}

// crates/bevy_ecs/src/system/input.rs:283 `impl_system_input_tuple!`, tuples of 0 to 8 inputs (input.rs:310).
macro_rules! impl_system_input_tuple {
    ($($name:ident),*) => {
        #[allow(non_snake_case, clippy::unused_unit)]
        impl<$($name: SystemInput),*> SystemInput for ($($name,)*) {
            type Param<'i> = ($($name::Param<'i>,)*);
            type Inner<'i> = ($($name::Inner<'i>,)*);
            fn wrap(this: Self::Inner<'_>) -> Self::Param<'_> {
                let ($($name,)*) = this;
                ($($name::wrap($name),)*)
            }
        }
    };
}

impl_system_input_tuple!();
impl_system_input_tuple!(I0);
impl_system_input_tuple!(I0, I1);
impl_system_input_tuple!(I0, I1, I2);
impl_system_input_tuple!(I0, I1, I2, I3);
impl_system_input_tuple!(I0, I1, I2, I3, I4);
impl_system_input_tuple!(I0, I1, I2, I3, I4, I5);
impl_system_input_tuple!(I0, I1, I2, I3, I4, I5, I6);
impl_system_input_tuple!(I0, I1, I2, I3, I4, I5, I6, I7);
