//! Errors returned by systems (crates/bevy_ecs/src/error/).

use std::boxed::Box;
use std::error::Error;

// crates/bevy_ecs/src/error/bevy_error.rs:28
pub struct BevyError {
    _inner: Box<dyn Error + Send + Sync + 'static>,
}

// crates/bevy_ecs/src/error/bevy_error.rs:105
impl<E> From<E> for BevyError
where
    Box<dyn Error + Send + Sync + 'static>: From<E>,
{
    fn from(_error: E) -> Self {
        todo!()
    }
}

impl core::fmt::Debug for BevyError {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

impl core::fmt::Display for BevyError {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_ecs/src/error/mod.rs:79
pub type Result<T = (), E = BevyError> = core::result::Result<T, E>;
