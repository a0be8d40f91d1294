//! Entity identifiers (crates/bevy_ecs/src/entity/mod.rs).

// crates/bevy_ecs/src/entity/mod.rs:422 (Clone, Copy derived; comparison, hashing, Debug and
// Display implemented by hand there)
#[derive(Clone, Copy, PartialEq, Eq, PartialOrd, Ord, Hash, Debug)]
#[cfg_attr(feature = "bevy_reflect", derive(bevy_reflect::Reflect))]
pub struct Entity {
    bits: u64,
}

impl Entity {
    // crates/bevy_ecs/src/entity/mod.rs:527
    pub const PLACEHOLDER: Self = Entity { bits: u64::MAX };

    // crates/bevy_ecs/src/entity/mod.rs:564
    pub const fn to_bits(self) -> u64 {
        todo!()
    }

    // crates/bevy_ecs/src/entity/mod.rs:576
    pub const fn from_bits(bits: u64) -> Self {
        let _ = bits;
        todo!()
    }
}

// crates/bevy_ecs/src/entity/mod.rs:671
impl core::fmt::Display for Entity {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_ecs/src/entity/entity_set.rs:27
pub trait ContainsEntity {
    fn entity(&self) -> Entity;
}

// crates/bevy_ecs/src/entity/entity_set.rs:70
impl ContainsEntity for Entity {
    fn entity(&self) -> Entity {
        *self
    }
}
