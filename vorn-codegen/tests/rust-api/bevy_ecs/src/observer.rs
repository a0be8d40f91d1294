//! Observers (crates/bevy_ecs/src/observer/).

use core::marker::PhantomData;
use core::ops::{Deref, DerefMut};

use crate::bundle::Bundle;
use crate::component::{Component, Mutable, StorageType};
use crate::entity::Entity;
use crate::event::Event;
use crate::system::IntoObserverSystem;

// crates/bevy_ecs/src/observer/system_param.rs:38
pub struct On<'w, 't, E: Event, B: Bundle = ()> {
    event: &'w mut E,
    trigger: &'w mut E::Trigger<'t>,
    _marker: PhantomData<B>,
}

// crates/bevy_ecs/src/observer/system_param.rs:49
impl<'w, 't, E: Event, B: Bundle> On<'w, 't, E, B> {
    // crates/bevy_ecs/src/observer/system_param.rs:72
    pub fn event(&self) -> &E {
        todo!()
    }

    // crates/bevy_ecs/src/observer/system_param.rs:77
    pub fn event_mut(&mut self) -> &mut E {
        todo!()
    }

    // crates/bevy_ecs/src/observer/system_param.rs:87
    pub fn trigger(&self) -> &E::Trigger<'t> {
        todo!()
    }

    // crates/bevy_ecs/src/observer/system_param.rs:118
    pub fn observer(&self) -> Entity {
        todo!()
    }
}

// crates/bevy_ecs/src/observer/system_param.rs:178
impl<'w, 't, E: Event, B: Bundle> Deref for On<'w, 't, E, B> {
    type Target = E;
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_ecs/src/observer/system_param.rs:186
impl<'w, 't, E: Event, B: Bundle> DerefMut for On<'w, 't, E, B> {
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// crates/bevy_ecs/src/observer/distributed_storage.rs:203
pub struct Observer {
    _private: (),
}

// crates/bevy_ecs/src/observer/distributed_storage.rs:213
impl Observer {
    // crates/bevy_ecs/src/observer/distributed_storage.rs:219
    pub fn new<E: Event, B: Bundle, M, I: IntoObserverSystem<E, B, M>>(system: I) -> Self {
        let _ = system;
        todo!()
    }

    pub fn with_entity(self, entity: Entity) -> Self {
        let _ = entity;
        todo!()
    }
}

// crates/bevy_ecs/src/observer/distributed_storage.rs:340
impl Component for Observer {
    const STORAGE_TYPE: StorageType = StorageType::SparseSet;
    type Mutability = Mutable;
}
