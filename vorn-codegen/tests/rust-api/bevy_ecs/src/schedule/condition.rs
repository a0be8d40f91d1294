//! Run conditions (crates/bevy_ecs/src/schedule/condition.rs).

use crate::system::{IntoSystem, ReadOnlySystem, SystemInput};

// crates/bevy_ecs/src/schedule/condition.rs:75: a condition is a read-only system returning `bool`.
pub trait SystemCondition<Marker, In: SystemInput = ()>: IntoSystem<In, bool, Marker, System: ReadOnlySystem> {}

// crates/bevy_ecs/src/schedule/condition.rs:375
impl<Marker, In: SystemInput, F> SystemCondition<Marker, In> for F where
    F: IntoSystem<In, bool, Marker, System: ReadOnlySystem>
{
}

// crates/bevy_ecs/src/schedule/condition.rs:381
pub mod common_conditions {
    use crate::component::Component;
    use crate::message::{Message, MessageReader};
    use crate::query::{QueryFilter, With};
    use crate::resource::Resource;
    use crate::system::{Local, Query, Res};

    // crates/bevy_ecs/src/schedule/condition.rs:423
    pub fn run_once(has_run: Local<bool>) -> bool {
        let _ = has_run;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/condition.rs:460
    pub fn resource_exists<T>(res: Option<Res<T>>) -> bool
    where
        T: Resource,
    {
        let _ = res;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/condition.rs:500
    pub fn resource_equals<T>(value: T) -> impl FnMut(Res<T>) -> bool
    where
        T: Resource + PartialEq,
    {
        let _ = value;
        |_res: Res<T>| -> bool { todo!() }
    }

    // crates/bevy_ecs/src/schedule/condition.rs:583
    pub fn resource_added<T>(res: Option<Res<T>>) -> bool
    where
        T: Resource,
    {
        let _ = res;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/condition.rs:639
    pub fn resource_changed<T>(res: Res<T>) -> bool
    where
        T: Resource,
    {
        let _ = res;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/condition.rs:864
    pub fn on_message<M: Message>(reader: MessageReader<M>) -> bool {
        let _ = reader;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/condition.rs:905
    pub fn any_with_component<T: Component>(query: Query<(), With<T>>) -> bool {
        let _ = query;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/condition.rs:922
    pub fn any_match_filter<F: QueryFilter>(query: Query<(), F>) -> bool {
        let _ = query;
        todo!()
    }
}
