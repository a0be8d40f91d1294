//! Parameters of exclusive systems (crates/bevy_ecs/src/system/exclusive_system_param.rs).

use core::marker::PhantomData;

use crate::query::{QueryData, QueryFilter, QueryState};
use crate::world::{FromWorld, World};

use super::{Local, SystemMeta};

// crates/bevy_ecs/src/system/exclusive_system_param.rs:17
pub trait ExclusiveSystemParam: Sized {
    type State: Send + Sync + 'static;
    type Item<'s>: ExclusiveSystemParam<State = Self::State>;

    fn init(world: &mut World, system_meta: &mut SystemMeta) -> Self::State;
    fn get_param<'s>(state: &'s mut Self::State, system_meta: &SystemMeta) -> Self::Item<'s>;
}

// crates/bevy_ecs/src/system/exclusive_system_param.rs:34
pub type ExclusiveSystemParamItem<'s, P> = <P as ExclusiveSystemParam>::Item<'s>;

// crates/bevy_ecs/src/system/exclusive_system_param.rs:37
impl<'a, D: QueryData + 'static, F: QueryFilter + 'static> ExclusiveSystemParam for &'a mut QueryState<D, F> {
    type State = QueryState<D, F>;
    type Item<'s> = &'s mut QueryState<D, F>;
    fn init(_world: &mut World, _system_meta: &mut SystemMeta) -> Self::State {
        todo!()
    }
    fn get_param<'s>(_state: &'s mut Self::State, _system_meta: &SystemMeta) -> Self::Item<'s> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/exclusive_system_param.rs:65
impl<'_s, T: FromWorld + Send + 'static> ExclusiveSystemParam for Local<'_s, T> {
    type State = bevy_platform::cell::SyncCell<T>;
    type Item<'s> = Local<'s, T>;
    fn init(_world: &mut World, _system_meta: &mut SystemMeta) -> Self::State {
        todo!()
    }
    fn get_param<'s>(_state: &'s mut Self::State, _system_meta: &SystemMeta) -> Self::Item<'s> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/exclusive_system_param.rs:78
impl<S: ?Sized> ExclusiveSystemParam for PhantomData<S> {
    type State = ();
    type Item<'s> = PhantomData<S>;
    fn init(_world: &mut World, _system_meta: &mut SystemMeta) -> Self::State {}
    fn get_param<'s>(_state: &'s mut Self::State, _system_meta: &SystemMeta) -> Self::Item<'s> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/exclusive_system_param.rs:105, tuples of 0 to 16 (line 132)
macro_rules! impl_exclusive_system_param_tuple {
    ($($param:ident),*) => {
        #[allow(non_snake_case, clippy::unused_unit)]
        impl<$($param: ExclusiveSystemParam),*> ExclusiveSystemParam for ($($param,)*) {
            type State = ($($param::State,)*);
            type Item<'s> = ($($param::Item<'s>,)*);
            fn init(_world: &mut World, _system_meta: &mut SystemMeta) -> Self::State {
                todo!()
            }
            fn get_param<'s>(_state: &'s mut Self::State, _system_meta: &SystemMeta) -> Self::Item<'s> {
                todo!()
            }
        }
    };
}

impl_exclusive_system_param_tuple!();
impl_exclusive_system_param_tuple!(P0);
impl_exclusive_system_param_tuple!(P0, P1);
impl_exclusive_system_param_tuple!(P0, P1, P2);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14);
impl_exclusive_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15);
