//! Interned values (crates/bevy_ecs/src/intern.rs).

// crates/bevy_ecs/src/intern.rs:42
pub struct Interned<T: ?Sized + 'static>(pub &'static T);

impl<T: ?Sized> Clone for Interned<T> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<T: ?Sized> Copy for Interned<T> {}

impl<T: ?Sized + core::fmt::Debug> core::fmt::Debug for Interned<T> {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

impl<T: ?Sized> PartialEq for Interned<T> {
    fn eq(&self, _other: &Self) -> bool {
        todo!()
    }
}

impl<T: ?Sized> Eq for Interned<T> {}

impl<T: ?Sized> core::hash::Hash for Interned<T> {
    fn hash<H: core::hash::Hasher>(&self, _state: &mut H) {
        todo!()
    }
}
