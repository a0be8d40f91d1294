//! The ECS world (crates/bevy_ecs/src/world/).

use core::marker::PhantomData;

use crate::bundle::Bundle;
use crate::change_detection::Mut;
use crate::component::{Component, Mutable};
use crate::entity::Entity;
use crate::message::{Message, MessageId};
use crate::query::{QueryData, QueryFilter, QueryState};
use crate::resource::Resource;
use crate::system::Commands;

// crates/bevy_ecs/src/world/mod.rs:92
pub struct World {
    _private: (),
}

// crates/bevy_ecs/src/world/mod.rs:3763
impl core::fmt::Debug for World {
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_ecs/src/world/mod.rs:110
impl Default for World {
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/world/mod.rs:149
impl World {
    // crates/bevy_ecs/src/world/mod.rs:294
    pub fn commands(&mut self) -> Commands<'_, '_> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:750 (generic over `WorldEntityFetch` there; an `Entity` here)
    pub fn entity(&self, entity: Entity) -> EntityRef<'_> {
        let _ = entity;
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:876 (as above)
    pub fn entity_mut(&mut self, entity: Entity) -> EntityWorldMut<'_> {
        let _ = entity;
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1220
    pub fn spawn<B: Bundle>(&mut self, bundle: B) -> EntityWorldMut<'_> {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1261
    pub fn spawn_empty(&mut self) -> EntityWorldMut<'_> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1462
    pub fn despawn(&mut self, entity: Entity) -> bool {
        let _ = entity;
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1667
    pub fn query<D: QueryData>(&mut self) -> QueryState<D, ()> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1691
    pub fn query_filtered<D: QueryData, F: QueryFilter>(&mut self) -> QueryState<D, F> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1820
    pub fn init_resource<R: Resource + FromWorld>(&mut self) -> crate::component::ComponentId {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1847
    pub fn insert_resource<R: Resource>(&mut self, value: R) {
        let _ = value;
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1925
    pub fn remove_resource<R: Resource>(&mut self) -> Option<R> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:1957
    pub fn contains_resource<R: Resource>(&self) -> bool {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:2084
    pub fn resource<R: Resource>(&self) -> &R {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:2132
    pub fn resource_mut<R: Resource>(&mut self) -> Mut<'_, R> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:2147
    pub fn get_resource<R: Resource>(&self) -> Option<&R> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:2165
    pub fn get_resource_mut<R: Resource>(&mut self) -> Option<Mut<'_, R>> {
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:2702
    pub fn resource_scope<R: Resource, U>(&mut self, f: impl FnOnce(&mut World, Mut<R>) -> U) -> U {
        let _ = f;
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:2836
    pub fn write_message<M: Message>(&mut self, message: M) -> Option<MessageId<M>> {
        let _ = message;
        todo!()
    }

    // crates/bevy_ecs/src/world/mod.rs:2977
    pub fn flush(&mut self) {
        todo!()
    }
}

// crates/bevy_ecs/src/world/mod.rs:3818
pub trait FromWorld {
    fn from_world(world: &mut World) -> Self;
}

// crates/bevy_ecs/src/world/mod.rs:3823
impl<T: Default> FromWorld for T {
    fn from_world(_world: &mut World) -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/world/mod.rs:14
pub mod unsafe_world_cell {
    use super::*;

    // crates/bevy_ecs/src/world/unsafe_world_cell.rs:84
    #[derive(Copy, Clone)]
    pub struct UnsafeWorldCell<'w> {
        _marker: PhantomData<&'w World>,
    }
}
// crates/bevy_ecs/src/world/mod.rs:72 (a private import there)
pub(crate) use unsafe_world_cell::UnsafeWorldCell;

// crates/bevy_ecs/src/world/entity_access/entity_ref.rs:38
#[derive(Copy, Clone)]
pub struct EntityRef<'w> {
    _marker: PhantomData<&'w World>,
}

impl<'w> EntityRef<'w> {
    // crates/bevy_ecs/src/world/entity_access/entity_ref.rs:55
    pub fn id(&self) -> Entity {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/entity_ref.rs:79
    pub fn contains<T: Component>(&self) -> bool {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/entity_ref.rs:111
    pub fn get<T: Component>(&self) -> Option<&'w T> {
        todo!()
    }
}

// crates/bevy_ecs/src/world/entity_access/world_mut.rs:53
pub struct EntityWorldMut<'w> {
    _marker: PhantomData<&'w mut World>,
}

// crates/bevy_ecs/src/world/entity_access/world_mut.rs:59
impl<'w> EntityWorldMut<'w> {
    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:169
    pub fn id(&self) -> Entity {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:230
    pub fn contains<T: Component>(&self) -> bool {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:276
    pub fn get<T: Component>(&self) -> Option<&'_ T> {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:506
    pub fn get_mut<T: Component<Mutability = Mutable>>(&mut self) -> Option<Mut<'_, T>> {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:960
    pub fn insert<T: Bundle>(&mut self, bundle: T) -> &mut Self {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:1257
    pub fn remove<T: Bundle>(&mut self) -> &mut Self {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:1725
    pub fn despawn(self) {
        todo!()
    }

    // crates/bevy_ecs/src/world/entity_access/world_mut.rs:1748
    pub fn world(&self) -> &World {
        todo!()
    }

    // crates/bevy_ecs/src/hierarchy.rs:275
    pub fn with_children(&mut self, func: impl FnOnce(&mut crate::hierarchy::ChildSpawner)) -> &mut Self {
        let _ = func;
        todo!()
    }
}
