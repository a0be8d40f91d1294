//! `bevy_platform` 0.18.1 (crates/bevy_platform/src/lib.rs): the `alloc` prelude the bevy
//! prelude re-exports, `SyncCell`, and the hash collections.

// crates/bevy_platform/src/lib.rs:38
pub mod prelude {
    #[cfg(feature = "alloc")]
    pub use std::{borrow::ToOwned, boxed::Box, format, string::String, string::ToString, vec, vec::Vec};
}

pub mod cell {
    // crates/bevy_platform/src/cell/sync_cell.rs:14
    pub struct SyncCell<T: ?Sized> {
        inner: T,
    }

    impl<T> SyncCell<T> {
        // crates/bevy_platform/src/cell/sync_cell.rs:20
        pub fn new(inner: T) -> Self {
            Self { inner }
        }
    }

    impl<T: ?Sized> SyncCell<T> {
        // crates/bevy_platform/src/cell/sync_cell.rs:32
        pub fn get(&mut self) -> &mut T {
            todo!()
        }
    }

    // crates/bevy_platform/src/cell/sync_cell.rs:55: `Sync` whatever `T` is (`Send` follows `T`).
    unsafe impl<T: ?Sized> Sync for SyncCell<T> {}
}

pub mod collections {
    // crates/bevy_platform/src/collections/hash_map.rs: a `HashMap` with Bevy's fixed hasher.
    pub type HashMap<K, V> = std::collections::HashMap<K, V>;
    // crates/bevy_platform/src/collections/hash_set.rs
    pub type HashSet<T> = std::collections::HashSet<T>;
}

pub mod time {
    // crates/bevy_platform/src/time/mod.rs:3 (`std::time::Instant` on platforms with `std`)
    pub use std::time::Instant;
}
