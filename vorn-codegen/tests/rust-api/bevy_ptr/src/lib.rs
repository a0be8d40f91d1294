//! `bevy_ptr` 0.18.1: nothing of it is used by the exported games; the crate exists because
//! `bevy::ptr` re-exports it (crates/bevy_internal/src/lib.rs).

// crates/bevy_ptr/src/lib.rs: a type-erased shared pointer.
#[derive(Copy, Clone)]
pub struct Ptr<'a>(core::marker::PhantomData<&'a u8>);
