//! `serde_json` 1.0.145: the conversion functions and the `Value` tree (src/lib.rs:394-406).

use serde_core::de::{Deserialize, DeserializeOwned};
use serde_core::ser::Serialize;

pub mod error {
    // src/error.rs:17
    pub struct Error {
        _private: (),
    }

    impl core::fmt::Debug for Error {
        fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
            todo!()
        }
    }

    impl core::fmt::Display for Error {
        fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
            todo!()
        }
    }

    impl std::error::Error for Error {}

    impl serde_core::ser::Error for Error {
        fn custom<T: core::fmt::Display>(_msg: T) -> Self {
            todo!()
        }
    }

    impl serde_core::de::Error for Error {
        fn custom<T: core::fmt::Display>(_msg: T) -> Self {
            todo!()
        }
    }

    // src/error.rs:25
    pub type Result<T> = core::result::Result<T, Error>;
}

pub use error::{Error, Result};

// src/map.rs:29
#[derive(Clone, Debug, Default, PartialEq, Eq)]
pub struct Map<K, V> {
    _marker: core::marker::PhantomData<(K, V)>,
}

// src/number.rs:22
#[derive(Clone, PartialEq, Eq, Hash, Debug)]
pub struct Number {
    _private: (),
}

// src/value/mod.rs:116
#[derive(Clone, Eq, PartialEq, Default, Debug)]
pub enum Value {
    #[default]
    Null,
    Bool(bool),
    Number(Number),
    String(String),
    Array(Vec<Value>),
    Object(Map<String, Value>),
}

impl Serialize for Value {
    fn serialize<S: serde_core::Serializer>(&self, _serializer: S) -> core::result::Result<S::Ok, S::Error> {
        todo!()
    }
}

impl<'de> Deserialize<'de> for Value {
    fn deserialize<D: serde_core::Deserializer<'de>>(_deserializer: D) -> core::result::Result<Self, D::Error> {
        todo!()
    }
}

// src/ser.rs:2213
pub fn to_vec<T>(value: &T) -> Result<Vec<u8>>
where
    T: ?Sized + Serialize,
{
    let _ = value;
    todo!()
}

// src/ser.rs:2229
pub fn to_vec_pretty<T>(value: &T) -> Result<Vec<u8>>
where
    T: ?Sized + Serialize,
{
    let _ = value;
    todo!()
}

// src/ser.rs:2245
pub fn to_string<T>(value: &T) -> Result<String>
where
    T: ?Sized + Serialize,
{
    let _ = value;
    todo!()
}

// src/ser.rs:2264
pub fn to_string_pretty<T>(value: &T) -> Result<String>
where
    T: ?Sized + Serialize,
{
    let _ = value;
    todo!()
}

// src/de.rs:2655
pub fn from_slice<'a, T>(v: &'a [u8]) -> Result<T>
where
    T: Deserialize<'a>,
{
    let _ = v;
    todo!()
}

// src/de.rs:2697
pub fn from_str<'a, T>(s: &'a str) -> Result<T>
where
    T: Deserialize<'a>,
{
    let _ = s;
    todo!()
}

// src/value/mod.rs:995
pub fn to_value<T>(value: T) -> core::result::Result<Value, Error>
where
    T: Serialize,
{
    let _ = value;
    todo!()
}

// src/value/mod.rs:1037
pub fn from_value<T>(value: Value) -> core::result::Result<T, Error>
where
    T: DeserializeOwned,
{
    let _ = value;
    todo!()
}
