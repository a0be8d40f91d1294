//! Change-detecting smart pointers (crates/bevy_ecs/src/change_detection/).

use core::ops::{Deref, DerefMut};

use crate::resource::Resource;

// crates/bevy_ecs/src/change_detection/tick.rs:18
#[derive(Copy, Clone, Default, Debug, Eq, Hash, PartialEq)]
pub struct Tick {
    tick: u32,
}

// crates/bevy_ecs/src/change_detection/traits.rs:27
pub trait DetectChanges {
    fn is_added(&self) -> bool;
    fn is_changed(&self) -> bool;
    fn last_changed(&self) -> Tick;
    fn added(&self) -> Tick;
}

// crates/bevy_ecs/src/change_detection/traits.rs:87
pub trait DetectChangesMut: DetectChanges {
    type Inner: ?Sized;

    fn set_changed(&mut self);
    fn set_added(&mut self);
    fn bypass_change_detection(&mut self) -> &mut Self::Inner;

    // crates/bevy_ecs/src/change_detection/traits.rs:180
    fn set_if_neq(&mut self, value: Self::Inner) -> bool
    where
        Self::Inner: Sized + PartialEq,
    {
        let _ = value;
        todo!()
    }
}

// crates/bevy_ecs/src/change_detection/traits.rs:326 `change_detection_impl!`: `DetectChanges`,
// `Deref` and `AsRef` for each pointer.
macro_rules! change_detection_impl {
    ($name:ident < $($generics:tt),+ >, $target:ty, $($traits:ident)?) => {
        impl<$($generics),* : ?Sized $(+ $traits)?> DetectChanges for $name<$($generics),*> {
            fn is_added(&self) -> bool { todo!() }
            fn is_changed(&self) -> bool { todo!() }
            fn last_changed(&self) -> Tick { todo!() }
            fn added(&self) -> Tick { todo!() }
        }

        impl<$($generics),* : ?Sized $(+ $traits)?> Deref for $name<$($generics),*> {
            type Target = $target;
            fn deref(&self) -> &Self::Target { self.value }
        }

        impl<$($generics),* $(: $traits)?> AsRef<$target> for $name<$($generics),*> {
            fn as_ref(&self) -> &$target { self.deref() }
        }
    };
}

// crates/bevy_ecs/src/change_detection/traits.rs:379 `change_detection_mut_impl!`
macro_rules! change_detection_mut_impl {
    ($name:ident < $($generics:tt),+ >, $target:ty, $($traits:ident)?) => {
        impl<$($generics),* : ?Sized $(+ $traits)?> DetectChangesMut for $name<$($generics),*> {
            type Inner = $target;
            fn set_changed(&mut self) { todo!() }
            fn set_added(&mut self) { todo!() }
            fn bypass_change_detection(&mut self) -> &mut Self::Inner { todo!() }
        }

        impl<$($generics),* : ?Sized $(+ $traits)?> DerefMut for $name<$($generics),*> {
            fn deref_mut(&mut self) -> &mut Self::Target { self.value }
        }

        impl<$($generics),* $(: $traits)?> AsMut<$target> for $name<$($generics),*> {
            fn as_mut(&mut self) -> &mut $target { self.deref_mut() }
        }
    };
}

// crates/bevy_ecs/src/change_detection/traits.rs:441 `impl_methods!`
macro_rules! impl_methods {
    ($name:ident < $($generics:tt),+ >, $target:ty, $($traits:ident)?) => {
        impl<$($generics),* : ?Sized $(+ $traits)?> $name<$($generics),*> {
            // crates/bevy_ecs/src/change_detection/traits.rs:447
            pub fn into_inner(self) -> &'w mut $target { todo!() }
            // crates/bevy_ecs/src/change_detection/traits.rs:456
            pub fn reborrow(&mut self) -> Mut<'_, $target> { todo!() }
            // crates/bevy_ecs/src/change_detection/traits.rs:491
            pub fn map_unchanged<U: ?Sized>(self, f: impl FnOnce(&mut $target) -> &mut U) -> Mut<'w, U> {
                let _ = f;
                todo!()
            }
        }
    };
}

// crates/bevy_ecs/src/change_detection/params.rs:99
pub struct Res<'w, T: ?Sized + Resource> {
    pub(crate) value: &'w T,
}

// crates/bevy_ecs/src/change_detection/params.rs:104
impl<'w, T: Resource> Res<'w, T> {
    pub fn clone(this: &Self) -> Self {
        let _ = this;
        todo!()
    }

    pub fn into_inner(self) -> &'w T {
        self.value
    }
}

// crates/bevy_ecs/src/change_detection/params.rs:128
impl<'w, T: Resource> From<ResMut<'w, T>> for Res<'w, T> {
    fn from(_res: ResMut<'w, T>) -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/change_detection/params.rs:159
change_detection_impl!(Res<'w, T>, T, Resource);

impl<'w, T: Resource + core::fmt::Debug> core::fmt::Debug for Res<'w, T> {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_ecs/src/change_detection/params.rs:172
pub struct ResMut<'w, T: ?Sized + Resource> {
    pub(crate) value: &'w mut T,
}

// crates/bevy_ecs/src/change_detection/params.rs:202
change_detection_impl!(ResMut<'w, T>, T, Resource);
change_detection_mut_impl!(ResMut<'w, T>, T, Resource);
impl_methods!(ResMut<'w, T>, T, Resource);

// crates/bevy_ecs/src/change_detection/params.rs:207
impl<'w, T: Resource> From<ResMut<'w, T>> for Mut<'w, T> {
    fn from(_other: ResMut<'w, T>) -> Mut<'w, T> {
        todo!()
    }
}

// crates/bevy_ecs/src/change_detection/params.rs:302
pub struct Ref<'w, T: ?Sized> {
    pub(crate) value: &'w T,
}

// crates/bevy_ecs/src/change_detection/params.rs:376
change_detection_impl!(Ref<'w, T>, T,);

// crates/bevy_ecs/src/change_detection/params.rs:415
pub struct Mut<'w, T: ?Sized> {
    pub(crate) value: &'w mut T,
}

// crates/bevy_ecs/src/change_detection/params.rs:500
change_detection_impl!(Mut<'w, T>, T,);
change_detection_mut_impl!(Mut<'w, T>, T,);
impl_methods!(Mut<'w, T>, T,);

// crates/bevy_ecs/src/change_detection/params.rs:466
impl<'w, T: ?Sized> From<Mut<'w, T>> for Ref<'w, T> {
    fn from(_mut: Mut<'w, T>) -> Self {
        todo!()
    }
}

impl<'w, T: ?Sized + core::fmt::Debug> core::fmt::Debug for Mut<'w, T> {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}
