//! System and set configuration (crates/bevy_ecs/src/schedule/config.rs).

use crate::system::{BoxedSystem, IntoSystem, ScheduleSystem};

use super::{InternedSystemSet, IntoSystemSet, SystemCondition, SystemSet};

// crates/bevy_ecs/src/schedule/graph/mod.rs: the ordering metadata of a node.
#[derive(Default)]
pub struct GraphInfo {
    _private: (),
}

// crates/bevy_ecs/src/schedule/config.rs: the chaining metadata of a group.
#[derive(Default)]
pub struct Chain {
    _private: (),
}

// crates/bevy_ecs/src/schedule/config.rs:39
pub trait Schedulable {
    type Metadata;
    type GroupMetadata;
}

// crates/bevy_ecs/src/schedule/config.rs:51
impl Schedulable for ScheduleSystem {
    type Metadata = GraphInfo;
    type GroupMetadata = Chain;
}

// crates/bevy_ecs/src/schedule/config.rs:68
impl Schedulable for InternedSystemSet {
    type Metadata = GraphInfo;
    type GroupMetadata = Chain;
}

// crates/bevy_ecs/src/schedule/config.rs:92
pub struct ScheduleConfig<T: Schedulable> {
    pub(crate) node: T,
    pub(crate) metadata: T::Metadata,
}

// crates/bevy_ecs/src/schedule/config.rs:99
pub enum ScheduleConfigs<T: Schedulable> {
    ScheduleConfig(ScheduleConfig<T>),
    Configs {
        configs: Vec<ScheduleConfigs<T>>,
        metadata: T::GroupMetadata,
    },
}

// crates/bevy_ecs/src/schedule/config.rs:314
#[diagnostic::on_unimplemented(
    message = "`{Self}` does not describe a valid system configuration",
    label = "invalid system configuration"
)]
pub trait IntoScheduleConfigs<T: Schedulable<Metadata = GraphInfo, GroupMetadata = Chain>, Marker>: Sized {
    fn into_configs(self) -> ScheduleConfigs<T>;

    // crates/bevy_ecs/src/schedule/config.rs:322
    fn in_set(self, set: impl SystemSet) -> ScheduleConfigs<T> {
        let _ = set;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:334
    fn before<M>(self, set: impl IntoSystemSet<M>) -> ScheduleConfigs<T> {
        let _ = set;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:361
    fn after<M>(self, set: impl IntoSystemSet<M>) -> ScheduleConfigs<T> {
        let _ = set;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:369
    fn before_ignore_deferred<M>(self, set: impl IntoSystemSet<M>) -> ScheduleConfigs<T> {
        let _ = set;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:377
    fn after_ignore_deferred<M>(self, set: impl IntoSystemSet<M>) -> ScheduleConfigs<T> {
        let _ = set;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:411
    fn distributive_run_if<M>(self, condition: impl SystemCondition<M> + Clone) -> ScheduleConfigs<T> {
        let _ = condition;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:448
    fn run_if<M>(self, condition: impl SystemCondition<M>) -> ScheduleConfigs<T> {
        let _ = condition;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:454
    fn ambiguous_with<M>(self, set: impl IntoSystemSet<M>) -> ScheduleConfigs<T> {
        let _ = set;
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:460
    fn ambiguous_with_all(self) -> ScheduleConfigs<T> {
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:471
    fn chain(self) -> ScheduleConfigs<T> {
        todo!()
    }

    // crates/bevy_ecs/src/schedule/config.rs:480
    fn chain_ignore_deferred(self) -> ScheduleConfigs<T> {
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/config.rs:485
impl<T: Schedulable<Metadata = GraphInfo, GroupMetadata = Chain>> IntoScheduleConfigs<T, ()> for ScheduleConfigs<T> {
    fn into_configs(self) -> Self {
        self
    }
}

// crates/bevy_ecs/src/schedule/config.rs:561
impl<F, Marker> IntoScheduleConfigs<ScheduleSystem, Marker> for F
where
    F: IntoSystem<(), (), Marker>,
{
    fn into_configs(self) -> ScheduleConfigs<ScheduleSystem> {
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/config.rs:571
impl IntoScheduleConfigs<ScheduleSystem, ()> for BoxedSystem<(), ()> {
    fn into_configs(self) -> ScheduleConfigs<ScheduleSystem> {
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/config.rs:577
impl<S: SystemSet> IntoScheduleConfigs<InternedSystemSet, ()> for S {
    fn into_configs(self) -> ScheduleConfigs<InternedSystemSet> {
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/config.rs:584
#[doc(hidden)]
pub struct ScheduleConfigTupleMarker;

// crates/bevy_ecs/src/schedule/config.rs:586 `impl_node_type_collection!`, tuples of 1 to 20
// (config.rs:613).
macro_rules! impl_node_type_collection {
    ($(($param:ident, $sys:ident)),*) => {
        impl<$($param, $sys),*, T: Schedulable<Metadata = GraphInfo, GroupMetadata = Chain>>
            IntoScheduleConfigs<T, (ScheduleConfigTupleMarker, $($param,)*)> for ($($sys,)*)
        where
            $($sys: IntoScheduleConfigs<T, $param>),*
        {
            fn into_configs(self) -> ScheduleConfigs<T> {
                todo!()
            }
        }
    };
}

impl_node_type_collection!((P0, S0));
impl_node_type_collection!((P0, S0), (P1, S1));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13), (P14, S14));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13), (P14, S14), (P15, S15));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13), (P14, S14), (P15, S15), (P16, S16));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13), (P14, S14), (P15, S15), (P16, S16), (P17, S17));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13), (P14, S14), (P15, S15), (P16, S16), (P17, S17), (P18, S18));
impl_node_type_collection!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13), (P14, S14), (P15, S15), (P16, S16), (P17, S17), (P18, S18), (P19, S19));
