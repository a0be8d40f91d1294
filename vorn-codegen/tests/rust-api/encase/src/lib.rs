//! encase 0.12.0: the WGSL layout traits and the buffers that write values in that layout
//! (src/lib.rs:101). The layout metadata (`ShaderType::METADATA`) is not described; the traits
//! keep their provided methods.
#![allow(unused_variables)]

use ::core::num::NonZeroU64;

pub mod internal {
    pub use super::core::{BufferMut, BufferRef, CreateFrom, Error, ReadFrom, Reader, Result, WriteInto, Writer};
}

// src/lib.rs:141: used by the `ShaderType` derive's expansion.
#[doc(hidden)]
pub mod private {
    pub use super::core::{BufferMut, BufferRef, CreateFrom, ReadFrom, Reader, RuntimeSizedArray, WriteInto, Writer};
    pub use super::{CalculateSizeFor, ShaderSize, ShaderType};
}

mod core {
    use super::*;

    // src/core/traits.rs:76
    pub trait ShaderType {
        // src/core/traits.rs:94
        fn min_size() -> NonZeroU64 {
            todo!()
        }

        // src/core/traits.rs:103
        fn size(&self) -> NonZeroU64 {
            todo!()
        }
    }

    // src/core/traits.rs:230
    pub trait ShaderSize: ShaderType {}

    // src/core/traits.rs:239
    pub trait CalculateSizeFor {
        fn calculate_size_for(nr_of_el: u64) -> NonZeroU64;
    }

    // src/core/traits.rs:245
    pub trait RuntimeSizedArray {
        fn len(&self) -> usize;
    }

    // src/core/traits.rs:249
    pub trait WriteInto {
        fn write_into<B>(&self, writer: &mut Writer<B>)
        where
            B: BufferMut;
    }

    // src/core/traits.rs:255
    pub trait ReadFrom {
        fn read_from<B>(&mut self, reader: &mut Reader<B>)
        where
            B: BufferRef;
    }

    // src/core/traits.rs:261
    pub trait CreateFrom: Sized {
        fn create_from<B>(reader: &mut Reader<B>) -> Self
        where
            B: BufferRef;
    }

    // src/core/rw.rs: the writer and reader over a buffer.
    pub struct Writer<B>(::core::marker::PhantomData<B>);
    pub struct Reader<B>(::core::marker::PhantomData<B>);

    // src/core/rw.rs:187
    pub trait BufferRef {}
    // src/core/rw.rs:195
    pub trait BufferMut {}
    // src/core/rw.rs:212, 246, 263, 337
    impl BufferRef for [u8] {}
    impl BufferRef for Vec<u8> {}
    impl BufferMut for [u8] {}
    impl BufferMut for Vec<u8> {}

    // src/core/rw.rs:6
    #[derive(Clone, Copy, Debug, PartialEq, Eq)]
    pub enum Error {
        BufferTooSmall { expected: u64, found: u64 },
    }

    // src/core/rw.rs:11
    pub type Result<T> = ::core::result::Result<T, Error>;

    macro_rules! buffer {
        ($name:ident) => {
            pub struct $name<B> {
                inner: B,
            }

            impl<B> $name<B> {
                pub const fn new(buffer: B) -> Self {
                    Self { inner: buffer }
                }

                pub fn into_inner(self) -> B {
                    todo!()
                }
            }

            impl<B: BufferMut> $name<B> {
                pub fn write<T>(&mut self, value: &T) -> Result<()>
                where
                    T: ?Sized + ShaderType + WriteInto,
                {
                    todo!()
                }
            }

            impl<B: BufferRef> $name<B> {
                pub fn read<T>(&self, value: &mut T) -> Result<()>
                where
                    T: ?Sized + ShaderType + ReadFrom,
                {
                    todo!()
                }

                pub fn create<T>(&self) -> Result<T>
                where
                    T: ShaderType + CreateFrom,
                {
                    todo!()
                }
            }
        };
    }

    // src/core/buffers.rs:7
    buffer!(StorageBuffer);
    // src/core/buffers.rs:80
    buffer!(UniformBuffer);

    // src/types/scalar.rs: the WGSL scalars.
    macro_rules! scalar {
        ($($t:ty),*) => {
            $(
                impl ShaderType for $t {}
                impl ShaderSize for $t {}
                impl WriteInto for $t {
                    fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>) { todo!() }
                }
                impl ReadFrom for $t {
                    fn read_from<B: BufferRef>(&mut self, reader: &mut Reader<B>) { todo!() }
                }
                impl CreateFrom for $t {
                    fn create_from<B: BufferRef>(reader: &mut Reader<B>) -> Self { todo!() }
                }
            )*
        };
    }
    scalar!(f32, u32, i32);

    // src/types/array.rs: fixed-size arrays of sized shader types.
    impl<T: ShaderSize, const N: usize> ShaderType for [T; N] {}
    impl<T: ShaderSize, const N: usize> ShaderSize for [T; N] {}
    impl<T: WriteInto, const N: usize> WriteInto for [T; N] {
        fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>) {
            todo!()
        }
    }

    // src/types/runtime_sized_array.rs:250
    impl<T> RuntimeSizedArray for [T] {
        fn len(&self) -> usize {
            todo!()
        }
    }
    // src/types/runtime_sized_array.rs:251
    impl<T> RuntimeSizedArray for Vec<T> {
        fn len(&self) -> usize {
            todo!()
        }
    }

    // src/types/runtime_sized_array.rs: `Vec<T>` is a runtime-sized array.
    impl<T: ShaderSize> ShaderType for Vec<T> {}
    impl<T: WriteInto> WriteInto for Vec<T> {
        fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>) {
            todo!()
        }
    }
    impl<T: ShaderSize> ShaderType for [T] {}
    impl<T: WriteInto> WriteInto for [T] {
        fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>) {
            todo!()
        }
    }
}

pub use crate::core::{CalculateSizeFor, ShaderSize, ShaderType, StorageBuffer, UniformBuffer};
