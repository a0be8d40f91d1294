//! `bevy_ecs` 0.18.1 as the exported games and the debug plugin use it: entities, components,
//! resources, bundles, queries, system parameters, function systems, schedules, messages,
//! events and observers. Paths follow crates/bevy_ecs/src/lib.rs.

// Lets the derives name this crate as `::bevy_ecs` from inside it, as Bevy does.
extern crate self as bevy_ecs;

pub use bevy_ecs_macros::{Bundle, Component, EntityEvent, Event, Message, Resource, ScheduleLabel, SystemSet};

pub mod bundle;
pub mod change_detection;
pub mod component;
pub mod entity;
pub mod error;
pub mod event;
pub mod hierarchy;
pub mod intern;
pub mod label;
pub mod lifecycle;
pub mod message;
pub mod name;
pub mod observer;
pub mod query;
pub mod relationship;
pub mod resource;
pub mod schedule;
pub mod system;
pub mod world;

// crates/bevy_ecs/src/lib.rs:69
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        bundle::Bundle,
        change_detection::{DetectChanges, DetectChangesMut, Mut, Ref},
        component::Component,
        entity::{ContainsEntity, Entity},
        error::{BevyError, Result},
        event::{EntityEvent, Event},
        hierarchy::{ChildOf, ChildSpawnerCommands, Children},
        lifecycle::{Add, Despawn, Insert, Remove, Replace},
        message::{Message, MessageReader, MessageWriter, Messages},
        name::{Name, NameOrEntity},
        observer::{Observer, On},
        query::{Added, AnyOf, Changed, Has, Or, QueryState, With, Without},
        relationship::RelationshipTarget,
        resource::Resource,
        schedule::{
            common_conditions::*, ApplyDeferred, IntoScheduleConfigs, IntoSystemSet, Schedule,
            Schedules, SystemCondition, SystemSet,
        },
        system::{
            Commands, EntityCommands, In, IntoSystem, Local, ParamSet, Populated, Query, ReadOnlySystem,
            Res, ResMut, Single, System, SystemIn, SystemInput, SystemParamFunction,
        },
        world::{EntityWorldMut, FromWorld, World},
    };

    #[doc(hidden)]
    #[cfg(feature = "bevy_reflect")]
    pub use crate::reflect::{ReflectComponent, ReflectResource};
}

// crates/bevy_ecs/src/reflect/mod.rs: the type data the `#[reflect(Component)]` and
// `#[reflect(Resource)]` attributes name.
#[cfg(feature = "bevy_reflect")]
pub mod reflect {
    use bevy_reflect::{FromReflect, FromType, Reflect, TypePath};

    use crate::component::Component;
    use crate::resource::Resource;

    // crates/bevy_ecs/src/reflect/component.rs:80
    #[derive(Clone)]
    pub struct ReflectComponent(());

    // crates/bevy_ecs/src/reflect/component.rs:301
    impl<C: Component + Reflect + TypePath> FromType<C> for ReflectComponent {
        fn from_type() -> Self {
            todo!()
        }
    }

    // crates/bevy_ecs/src/reflect/resource.rs:25
    #[derive(Clone)]
    pub struct ReflectResource(());

    // crates/bevy_ecs/src/reflect/resource.rs:209
    impl<R: Resource + FromReflect + TypePath> FromType<R> for ReflectResource {
        fn from_type() -> Self {
            todo!()
        }
    }
}
