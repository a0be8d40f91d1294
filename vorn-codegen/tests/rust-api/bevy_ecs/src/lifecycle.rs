//! Component lifecycle events (crates/bevy_ecs/src/lifecycle.rs): each derives `EntityEvent`
//! with `EntityComponentsTrigger`.

use crate::entity::Entity;
use crate::event::{EntityComponentsTrigger, EntityEvent, Event};

macro_rules! lifecycle_event {
    ($name:ident) => {
        #[derive(Debug, Clone)]
        pub struct $name {
            pub entity: Entity,
        }

        impl Event for $name {
            type Trigger<'a> = EntityComponentsTrigger<'a>;
        }

        impl EntityEvent for $name {
            fn event_target(&self) -> Entity {
                todo!()
            }
        }
    };
}

// crates/bevy_ecs/src/lifecycle.rs:336
lifecycle_event!(Add);
// crates/bevy_ecs/src/lifecycle.rs:349
lifecycle_event!(Insert);
// crates/bevy_ecs/src/lifecycle.rs:364
lifecycle_event!(Replace);
// crates/bevy_ecs/src/lifecycle.rs:377
lifecycle_event!(Remove);
// crates/bevy_ecs/src/lifecycle.rs:389
lifecycle_event!(Despawn);
