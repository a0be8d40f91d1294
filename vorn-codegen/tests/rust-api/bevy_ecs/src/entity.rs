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

// crates/bevy_ecs/src/entity/mod.rs:101
pub mod hash_set {
    use super::Entity;
    use std::collections::HashSet;

    // crates/bevy_ecs/src/entity/hash.rs: the hasher (a private stand-in here).
    type EntityHash = core::hash::BuildHasherDefault<std::hash::DefaultHasher>;

    // crates/bevy_ecs/src/entity/hash_set.rs:22 (its iterator types left out)
    #[cfg_attr(feature = "bevy_reflect", derive(bevy_reflect::Reflect))]
    #[derive(Debug, Clone, Default, PartialEq, Eq)]
    pub struct EntityHashSet(pub(crate) HashSet<Entity, EntityHash>);

    // crates/bevy_ecs/src/entity/hash_set.rs:27
    impl EntityHashSet {
        // crates/bevy_ecs/src/entity/hash_set.rs:33
        pub const fn new() -> Self {
            Self(HashSet::with_hasher(core::hash::BuildHasherDefault::new()))
        }
        // crates/bevy_ecs/src/entity/hash_set.rs:42
        pub fn with_capacity(n: usize) -> Self {
            todo!()
        }
        // crates/bevy_ecs/src/entity/hash_set.rs:47
        pub fn len(&self) -> usize {
            todo!()
        }
        // crates/bevy_ecs/src/entity/hash_set.rs:52
        pub fn is_empty(&self) -> bool {
            todo!()
        }
    }

    // crates/bevy_ecs/src/entity/hash_set.rs:85 (a `HashSet<Entity, EntityHash>` there)
    impl core::ops::Deref for EntityHashSet {
        type Target = HashSet<Entity, EntityHash>;
        fn deref(&self) -> &Self::Target {
            todo!()
        }
    }

    // crates/bevy_ecs/src/entity/hash_set.rs:93
    impl core::ops::DerefMut for EntityHashSet {
        fn deref_mut(&mut self) -> &mut Self::Target {
            todo!()
        }
    }

    // crates/bevy_ecs/src/entity/hash_set.rs:181
    impl Extend<Entity> for EntityHashSet {
        fn extend<T: IntoIterator<Item = Entity>>(&mut self, iter: T) {
            todo!()
        }
    }

    // crates/bevy_ecs/src/entity/hash_set.rs:187
    impl<const N: usize> From<[Entity; N]> for EntityHashSet {
        fn from(value: [Entity; N]) -> Self {
            todo!()
        }
    }

    // crates/bevy_ecs/src/entity/hash_set.rs:193
    impl FromIterator<Entity> for EntityHashSet {
        fn from_iter<I: IntoIterator<Item = Entity>>(iterable: I) -> Self {
            todo!()
        }
    }
}
// crates/bevy_ecs/src/entity/mod.rs:104
pub use hash_set::EntityHashSet;
