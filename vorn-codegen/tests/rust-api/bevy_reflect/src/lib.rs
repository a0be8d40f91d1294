//! `bevy_reflect` 0.18.1: the reflection traits and their implementations for the standard
//! types (crates/bevy_reflect/src/). Methods beyond what derives and type data need are left out.

extern crate self as bevy_reflect;

use std::borrow::Cow;
use std::string::String;
use std::vec::Vec;

pub use bevy_reflect_derive::{FromReflect, Reflect, TypePath};

// crates/bevy_reflect/src/reflect.rs:99
pub trait PartialReflect: Send + Sync + 'static {}

// crates/bevy_reflect/src/reflect.rs:415
pub trait Reflect: PartialReflect + core::any::Any {}

// crates/bevy_reflect/src/from_reflect.rs:29
pub trait FromReflect: Reflect + Sized {
    // crates/bevy_reflect/src/from_reflect.rs:31
    fn from_reflect(reflect: &dyn PartialReflect) -> Option<Self>;
}

// crates/bevy_reflect/src/type_path.rs:86
pub trait TypePath: 'static {
    // crates/bevy_reflect/src/type_path.rs:92
    fn type_path() -> &'static str;
    // crates/bevy_reflect/src/type_path.rs:99
    fn short_type_path() -> &'static str;
}

// crates/bevy_reflect/src/type_info.rs:93
pub trait Typed: Reflect + TypePath {}

// crates/bevy_reflect/src/type_registry.rs:73
pub trait GetTypeRegistration: 'static {
    // crates/bevy_reflect/src/type_registry.rs:75
    fn get_type_registration() -> TypeRegistration;
}

// crates/bevy_reflect/src/type_registry.rs:29
pub struct TypeRegistry {
    _private: (),
}

// crates/bevy_reflect/src/type_registry.rs:40
#[derive(Clone, Default)]
pub struct TypeRegistryArc {
    _private: (),
}

// crates/bevy_reflect/src/type_registry.rs:549
pub struct TypeRegistration {
    _private: (),
}

// crates/bevy_reflect/src/type_registry.rs:755
pub trait FromType<T> {
    fn from_type() -> Self;
}

// crates/bevy_reflect/src/type_registry.rs:769
#[derive(Clone)]
pub struct ReflectSerialize {
    _private: (),
}

// crates/bevy_reflect/src/type_registry.rs:812
#[derive(Clone)]
pub struct ReflectDeserialize {
    _private: (),
}

// crates/bevy_reflect/src/type_registry.rs:773 (needs `erased_serde::Serialize`, which any
// `serde::Serialize` type is)
impl<T: TypePath + FromReflect + serde::Serialize> FromType<T> for ReflectSerialize {
    fn from_type() -> Self {
        todo!()
    }
}

// crates/bevy_reflect/src/type_registry.rs:836
impl<T: for<'a> serde::Deserialize<'a> + Reflect> FromType<T> for ReflectDeserialize {
    fn from_type() -> Self {
        todo!()
    }
}

// crates/bevy_reflect/src/from_reflect.rs:106
#[derive(Clone)]
pub struct ReflectFromReflect {
    _private: (),
}

// crates/bevy_reflect/src/from_reflect.rs:120
impl<T: FromReflect> FromType<T> for ReflectFromReflect {
    fn from_type() -> Self {
        todo!()
    }
}

pub mod std_traits {
    use super::{FromType, Reflect};

    // crates/bevy_reflect/src/std_traits.rs:10
    #[derive(Clone)]
    pub struct ReflectDefault {
        _private: (),
    }

    // crates/bevy_reflect/src/std_traits.rs:21
    impl<T: Reflect + Default> FromType<T> for ReflectDefault {
        fn from_type() -> Self {
            todo!()
        }
    }
}

pub use std_traits::ReflectDefault;

// crates/bevy_reflect/src/lib.rs:642
pub mod prelude {
    pub use crate::std_traits::*;

    #[doc(hidden)]
    pub use crate::{
        FromReflect, PartialReflect, Reflect, ReflectDeserialize, ReflectFromReflect, ReflectSerialize, TypePath,
    };
}

// crates/bevy_reflect/src/impls/: the standard types are reflectable as opaque values or as
// lists, options and maps of reflectable types.
macro_rules! impl_reflect_for {
    ($ty:ty) => {
        impl_reflect_for!(with ; $ty);
    };
    (with $($g:ident $(: $b:path)?),* ; $ty:ty) => {
        impl<$($g: FromReflect + TypePath $(+ $b)?),*> PartialReflect for $ty {}
        impl<$($g: FromReflect + TypePath $(+ $b)?),*> Reflect for $ty {}
        impl<$($g: FromReflect + TypePath $(+ $b)?),*> FromReflect for $ty {
            fn from_reflect(_reflect: &dyn PartialReflect) -> Option<Self> {
                todo!()
            }
        }
        impl<$($g: FromReflect + TypePath $(+ $b)?),*> TypePath for $ty {
            fn type_path() -> &'static str {
                todo!()
            }
            fn short_type_path() -> &'static str {
                todo!()
            }
        }
        impl<$($g: FromReflect + TypePath $(+ $b)?),*> Typed for $ty {}
        impl<$($g: FromReflect + TypePath $(+ $b)?),*> GetTypeRegistration for $ty {
            fn get_type_registration() -> TypeRegistration {
                todo!()
            }
        }
    };
}

// crates/bevy_reflect/src/impls/core/primitives.rs, impls/alloc/string.rs
impl_reflect_for!(bool);
impl_reflect_for!(char);
impl_reflect_for!(u8);
impl_reflect_for!(u16);
impl_reflect_for!(u32);
impl_reflect_for!(u64);
impl_reflect_for!(u128);
impl_reflect_for!(usize);
impl_reflect_for!(i8);
impl_reflect_for!(i16);
impl_reflect_for!(i32);
impl_reflect_for!(i64);
impl_reflect_for!(i128);
impl_reflect_for!(isize);
impl_reflect_for!(f32);
impl_reflect_for!(f64);
impl_reflect_for!(String);
impl_reflect_for!(&'static str);
impl_reflect_for!(Cow<'static, str>);
impl_reflect_for!(std::path::PathBuf);
impl_reflect_for!(core::time::Duration);
// crates/bevy_reflect/src/impls/std/time.rs
impl_reflect_for!(std::time::Instant);
// crates/bevy_reflect/src/impls/core/num.rs
impl_reflect_for!(core::num::NonZero<u32>);
impl_reflect_for!(core::num::NonZero<u64>);
// crates/bevy_reflect/src/impls/alloc/vec.rs, impls/core/option.rs, impls/alloc/boxed.rs
impl_reflect_for!(with T ; Vec<T>);
impl_reflect_for!(with T ; Option<T>);
// crates/bevy_reflect/src/impls/std/collections/hash_map.rs
impl_reflect_for!(with K: core::hash::Hash, V ; std::collections::HashMap<K, V>);
// crates/bevy_reflect/src/tuples.rs
impl_reflect_for!(());
impl_reflect_for!(with A, B ; (A, B));
impl_reflect_for!(with A, B, C ; (A, B, C));
impl_reflect_for!(with A, B, C, D ; (A, B, C, D));

// crates/bevy_reflect/src/impls/core/primitives.rs: arrays of any length.
impl<T: FromReflect + TypePath, const N: usize> PartialReflect for [T; N] {}
impl<T: FromReflect + TypePath, const N: usize> Reflect for [T; N] {}
impl<T: FromReflect + TypePath, const N: usize> FromReflect for [T; N] {
    fn from_reflect(_reflect: &dyn PartialReflect) -> Option<Self> {
        todo!()
    }
}
impl<T: FromReflect + TypePath, const N: usize> TypePath for [T; N] {
    fn type_path() -> &'static str {
        todo!()
    }
    fn short_type_path() -> &'static str {
        todo!()
    }
}
impl<T: FromReflect + TypePath, const N: usize> Typed for [T; N] {}
impl<T: FromReflect + TypePath, const N: usize> GetTypeRegistration for [T; N] {
    fn get_type_registration() -> TypeRegistration {
        todo!()
    }
}

// crates/bevy_reflect/src/impls/glam.rs (feature `glam`)
#[cfg(feature = "glam")]
mod glam_impls {
    use super::*;
    use glam::{Affine2, Affine3A, EulerRot, IVec2, IVec3, Mat2, Mat3, Mat4, Quat, UVec2, UVec3, UVec4, Vec2, Vec3, Vec3A, Vec4};
    impl_reflect_for!(Vec2);
    impl_reflect_for!(Vec3);
    impl_reflect_for!(Vec3A);
    impl_reflect_for!(Vec4);
    impl_reflect_for!(IVec2);
    impl_reflect_for!(IVec3);
    impl_reflect_for!(UVec2);
    impl_reflect_for!(UVec3);
    impl_reflect_for!(UVec4);
    impl_reflect_for!(Quat);
    impl_reflect_for!(Mat2);
    impl_reflect_for!(Mat3);
    impl_reflect_for!(Mat4);
    impl_reflect_for!(Affine2);
    impl_reflect_for!(Affine3A);
    impl_reflect_for!(EulerRot);
}

