//! Relationships between entities (crates/bevy_ecs/src/relationship/).

use core::marker::PhantomData;

use crate::bundle::Bundle;
use crate::component::{Component, Mutable};
use crate::entity::Entity;
use crate::system::{Commands, EntityCommands};
use crate::world::{EntityWorldMut, World};

// crates/bevy_ecs/src/relationship/mod.rs:78
pub trait Relationship: Component + Sized {
    type RelationshipTarget: RelationshipTarget<Relationship = Self>;
    fn get(&self) -> Entity;
    fn from(entity: Entity) -> Self;
}

// crates/bevy_ecs/src/relationship/mod.rs:219
pub type SourceIter<'w, R> =
    <<R as RelationshipTarget>::Collection as RelationshipSourceCollection>::SourceIter<'w>;

// crates/bevy_ecs/src/relationship/mod.rs:224 (the hooks left out)
pub trait RelationshipTarget: Component<Mutability = Mutable> + Sized {
    const LINKED_SPAWN: bool;
    type Relationship: Relationship<RelationshipTarget = Self>;
    type Collection: RelationshipSourceCollection;

    fn collection(&self) -> &Self::Collection;
    fn collection_mut_risky(&mut self) -> &mut Self::Collection;
    fn from_collection_risky(collection: Self::Collection) -> Self;

    // crates/bevy_ecs/src/relationship/mod.rs:295
    fn with_capacity(capacity: usize) -> Self {
        todo!()
    }

    // crates/bevy_ecs/src/relationship/mod.rs:303
    fn iter(&self) -> SourceIter<'_, Self> {
        todo!()
    }

    // crates/bevy_ecs/src/relationship/mod.rs:309
    fn len(&self) -> usize {
        todo!()
    }

    // crates/bevy_ecs/src/relationship/mod.rs:315
    fn is_empty(&self) -> bool {
        todo!()
    }
}

// crates/bevy_ecs/src/relationship/relationship_source_collection.rs:12
pub trait RelationshipSourceCollection {
    type SourceIter<'a>: Iterator<Item = Entity>
    where
        Self: 'a;
    fn new() -> Self;
    fn with_capacity(capacity: usize) -> Self;
    fn reserve(&mut self, additional: usize);
    fn add(&mut self, entity: Entity) -> bool;
    fn remove(&mut self, entity: Entity) -> bool;
    fn iter(&self) -> Self::SourceIter<'_>;
    fn len(&self) -> usize;
    fn clear(&mut self);
    fn shrink_to_fit(&mut self);
    fn is_empty(&self) -> bool {
        todo!()
    }
    fn source_to_remove_before_add(&self) -> Option<Entity> {
        todo!()
    }
    fn extend_from_iter(&mut self, entities: impl IntoIterator<Item = Entity>);
}

// crates/bevy_ecs/src/relationship/relationship_source_collection.rs:136
impl RelationshipSourceCollection for Vec<Entity> {
    type SourceIter<'a> = core::iter::Copied<core::slice::Iter<'a, Entity>>;
    fn new() -> Self {
        todo!()
    }
    fn with_capacity(capacity: usize) -> Self {
        todo!()
    }
    fn reserve(&mut self, additional: usize) {
        todo!()
    }
    fn add(&mut self, entity: Entity) -> bool {
        todo!()
    }
    fn remove(&mut self, entity: Entity) -> bool {
        todo!()
    }
    fn iter(&self) -> Self::SourceIter<'_> {
        todo!()
    }
    fn len(&self) -> usize {
        todo!()
    }
    fn clear(&mut self) {
        todo!()
    }
    fn shrink_to_fit(&mut self) {
        todo!()
    }
    fn extend_from_iter(&mut self, entities: impl IntoIterator<Item = Entity>) {
        todo!()
    }
}

// crates/bevy_ecs/src/relationship/related_methods.rs:565
pub struct RelatedSpawner<'w, R: Relationship> {
    target: Entity,
    world: &'w mut World,
    _marker: PhantomData<R>,
}

impl<'w, R: Relationship> RelatedSpawner<'w, R> {
    // crates/bevy_ecs/src/relationship/related_methods.rs:583
    pub fn spawn(&mut self, bundle: impl Bundle) -> EntityWorldMut<'_> {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/relationship/related_methods.rs:589
    pub fn spawn_empty(&mut self) -> EntityWorldMut<'_> {
        todo!()
    }

    // crates/bevy_ecs/src/relationship/related_methods.rs:594
    pub fn target_entity(&self) -> Entity {
        todo!()
    }
}

// crates/bevy_ecs/src/relationship/related_methods.rs:611
pub struct RelatedSpawnerCommands<'w, R: Relationship> {
    target: Entity,
    commands: Commands<'w, 'w>,
    _marker: PhantomData<R>,
}

// crates/bevy_ecs/src/relationship/related_methods.rs:617
impl<'w, R: Relationship> RelatedSpawnerCommands<'w, R> {
    // crates/bevy_ecs/src/relationship/related_methods.rs:629
    pub fn spawn(&mut self, bundle: impl Bundle) -> EntityCommands<'_> {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/relationship/related_methods.rs:635
    pub fn spawn_empty(&mut self) -> EntityCommands<'_> {
        todo!()
    }

    // crates/bevy_ecs/src/relationship/related_methods.rs:640
    pub fn target_entity(&self) -> Entity {
        todo!()
    }

    // crates/bevy_ecs/src/relationship/related_methods.rs:645
    pub fn commands(&mut self) -> Commands<'_, '_> {
        todo!()
    }
}
