// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_scene` 0.18.1: scenes, their root components and the scene spawner
//! (crates/bevy_scene/src/lib.rs). Not described: dynamic scene building and filtering,
//! scene serialization, the scene loader; the prelude lists the described items only.
#![allow(unused_variables, clippy::all)]

use bevy_app::{App, Plugin};
use bevy_asset::{AsAssetId, Asset, AssetId, Handle};
use bevy_derive::{Deref, DerefMut};
use bevy_ecs::component::Component;
use bevy_ecs::entity::Entity;
use bevy_ecs::resource::Resource;
use bevy_ecs::world::World;
use bevy_platform::collections::{HashMap, HashSet};
use bevy_reflect::{Reflect, TypePath};
use uuid::Uuid;


// crates/bevy_scene/src/lib.rs:38 (the described items)
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{DynamicScene, DynamicSceneRoot, Scene, SceneRoot, SceneSpawner};
}

// crates/bevy_scene/src/lib.rs:27-33
pub use components::*;
pub use dynamic_scene::*;
pub use scene::*;
pub use scene_spawner::*;

// crates/bevy_scene/src/lib.rs:53
#[derive(Default)]
pub struct ScenePlugin;

// crates/bevy_scene/src/lib.rs:56
impl Plugin for ScenePlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

mod components {
    use super::*;
// crates/bevy_scene/src/components.rs:18
#[derive(Component, Clone, Debug, Default, Deref, DerefMut, Reflect, PartialEq, Eq)]
pub struct SceneRoot(pub Handle<Scene>);
// `derive_more` conversions of the definition above
impl From<Handle<Scene>> for SceneRoot {
    fn from(value: Handle<Scene>) -> Self {
        todo!()
    }
}

// crates/bevy_scene/src/components.rs:34
#[derive(Component, Clone, Debug, Default, Deref, DerefMut, Reflect, PartialEq, Eq)]
pub struct DynamicSceneRoot(pub Handle<DynamicScene>);
// `derive_more` conversions of the definition above
impl From<Handle<DynamicScene>> for DynamicSceneRoot {
    fn from(value: Handle<DynamicScene>) -> Self {
        todo!()
    }
}
// crates/bevy_scene/src/components.rs:20
impl AsAssetId for SceneRoot {
    // crates/bevy_scene/src/components.rs:21
    type Asset = Scene;
    // crates/bevy_scene/src/components.rs:23
    fn as_asset_id(&self) -> AssetId<Self::Asset> {
        todo!()
    }
}

// crates/bevy_scene/src/components.rs:36
impl AsAssetId for DynamicSceneRoot {
    // crates/bevy_scene/src/components.rs:37
    type Asset = DynamicScene;
    // crates/bevy_scene/src/components.rs:39
    fn as_asset_id(&self) -> AssetId<Self::Asset> {
        todo!()
    }
}
}

mod dynamic_scene {
    use super::*;
// crates/bevy_scene/src/dynamic_scene.rs:26
#[derive(Asset, TypePath, Default)]
pub struct DynamicScene {
    _private: (),
}
// crates/bevy_scene/src/dynamic_scene.rs:44
impl DynamicScene {
    // crates/bevy_scene/src/dynamic_scene.rs:46
    pub fn from_scene(scene: &Scene) -> Self {
        todo!()
    }
    // crates/bevy_scene/src/dynamic_scene.rs:51
    pub fn from_world(world: &World) -> Self {
        todo!()
    }
}
}

mod scene {
    use super::*;
// crates/bevy_scene/src/scene.rs:22
#[derive(Asset, TypePath, Debug)]
pub struct Scene {
    pub world: World,
}
// crates/bevy_scene/src/scene.rs:27
impl Scene {
    // crates/bevy_scene/src/scene.rs:29
    pub fn new(world: World) -> Self {
        todo!()
    }
}
}

mod scene_spawner {
    use super::*;
// crates/bevy_scene/src/scene_spawner.rs:53
#[derive(Copy, Clone, Debug, Eq, PartialEq, Hash, Reflect)]
pub struct InstanceId(Uuid);

// crates/bevy_scene/src/scene_spawner.rs:91
#[derive(Default, Resource)]
pub struct SceneSpawner {
    pub(crate) spawned_scenes: HashMap<AssetId<Scene>, HashSet<InstanceId>>,
    pub(crate) spawned_dynamic_scenes: HashMap<AssetId<DynamicScene>, HashSet<InstanceId>>,
    debounced_scene_asset_events: HashMap<AssetId<Scene>, u32>,
    debounced_dynamic_scene_asset_events: HashMap<AssetId<DynamicScene>, u32>,
    scenes_to_spawn: Vec<(Handle<Scene>, InstanceId, Option<Entity>)>,
    dynamic_scenes_to_spawn: Vec<(Handle<DynamicScene>, InstanceId, Option<Entity>)>,
    scenes_to_despawn: Vec<AssetId<Scene>>,
    dynamic_scenes_to_despawn: Vec<AssetId<DynamicScene>>,
    instances_to_despawn: Vec<InstanceId>,
    instances_ready: Vec<(InstanceId, Option<Entity>)>,
    _private: (),
}
// crates/bevy_scene/src/scene_spawner.rs:55
impl InstanceId {
    // crates/bevy_scene/src/scene_spawner.rs:56
    fn new() -> Self {
        todo!()
    }
}

// crates/bevy_scene/src/scene_spawner.rs:170
impl SceneSpawner {
    // crates/bevy_scene/src/scene_spawner.rs:172
    pub fn spawn_dynamic(&mut self, id: impl Into<Handle<DynamicScene>>) -> InstanceId {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:180
    pub fn spawn_dynamic_as_child( &mut self, id: impl Into<Handle<DynamicScene>>, parent: Entity, ) -> InstanceId {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:192
    pub fn spawn(&mut self, id: impl Into<Handle<Scene>>) -> InstanceId {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:199
    pub fn spawn_as_child(&mut self, id: impl Into<Handle<Scene>>, parent: Entity) -> InstanceId {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:207
    pub fn despawn(&mut self, id: impl Into<AssetId<Scene>>) {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:212
    pub fn despawn_dynamic(&mut self, id: impl Into<AssetId<DynamicScene>>) {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:221
    pub fn despawn_instance(&mut self, instance_id: InstanceId) {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:226
    pub fn unregister_instance(&mut self, instance_id: InstanceId) {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:259
    pub fn despawn_instance_sync(&mut self, world: &mut World, instance_id: &InstanceId) {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:431
    pub fn despawn_queued_instances(&mut self, world: &mut World) {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:516
    fn trigger_scene_ready_events(&mut self, world: &mut World) {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:537
    pub fn instance_is_ready(&self, instance_id: InstanceId) -> bool {
        todo!()
    }
    // crates/bevy_scene/src/scene_spawner.rs:545
    pub fn iter_instance_entities( &'_ self, instance_id: InstanceId, ) -> impl Iterator<Item = Entity> + '_ {
        let value: ::std::vec::IntoIter<Entity> = todo!();
        value
    }
}
}
