//! System parameters (crates/bevy_ecs/src/system/system_param.rs).

use core::ops::{Deref, DerefMut};

// crates/bevy_ecs/src/system/system_param.rs:1
pub use crate::change_detection::{Res, ResMut};

use crate::change_detection::Tick;
use crate::component::ComponentId;
use crate::query::{QueryData, QueryFilter, QueryState, ReadOnlyQueryData};
use crate::resource::Resource;
use crate::world::{FromWorld, UnsafeWorldCell, World};
use bevy_platform::cell::SyncCell;

use super::{Populated, Query, Single, SystemMeta};

// crates/bevy_ecs/src/system/system_param.rs:213
pub unsafe trait SystemParam: Sized {
    // crates/bevy_ecs/src/system/system_param.rs:215
    type State: Send + Sync + 'static;
    // crates/bevy_ecs/src/system/system_param.rs:221
    type Item<'world, 'state>: SystemParam<State = Self::State>;

    // crates/bevy_ecs/src/system/system_param.rs:224
    fn init_state(world: &mut World) -> Self::State;

    // crates/bevy_ecs/src/system/system_param.rs:305
    unsafe fn get_param<'world, 'state>(
        state: &'state mut Self::State,
        system_meta: &SystemMeta,
        world: UnsafeWorldCell<'world>,
        change_tick: Tick,
    ) -> Self::Item<'world, 'state>;
}

// crates/bevy_ecs/src/system/system_param.rs:317
pub unsafe trait ReadOnlySystemParam: SystemParam {}

// crates/bevy_ecs/src/system/system_param.rs:320
pub type SystemParamItem<'w, 's, P> = <P as SystemParam>::Item<'w, 's>;

macro_rules! param_body {
    ($state:ty, $item:ty) => {
        type State = $state;
        type Item<'w, 's> = $item;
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
    };
}

// crates/bevy_ecs/src/system/system_param.rs:323
unsafe impl<'w, 's, D: ReadOnlyQueryData + 'static, F: QueryFilter + 'static> ReadOnlySystemParam
    for Query<'w, 's, D, F>
{
}

// crates/bevy_ecs/src/system/system_param.rs:330
unsafe impl<D: QueryData + 'static, F: QueryFilter + 'static> SystemParam for Query<'_, '_, D, F> {
    param_body!(QueryState<D, F>, Query<'w, 's, D, F>);
}

// crates/bevy_ecs/src/system/system_param.rs:392
unsafe impl<'a, 'b, D: QueryData + 'static, F: QueryFilter + 'static> SystemParam for Single<'a, 'b, D, F> {
    param_body!(QueryState<D, F>, Single<'w, 's, D, F>);
}

// crates/bevy_ecs/src/system/system_param.rs:456
unsafe impl<'a, 'b, D: ReadOnlyQueryData + 'static, F: QueryFilter + 'static> ReadOnlySystemParam
    for Single<'a, 'b, D, F>
{
}

// crates/bevy_ecs/src/system/system_param.rs:463
unsafe impl<D: QueryData + 'static, F: QueryFilter + 'static> SystemParam for Populated<'_, '_, D, F> {
    param_body!(QueryState<D, F>, Populated<'w, 's, D, F>);
}

// crates/bevy_ecs/src/system/system_param.rs:517
unsafe impl<'w, 's, D: ReadOnlyQueryData + 'static, F: QueryFilter + 'static> ReadOnlySystemParam
    for Populated<'w, 's, D, F>
{
}

// crates/bevy_ecs/src/system/system_param.rs:635
pub struct ParamSet<'w, 's, T: SystemParam> {
    _marker: core::marker::PhantomData<(&'w (), &'s (), T)>,
}

// crates/bevy_ecs/src/system/system_param.rs:751
unsafe impl<'a, T: Resource> ReadOnlySystemParam for Res<'a, T> {}

// crates/bevy_ecs/src/system/system_param.rs:755
unsafe impl<'a, T: Resource> SystemParam for Res<'a, T> {
    param_body!(ComponentId, Res<'w, T>);
}

// crates/bevy_ecs/src/system/system_param.rs:831
unsafe impl<'a, T: Resource> SystemParam for ResMut<'a, T> {
    param_body!(ComponentId, ResMut<'w, T>);
}

// crates/bevy_ecs/src/system/system_param.rs:908
unsafe impl<'w> ReadOnlySystemParam for &'w World {}

// crates/bevy_ecs/src/system/system_param.rs:911
unsafe impl SystemParam for &'_ World {
    param_body!((), &'w World);
}

// crates/bevy_ecs/src/system/system_param.rs:1096
#[derive(Debug)]
pub struct Local<'s, T: FromWorld + Send + 'static>(pub(crate) &'s mut T);

// crates/bevy_ecs/src/system/system_param.rs:1099
unsafe impl<'s, T: FromWorld + Send + 'static> ReadOnlySystemParam for Local<'s, T> {}

// crates/bevy_ecs/src/system/system_param.rs:1101
impl<'s, T: FromWorld + Send + 'static> Deref for Local<'s, T> {
    type Target = T;
    fn deref(&self) -> &Self::Target {
        self.0
    }
}

// crates/bevy_ecs/src/system/system_param.rs:1110
impl<'s, T: FromWorld + Send + 'static> DerefMut for Local<'s, T> {
    fn deref_mut(&mut self) -> &mut Self::Target {
        self.0
    }
}

// crates/bevy_ecs/src/system/system_param.rs:1142 (the state is a `SyncCell<T>`, which is
// `Send + Sync` for any `T: Send`)
unsafe impl<'a, T: FromWorld + Send + 'static> SystemParam for Local<'a, T> {
    param_body!(SyncCell<T>, Local<'s, T>);
}

// crates/bevy_ecs/src/system/system_param.rs:1790
unsafe impl<T: SystemParam> SystemParam for Option<T> {
    type State = T::State;
    type Item<'world, 'state> = Option<T::Item<'world, 'state>>;
    fn init_state(world: &mut World) -> Self::State {
        T::init_state(world)
    }
    unsafe fn get_param<'world, 'state>(
        _state: &'state mut Self::State,
        _system_meta: &SystemMeta,
        _world: UnsafeWorldCell<'world>,
        _change_tick: Tick,
    ) -> Self::Item<'world, 'state> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/system_param.rs:1833
unsafe impl<T: ReadOnlySystemParam> ReadOnlySystemParam for Option<T> {}

// crates/bevy_ecs/src/system/system_param.rs:2144 `impl_system_param_tuple!`, applied to tuples
// of 0 to 16 parameters (system_param.rs:2242).
macro_rules! impl_system_param_tuple {
    ($($param:ident),*) => {
        unsafe impl<$($param: ReadOnlySystemParam),*> ReadOnlySystemParam for ($($param,)*) {}

        #[allow(non_snake_case, clippy::unused_unit)]
        unsafe impl<$($param: SystemParam),*> SystemParam for ($($param,)*) {
            type State = ($($param::State,)*);
            type Item<'w, 's> = ($($param::Item::<'w, 's>,)*);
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
    };
}

impl_system_param_tuple!();
impl_system_param_tuple!(P0);
impl_system_param_tuple!(P0, P1);
impl_system_param_tuple!(P0, P1, P2);
impl_system_param_tuple!(P0, P1, P2, P3);
impl_system_param_tuple!(P0, P1, P2, P3, P4);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14);
impl_system_param_tuple!(P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15);

// crates/bevy_ecs/src/system/system_param.rs:2844
#[derive(Debug, PartialEq, Eq, Clone)]
pub struct SystemParamValidationError {
    pub skipped: bool,
    pub message: std::borrow::Cow<'static, str>,
}
