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

// crates/bevy_ecs/src/relationship/mod.rs:224
pub trait RelationshipTarget: Component<Mutability = Mutable> + Sized {
    const LINKED_SPAWN: bool;
    type Relationship: Relationship<RelationshipTarget = Self>;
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
