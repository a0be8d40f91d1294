//! bytemuck 1.24.0: the marker traits, their implementations for the primitive types, and the
//! casting functions (src/lib.rs, src/pod.rs, src/zeroable.rs).
#![allow(unused_variables)]

use core::marker::PhantomData;
use core::num::Wrapping;

// src/zeroable.rs:25
pub unsafe trait Zeroable: Sized {
    fn zeroed() -> Self {
        todo!()
    }
}

// src/pod.rs:37
pub unsafe trait Pod: Zeroable + Copy + 'static {}

// src/no_uninit.rs:70
pub unsafe trait NoUninit: Sized + Copy + 'static {}
// src/no_uninit.rs:72
unsafe impl<T: Pod> NoUninit for T {}

// src/anybitpattern.rs:51
pub unsafe trait AnyBitPattern: Zeroable + Sized + Copy + 'static {}
// src/anybitpattern.rs:56
unsafe impl<T: Pod> AnyBitPattern for T {}

// src/lib.rs:235
#[cfg(feature = "derive")]
pub use bytemuck_derive::{AnyBitPattern, NoUninit, Pod, Zeroable};

// src/lib.rs:239
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum PodCastError {
    TargetAlignmentGreaterAndInputNotAligned,
    OutputSliceWouldHaveSlop,
    SizeMismatch,
    AlignmentMismatch,
}

// src/zeroable.rs:36-77
macro_rules! zeroable {
    ($($t:ty),*) => { $(unsafe impl Zeroable for $t {})* };
}
zeroable!((), bool, char, u8, i8, u16, i16, u32, i32, u64, i64, usize, isize, u128, i128, f32, f64);
unsafe impl<T: Zeroable> Zeroable for Wrapping<T> {}
unsafe impl<T: ?Sized> Zeroable for PhantomData<T> {}
unsafe impl<T> Zeroable for *mut T {}
unsafe impl<T> Zeroable for *const T {}
// src/zeroable.rs: arrays of zeroable values.
unsafe impl<T, const N: usize> Zeroable for [T; N] where T: Zeroable {}
// src/zeroable.rs: options of the types that are zeroable in an option.
unsafe impl<T: Zeroable> Zeroable for core::mem::ManuallyDrop<T> {}

// src/pod.rs:39-90
macro_rules! pod {
    ($($t:ty),*) => { $(unsafe impl Pod for $t {})* };
}
pod!((), u8, i8, u16, i16, u32, i32, u64, i64, usize, isize, u128, i128, f32, f64);
unsafe impl<T: Pod> Pod for Wrapping<T> {}
unsafe impl<T: ?Sized + 'static> Pod for PhantomData<T> {}
unsafe impl<T: Pod> Pod for core::mem::ManuallyDrop<T> {}
// src/pod.rs:90
unsafe impl<T, const N: usize> Pod for [T; N] where T: Pod {}

// src/lib.rs:280
pub fn bytes_of<T: NoUninit>(t: &T) -> &[u8] {
    todo!()
}

// src/lib.rs:289
pub fn bytes_of_mut<T: NoUninit + AnyBitPattern>(t: &mut T) -> &mut [u8] {
    todo!()
}

// src/lib.rs:300
pub fn from_bytes<T: AnyBitPattern>(s: &[u8]) -> &T {
    todo!()
}

// src/lib.rs:338
pub fn pod_read_unaligned<T: AnyBitPattern>(bytes: &[u8]) -> T {
    todo!()
}

// src/lib.rs:373
pub fn cast<A: NoUninit, B: AnyBitPattern>(a: A) -> B {
    todo!()
}

// src/lib.rs:397
pub fn cast_ref<A: NoUninit, B: AnyBitPattern>(a: &A) -> &B {
    todo!()
}

// src/lib.rs:408
pub fn cast_slice<A: NoUninit, B: AnyBitPattern>(a: &[A]) -> &[B] {
    todo!()
}

// src/lib.rs:419
pub fn cast_slice_mut<A: NoUninit + AnyBitPattern, B: NoUninit + AnyBitPattern>(a: &mut [A]) -> &mut [B] {
    todo!()
}

// src/lib.rs:460
pub fn try_cast<A: NoUninit, B: AnyBitPattern>(a: A) -> Result<B, (PodCastError, A)> {
    todo!()
}

// src/lib.rs:508
pub fn try_cast_slice<A: NoUninit, B: AnyBitPattern>(a: &[A]) -> Result<&[B], PodCastError> {
    todo!()
}

// src/lib.rs:535
pub fn write_zeroes<T: Zeroable>(target: &mut T) {
    todo!()
}

// src/lib.rs:560
pub fn fill_zeroes<T: Zeroable>(slice: &mut [T]) {
    todo!()
}

// src/allocation.rs (feature `extern_crate_alloc`)
#[cfg(feature = "extern_crate_alloc")]
pub mod allocation {
    use super::*;

    // src/allocation.rs:241
    pub fn cast_vec<A: NoUninit, B: AnyBitPattern>(input: Vec<A>) -> Vec<B> {
        todo!()
    }

    // src/allocation.rs:334
    pub fn pod_collect_to_vec<A: NoUninit, B: NoUninit + AnyBitPattern>(src: &[A]) -> Vec<B> {
        todo!()
    }
}

#[cfg(feature = "extern_crate_alloc")]
pub use allocation::*;
