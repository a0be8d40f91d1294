//! uuid 1.18: the `Uuid` value (src/lib.rs) and the constructors Bevy's handles use.

// src/lib.rs: `pub struct Uuid(Bytes)`
#[derive(Clone, Copy, Eq, Hash, Ord, PartialEq, PartialOrd, Debug, Default)]
#[repr(transparent)]
pub struct Uuid([u8; 16]);

impl Uuid {
    // src/lib.rs: `Uuid::nil`
    pub const fn nil() -> Self {
        Uuid([0; 16])
    }

    // src/builder.rs: `Uuid::from_u128`
    pub const fn from_u128(v: u128) -> Self {
        Uuid(v.to_be_bytes())
    }

    // src/lib.rs: `Uuid::as_u128`
    pub const fn as_u128(&self) -> u128 {
        u128::from_be_bytes(self.0)
    }

    // src/v4.rs: `Uuid::new_v4` (feature `v4`)
    #[cfg(feature = "v4")]
    pub fn new_v4() -> Uuid {
        todo!()
    }
}

impl core::fmt::Display for Uuid {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}
