//! Parent and child relationships (crates/bevy_ecs/src/hierarchy.rs).

use core::ops::Deref;

use crate::component::{Component, Immutable, Mutable, StorageType};
use crate::entity::Entity;
use crate::relationship::{RelatedSpawner, RelatedSpawnerCommands, Relationship, RelationshipTarget};

// crates/bevy_ecs/src/hierarchy.rs:110 (derives `Component`; relationships are immutable,
// crates/bevy_ecs/macros/src/component.rs:198)
#[derive(Clone, PartialEq, Eq, Debug)]
#[cfg_attr(feature = "bevy_reflect", derive(bevy_reflect::Reflect))]
pub struct ChildOf(pub Entity);

// crates/bevy_ecs/src/hierarchy.rs:112
impl ChildOf {
    // crates/bevy_ecs/src/hierarchy.rs:115
    pub fn parent(&self) -> Entity {
        todo!()
    }
}

impl Component for ChildOf {
    const STORAGE_TYPE: StorageType = StorageType::Table;
    type Mutability = Immutable;
}

impl Relationship for ChildOf {
    type RelationshipTarget = Children;
    fn get(&self) -> Entity {
        todo!()
    }
    fn from(entity: Entity) -> Self {
        let _ = entity;
        todo!()
    }
}

// crates/bevy_ecs/src/hierarchy.rs:155 (derives `Component`, mutable)
#[derive(Default, Debug, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(bevy_reflect::Reflect))]
pub struct Children(Vec<Entity>);

impl Component for Children {
    const STORAGE_TYPE: StorageType = StorageType::Table;
    type Mutability = Mutable;
}

impl RelationshipTarget for Children {
    const LINKED_SPAWN: bool = true;
    type Relationship = ChildOf;
    type Collection = Vec<Entity>;
    fn collection(&self) -> &Self::Collection {
        todo!()
    }
    fn collection_mut_risky(&mut self) -> &mut Self::Collection {
        todo!()
    }
    fn from_collection_risky(collection: Self::Collection) -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/hierarchy.rs:247
impl<'a> IntoIterator for &'a Children {
    type Item = <Self::IntoIter as Iterator>::Item;
    type IntoIter = core::slice::Iter<'a, Entity>;
    fn into_iter(self) -> Self::IntoIter {
        todo!()
    }
}

// crates/bevy_ecs/src/hierarchy.rs:258
impl Deref for Children {
    type Target = [Entity];
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_ecs/src/hierarchy.rs:267
pub type ChildSpawner<'w> = RelatedSpawner<'w, ChildOf>;

// crates/bevy_ecs/src/hierarchy.rs:270
pub type ChildSpawnerCommands<'w> = RelatedSpawnerCommands<'w, ChildOf>;
