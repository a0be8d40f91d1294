//! Deferred world changes (crates/bevy_ecs/src/system/commands/mod.rs).

use core::marker::PhantomData;

use crate::bundle::{Bundle, NoBundleEffect};
use crate::change_detection::Tick;
use crate::entity::Entity;
use crate::event::{EntityEvent, Event};
use crate::hierarchy::ChildOf;
use crate::message::Message;
use crate::relationship::RelatedSpawnerCommands;
use crate::resource::Resource;
use crate::world::{FromWorld, UnsafeWorldCell, World};

use super::{IntoObserverSystem, SystemMeta, SystemParam};

// crates/bevy_ecs/src/system/commands/mod.rs:105
pub struct Commands<'w, 's> {
    _marker: PhantomData<(&'w (), &'s ())>,
}

// crates/bevy_ecs/src/system/commands/mod.rs:128 (implemented by the `SystemParam` derive there)
unsafe impl SystemParam for Commands<'_, '_> {
    type State = ();
    type Item<'w, 's> = Commands<'w, 's>;
    fn init_state(_world: &mut World) -> Self::State {
        todo!()
    }
    unsafe fn get_param<'w, 's>(
        _state: &'s mut Self::State,
        _system_meta: &SystemMeta,
        _world: UnsafeWorldCell<'w>,
        _change_tick: Tick,
    ) -> Self::Item<'w, 's> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/commands/mod.rs:234
impl<'w, 's> Commands<'w, 's> {
    // crates/bevy_ecs/src/system/commands/mod.rs:291
    pub fn reborrow(&mut self) -> Commands<'w, '_> {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:348
    pub fn spawn_empty(&mut self) -> EntityCommands<'_> {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:400
    pub fn spawn<T: Bundle>(&mut self, bundle: T) -> EntityCommands<'_> {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:441
    pub fn entity(&mut self, entity: Entity) -> EntityCommands<'_> {
        let _ = entity;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:589
    pub fn spawn_batch<I>(&mut self, batch: I)
    where
        I: IntoIterator + Send + Sync + 'static,
        I::Item: Bundle<Effect: NoBundleEffect>,
    {
        let _ = batch;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:866
    pub fn init_resource<R: Resource + FromWorld>(&mut self) {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:893
    pub fn insert_resource<R: Resource>(&mut self, resource: R) {
        let _ = resource;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:914
    pub fn remove_resource<R: Resource>(&mut self) {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1146
    pub fn trigger<'a>(&mut self, event: impl Event<Trigger<'a>: Default>) {
        let _ = event;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1177
    pub fn add_observer<E: Event, B: Bundle, M>(
        &mut self,
        observer: impl IntoObserverSystem<E, B, M>,
    ) -> EntityCommands<'_> {
        let _ = observer;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1197
    pub fn write_message<M: Message>(&mut self, message: M) -> &mut Self {
        let _ = message;
        todo!()
    }
}

// crates/bevy_ecs/src/system/commands/mod.rs:1284
pub struct EntityCommands<'a> {
    pub(crate) entity: Entity,
    pub(crate) commands: Commands<'a, 'a>,
}

// crates/bevy_ecs/src/system/commands/mod.rs:1289
impl<'a> EntityCommands<'a> {
    // crates/bevy_ecs/src/system/commands/mod.rs:1304
    pub fn id(&self) -> Entity {
        self.entity
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1311
    pub fn reborrow(&mut self) -> EntityCommands<'_> {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1415
    pub fn insert(&mut self, bundle: impl Bundle) -> &mut Self {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1463
    pub fn insert_if_new(&mut self, bundle: impl Bundle) -> &mut Self {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1584
    pub fn try_insert(&mut self, bundle: impl Bundle) -> &mut Self {
        let _ = bundle;
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1684
    pub fn remove<B: Bundle>(&mut self) -> &mut Self {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1864
    pub fn despawn(&mut self) {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:1879
    pub fn try_despawn(&mut self) {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:2024
    pub fn commands(&mut self) -> Commands<'_, '_> {
        todo!()
    }

    // crates/bevy_ecs/src/system/commands/mod.rs:2035
    pub fn observe<E: EntityEvent, B: Bundle, M>(
        &mut self,
        observer: impl IntoObserverSystem<E, B, M>,
    ) -> &mut Self {
        let _ = observer;
        todo!()
    }

    // crates/bevy_ecs/src/hierarchy.rs:386
    pub fn with_children(&mut self, func: impl FnOnce(&mut RelatedSpawnerCommands<ChildOf>)) -> &mut Self {
        let _ = func;
        todo!()
    }

    // crates/bevy_ecs/src/hierarchy.rs:395
    pub fn add_children(&mut self, children: &[Entity]) -> &mut Self {
        let _ = children;
        todo!()
    }

    // crates/bevy_ecs/src/hierarchy.rs:426
    pub fn add_child(&mut self, child: Entity) -> &mut Self {
        let _ = child;
        todo!()
    }

    // crates/bevy_ecs/src/hierarchy.rs:487
    pub fn with_child(&mut self, bundle: impl Bundle) -> &mut Self {
        let _ = bundle;
        todo!()
    }
}
