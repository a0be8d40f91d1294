//! `serde_core` 1.0.228: the serialization traits (serde_core/src/ser/mod.rs,
//! serde_core/src/de/mod.rs) and their implementations for the standard types.

pub mod ser {
    use core::fmt::Display;

    // serde_core/src/ser/mod.rs:184 (`declare_error_trait!`)
    pub trait Error: Sized + std::error::Error {
        fn custom<T>(msg: T) -> Self
        where
            T: Display;
    }

    // serde_core/src/ser/mod.rs:234
    pub trait Serialize {
        // serde_core/src/ser/mod.rs:265
        fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error>
        where
            S: Serializer;
    }

    // serde_core/src/ser/mod.rs:355 (its many `serialize_*` methods are not described)
    pub trait Serializer: Sized {
        // serde_core/src/ser/mod.rs:364
        type Ok;
        // serde_core/src/ser/mod.rs:367
        type Error: Error;

        // serde_core/src/ser/mod.rs:427
        fn serialize_bool(self, v: bool) -> Result<Self::Ok, Self::Error>;
        // serde_core/src/ser/mod.rs:663
        fn serialize_f32(self, v: f32) -> Result<Self::Ok, Self::Error>;
        // serde_core/src/ser/mod.rs:720
        fn serialize_str(self, v: &str) -> Result<Self::Ok, Self::Error>;
    }
}

pub mod de {
    use core::fmt::Display;

    // serde_core/src/de/mod.rs:195 (`declare_error_trait!`)
    pub trait Error: Sized + std::error::Error {
        fn custom<T>(msg: T) -> Self
        where
            T: Display;
    }

    // serde_core/src/de/mod.rs:554
    pub trait Deserialize<'de>: Sized {
        // serde_core/src/de/mod.rs:561
        fn deserialize<D>(deserializer: D) -> Result<Self, D::Error>
        where
            D: Deserializer<'de>;
    }

    // serde_core/src/de/mod.rs:632
    pub trait DeserializeOwned: for<'de> Deserialize<'de> {}
    // serde_core/src/de/mod.rs:633
    impl<T> DeserializeOwned for T where T: for<'de> Deserialize<'de> {}

    // serde_core/src/de/mod.rs:945 (its `deserialize_*` methods are not described)
    pub trait Deserializer<'de>: Sized {
        type Error: Error;
    }
}

pub use de::{Deserialize, Deserializer};
pub use ser::{Serialize, Serializer};

// serde_core/src/ser/impls.rs and serde_core/src/de/impls.rs: the standard types.
macro_rules! impl_both {
    ($ty:ty) => {
        impl_both!(with ; $ty);
    };
    (with $($g:ident),* ; $ty:ty) => {
        impl<$($g: Serialize),*> Serialize for $ty {
            fn serialize<S>(&self, _serializer: S) -> Result<S::Ok, S::Error>
            where
                S: Serializer,
            {
                todo!()
            }
        }
        impl<'de, $($g: Deserialize<'de>),*> Deserialize<'de> for $ty {
            fn deserialize<D>(_deserializer: D) -> Result<Self, D::Error>
            where
                D: Deserializer<'de>,
            {
                todo!()
            }
        }
    };
}

impl_both!(bool);
impl_both!(char);
impl_both!(u8);
impl_both!(u16);
impl_both!(u32);
impl_both!(u64);
impl_both!(u128);
impl_both!(usize);
impl_both!(i8);
impl_both!(i16);
impl_both!(i32);
impl_both!(i64);
impl_both!(i128);
impl_both!(isize);
impl_both!(f32);
impl_both!(f64);
impl_both!(());
impl_both!(String);
impl_both!(std::path::PathBuf);
impl_both!(with T ; Vec<T>);
impl_both!(with T ; Option<T>);
impl_both!(with T ; Box<T>);
impl_both!(with T0, T1 ; (T0, T1));
impl_both!(with T0, T1, T2 ; (T0, T1, T2));
impl_both!(with T0, T1, T2, T3 ; (T0, T1, T2, T3));

// serde_core/src/ser/impls.rs: borrowed and fixed-size values serialize like their contents.
impl Serialize for str {
    fn serialize<S>(&self, _serializer: S) -> Result<S::Ok, S::Error>
    where
        S: Serializer,
    {
        todo!()
    }
}

impl<T: Serialize + ?Sized> Serialize for &T {
    fn serialize<S>(&self, _serializer: S) -> Result<S::Ok, S::Error>
    where
        S: Serializer,
    {
        todo!()
    }
}

impl<T: Serialize> Serialize for [T] {
    fn serialize<S>(&self, _serializer: S) -> Result<S::Ok, S::Error>
    where
        S: Serializer,
    {
        todo!()
    }
}

impl<T: Serialize, const N: usize> Serialize for [T; N] {
    fn serialize<S>(&self, _serializer: S) -> Result<S::Ok, S::Error>
    where
        S: Serializer,
    {
        todo!()
    }
}

// serde_core/src/de/impls.rs: arrays (serde implements 0 to 32 elements; any length here).
impl<'de, T: Deserialize<'de>, const N: usize> Deserialize<'de> for [T; N] {
    fn deserialize<D>(_deserializer: D) -> Result<Self, D::Error>
    where
        D: Deserializer<'de>,
    {
        todo!()
    }
}

impl<'de: 'a, 'a> Deserialize<'de> for &'a str {
    fn deserialize<D>(_deserializer: D) -> Result<Self, D::Error>
    where
        D: Deserializer<'de>,
    {
        todo!()
    }
}

impl<K: Serialize, V: Serialize, H> Serialize for std::collections::HashMap<K, V, H> {
    fn serialize<S>(&self, _serializer: S) -> Result<S::Ok, S::Error>
    where
        S: Serializer,
    {
        todo!()
    }
}

impl<'de, K, V, H> Deserialize<'de> for std::collections::HashMap<K, V, H>
where
    K: Deserialize<'de> + Eq + std::hash::Hash,
    V: Deserialize<'de>,
    H: std::hash::BuildHasher + Default,
{
    fn deserialize<D>(_deserializer: D) -> Result<Self, D::Error>
    where
        D: Deserializer<'de>,
    {
        todo!()
    }
}

impl<K: Serialize, V: Serialize> Serialize for std::collections::BTreeMap<K, V> {
    fn serialize<S>(&self, _serializer: S) -> Result<S::Ok, S::Error>
    where
        S: Serializer,
    {
        todo!()
    }
}

impl<'de, K: Deserialize<'de> + Ord, V: Deserialize<'de>> Deserialize<'de> for std::collections::BTreeMap<K, V> {
    fn deserialize<D>(_deserializer: D) -> Result<Self, D::Error>
    where
        D: Deserializer<'de>,
    {
        todo!()
    }
}
