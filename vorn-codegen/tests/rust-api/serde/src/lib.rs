//! `serde` 1.0.228 (serde/src/lib.rs): the traits of `serde_core` and, with the `derive`
//! feature, the derives.

// serde/src/lib.rs:252
pub use serde_core::{de, ser, Deserialize, Deserializer, Serialize, Serializer};

// serde/src/lib.rs:143
#[cfg(feature = "serde_derive")]
pub use serde_derive::{Deserialize, Serialize};
