//! futures-io 0.3.31: the asynchronous read and seek traits (futures-io/src/lib.rs, `mod
//! if_std`, cited by item) that Bevy's asset readers build on. They exist with the `std`
//! feature, which Bevy's build always has (futures-lite enables it); they are not gated here,
//! as the description does not carry futures-lite. Their provided vectored methods are not
//! described.
#![allow(unused_variables)]

use core::pin::Pin;
use core::task::{Context, Poll};

pub use std::io::{Error, ErrorKind, Result, SeekFrom};

// futures-io/src/lib.rs: `AsyncRead`
pub trait AsyncRead {
    fn poll_read(self: Pin<&mut Self>, cx: &mut Context<'_>, buf: &mut [u8]) -> Poll<Result<usize>>;
}

// futures-io/src/lib.rs: `AsyncSeek`
pub trait AsyncSeek {
    fn poll_seek(self: Pin<&mut Self>, cx: &mut Context<'_>, pos: SeekFrom) -> Poll<Result<u64>>;
}

// futures-io/src/lib.rs: `impl AsyncRead for Box<T>`, `for &mut T` (`deref_async_read!`)
impl<T: ?Sized + AsyncRead + Unpin> AsyncRead for &mut T {
    fn poll_read(self: Pin<&mut Self>, cx: &mut Context<'_>, buf: &mut [u8]) -> Poll<Result<usize>> {
        todo!()
    }
}
impl<T: ?Sized + AsyncRead + Unpin> AsyncRead for Box<T> {
    fn poll_read(self: Pin<&mut Self>, cx: &mut Context<'_>, buf: &mut [u8]) -> Poll<Result<usize>> {
        todo!()
    }
}
