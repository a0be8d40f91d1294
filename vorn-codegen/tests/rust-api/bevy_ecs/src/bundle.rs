//! Bundles (crates/bevy_ecs/src/bundle/).

pub use bevy_ecs_macros::Bundle;

use crate::component::Component;

// crates/bevy_ecs/src/bundle/mod.rs:195
#[diagnostic::on_unimplemented(
    message = "`{Self}` is not a `Bundle`",
    label = "invalid `Bundle`",
    note = "consider annotating `{Self}` with `#[derive(Component)]` or `#[derive(Bundle)]`"
)]
pub unsafe trait Bundle: DynamicBundle + Send + Sync + 'static {}

// crates/bevy_ecs/src/bundle/mod.rs:242
pub trait DynamicBundle: Sized {
    type Effect;
}

// crates/bevy_ecs/src/bundle/mod.rs:297
pub trait NoBundleEffect {}

// crates/bevy_ecs/src/bundle/impls.rs:16
unsafe impl<C: Component> Bundle for C {}

// crates/bevy_ecs/src/bundle/impls.rs:43
impl<C: Component> DynamicBundle for C {
    type Effect = ();
}

// crates/bevy_ecs/src/bundle/impls.rs:57 `tuple_impl!`, applied to tuples of 0 to 15 bundles
// (impls.rs:176): a tuple of 16 or more is not a bundle.
macro_rules! tuple_impl {
    ($($name:ident),*) => {
        unsafe impl<$($name: Bundle),*> Bundle for ($($name,)*) {}
        impl<$($name: Bundle),*> DynamicBundle for ($($name,)*) {
            type Effect = ();
        }
        impl<$($name: NoBundleEffect),*> NoBundleEffect for ($($name,)*) {}
    };
}

tuple_impl!();
tuple_impl!(B0);
tuple_impl!(B0, B1);
tuple_impl!(B0, B1, B2);
tuple_impl!(B0, B1, B2, B3);
tuple_impl!(B0, B1, B2, B3, B4);
tuple_impl!(B0, B1, B2, B3, B4, B5);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7, B8);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7, B8, B9);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, B10);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, B10, B11);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, B10, B11, B12);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, B10, B11, B12, B13);
tuple_impl!(B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, B10, B11, B12, B13, B14);
