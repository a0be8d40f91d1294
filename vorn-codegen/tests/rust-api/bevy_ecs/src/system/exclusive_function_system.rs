//! Exclusive function systems, taking `&mut World` first
//! (crates/bevy_ecs/src/system/exclusive_function_system.rs).

use core::marker::PhantomData;

use crate::world::World;

use super::{ExclusiveSystemParam, ExclusiveSystemParamItem, IntoResult, IntoSystem, System, SystemInput};

// crates/bevy_ecs/src/system/exclusive_function_system.rs:26
pub struct ExclusiveFunctionSystem<Marker, Out, F>
where
    F: ExclusiveSystemParamFunction<Marker>,
{
    func: F,
    marker: PhantomData<fn() -> (Marker, Out)>,
}

// crates/bevy_ecs/src/system/exclusive_function_system.rs:54
#[doc(hidden)]
pub struct IsExclusiveFunctionSystem;

// crates/bevy_ecs/src/system/exclusive_function_system.rs:56
impl<Out, Marker, F> IntoSystem<F::In, Out, (IsExclusiveFunctionSystem, Marker, Out)> for F
where
    Out: 'static,
    Marker: 'static,
    F::Out: IntoResult<Out>,
    F: ExclusiveSystemParamFunction<Marker>,
{
    type System = ExclusiveFunctionSystem<Marker, Out, F>;
    fn into_system(_func: Self) -> Self::System {
        todo!()
    }
}

// crates/bevy_ecs/src/system/exclusive_function_system.rs:81
impl<Marker, Out, F> System for ExclusiveFunctionSystem<Marker, Out, F>
where
    Marker: 'static,
    Out: 'static,
    F::Out: IntoResult<Out>,
    F: ExclusiveSystemParamFunction<Marker>,
{
    type In = F::In;
    type Out = Out;
}

// crates/bevy_ecs/src/system/exclusive_function_system.rs:216
pub trait ExclusiveSystemParamFunction<Marker>: Send + Sync + 'static {
    type In: SystemInput;
    type Out;
    type Param: ExclusiveSystemParam;

    fn run(
        &mut self,
        world: &mut World,
        input: <Self::In as SystemInput>::Inner<'_>,
        param_value: ExclusiveSystemParamItem<Self::Param>,
    ) -> Self::Out;
}

// crates/bevy_ecs/src/system/exclusive_function_system.rs:236
#[doc(hidden)]
pub struct HasExclusiveSystemInput;

// crates/bevy_ecs/src/system/exclusive_function_system.rs:239 `impl_exclusive_system_function!`,
// functions of `&mut World` and 0 to 16 parameters (line 319).
macro_rules! impl_exclusive_system_function {
    ($($param:ident),*) => {
        impl<Out, Func, $($param: ExclusiveSystemParam),*> ExclusiveSystemParamFunction<fn($($param,)*) -> Out> for Func
        where
            Func: Send + Sync + 'static,
            for<'a> &'a mut Func:
                FnMut(&mut World, $($param),*) -> Out + FnMut(&mut World, $(ExclusiveSystemParamItem<$param>),*) -> Out,
            Out: 'static,
        {
            type In = ();
            type Out = Out;
            type Param = ($($param,)*);
            fn run(&mut self, _world: &mut World, _in: (), _param_value: ExclusiveSystemParamItem<($($param,)*)>) -> Out {
                todo!()
            }
        }

        impl<In, Out, Func, $($param: ExclusiveSystemParam),*> ExclusiveSystemParamFunction<(HasExclusiveSystemInput, fn(In, $($param,)*) -> Out)> for Func
        where
            Func: Send + Sync + 'static,
            for<'a> &'a mut Func:
                FnMut(In, &mut World, $($param),*) -> Out + FnMut(In::Param<'_>, &mut World, $(ExclusiveSystemParamItem<$param>),*) -> Out,
            In: SystemInput + 'static,
            Out: 'static,
        {
            type In = In;
            type Out = Out;
            type Param = ($($param,)*);
            fn run(&mut self, _world: &mut World, _input: In::Inner<'_>, _param_value: ExclusiveSystemParamItem<($($param,)*)>) -> Out {
                todo!()
            }
        }
    };
}

impl_exclusive_system_function!();
impl_exclusive_system_function!(F0);
impl_exclusive_system_function!(F0, F1);
impl_exclusive_system_function!(F0, F1, F2);
impl_exclusive_system_function!(F0, F1, F2, F3);
impl_exclusive_system_function!(F0, F1, F2, F3, F4);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14);
impl_exclusive_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15);
