//! stackfuture 0.3: `StackFuture`, a future stored inline in a fixed-size buffer (src/lib.rs),
//! the return type of Bevy's `Reader::read_to_end`. Cited by item (no mirror of the crate).
#![allow(unused_variables)]

use core::future::Future;
use core::marker::PhantomData;
use core::pin::Pin;
use core::task::{Context, Poll};

// src/lib.rs: `pub struct StackFuture<'a, T, const STACK_SIZE: usize>`
pub struct StackFuture<'a, T, const STACK_SIZE: usize> {
    _private: PhantomData<(&'a (), fn() -> T)>,
}

impl<'a, T, const STACK_SIZE: usize> StackFuture<'a, T, STACK_SIZE> {
    // src/lib.rs: `from`
    pub fn from<F>(future: F) -> Self
    where
        F: Future<Output = T> + Send + 'a,
    {
        todo!()
    }
}

// src/lib.rs: `impl Future for StackFuture`
impl<'a, T, const STACK_SIZE: usize> Future for StackFuture<'a, T, STACK_SIZE> {
    type Output = T;
    fn poll(self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<Self::Output> {
        todo!()
    }
}
