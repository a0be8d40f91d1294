//! Function systems (crates/bevy_ecs/src/system/function_system.rs).

use core::marker::PhantomData;

use crate::error::BevyError;

use super::{
    RunSystemError, FromInput, IntoSystem, ReadOnlySystem, ReadOnlySystemParam, System, SystemInput, SystemParam,
    SystemParamItem,
};

// crates/bevy_ecs/src/system/function_system.rs:33
pub struct SystemMeta {
    _private: (),
}

// crates/bevy_ecs/src/system/function_system.rs:494
pub struct FunctionSystem<Marker, In, Out, F>
where
    F: SystemParamFunction<Marker>,
{
    func: F,
    marker: PhantomData<fn(In) -> (Marker, Out)>,
}

// crates/bevy_ecs/src/system/function_system.rs:565
pub struct IsFunctionSystem;

// crates/bevy_ecs/src/system/function_system.rs:567
impl<Marker, In, Out, F> IntoSystem<In, Out, (IsFunctionSystem, Marker)> for F
where
    Marker: 'static,
    In: SystemInput + 'static,
    Out: 'static,
    F: SystemParamFunction<Marker, In: FromInput<In>, Out: IntoResult<Out>>,
{
    type System = FunctionSystem<Marker, In, Out, F>;
    fn into_system(_func: Self) -> Self::System {
        todo!()
    }
}

// crates/bevy_ecs/src/system/function_system.rs:582
pub trait IntoResult<Out>: Sized {
    fn into_result(self) -> Result<Out, RunSystemError>;
}

// crates/bevy_ecs/src/system/function_system.rs:587
impl<T> IntoResult<T> for T {
    fn into_result(self) -> Result<T, RunSystemError> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/function_system.rs:593
impl<T> IntoResult<T> for Result<T, RunSystemError> {
    fn into_result(self) -> Result<T, RunSystemError> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/function_system.rs:599
impl<T> IntoResult<T> for Result<T, BevyError> {
    fn into_result(self) -> Result<T, RunSystemError> {
        todo!()
    }
}

// crates/bevy_ecs/src/system/function_system.rs:632
impl<Marker, In, Out, F> System for FunctionSystem<Marker, In, Out, F>
where
    Marker: 'static,
    In: SystemInput + 'static,
    Out: 'static,
    F: SystemParamFunction<Marker, In: FromInput<In>, Out: IntoResult<Out>>,
{
    type In = In;
    type Out = Out;
}

// crates/bevy_ecs/src/system/function_system.rs:776
unsafe impl<Marker, In, Out, F> ReadOnlySystem for FunctionSystem<Marker, In, Out, F>
where
    Marker: 'static,
    In: SystemInput + 'static,
    Out: 'static,
    F: SystemParamFunction<Marker, In: FromInput<In>, Out: IntoResult<Out>, Param: ReadOnlySystemParam>,
{
}

// crates/bevy_ecs/src/system/function_system.rs:857
pub trait SystemParamFunction<Marker>: Send + Sync + 'static {
    type In: SystemInput;
    type Out;
    type Param: SystemParam;

    fn run(&mut self, input: <Self::In as SystemInput>::Inner<'_>, param_value: SystemParamItem<Self::Param>) -> Self::Out;
}

// crates/bevy_ecs/src/system/function_system.rs:876
#[doc(hidden)]
pub struct HasSystemInput;

// crates/bevy_ecs/src/system/function_system.rs:878 `impl_system_function!`, applied to
// functions of 0 to 16 parameters (function_system.rs:954): a function is a system only when
// every parameter is a `SystemParam`, with the first one optionally a `SystemInput`.
macro_rules! impl_system_function {
    ($($param:ident),*) => {
        impl<Out, Func, $($param: SystemParam),*> SystemParamFunction<fn($($param,)*) -> Out> for Func
        where
            Func: Send + Sync + 'static,
            for<'a> &'a mut Func: FnMut($($param),*) -> Out + FnMut($(SystemParamItem<$param>),*) -> Out,
            Out: 'static,
        {
            type In = ();
            type Out = Out;
            type Param = ($($param,)*);
            fn run(&mut self, _input: (), _param_value: SystemParamItem<($($param,)*)>) -> Out {
                todo!()
            }
        }

        impl<In, Out, Func, $($param: SystemParam),*> SystemParamFunction<(HasSystemInput, fn(In, $($param,)*) -> Out)> for Func
        where
            Func: Send + Sync + 'static,
            for<'a> &'a mut Func: FnMut(In, $($param),*) -> Out + FnMut(In::Param<'_>, $(SystemParamItem<$param>),*) -> Out,
            In: SystemInput + 'static,
            Out: 'static,
        {
            type In = In;
            type Out = Out;
            type Param = ($($param,)*);
            fn run(&mut self, _input: In::Inner<'_>, _param_value: SystemParamItem<($($param,)*)>) -> Out {
                todo!()
            }
        }
    };
}

impl_system_function!();
impl_system_function!(F0);
impl_system_function!(F0, F1);
impl_system_function!(F0, F1, F2);
impl_system_function!(F0, F1, F2, F3);
impl_system_function!(F0, F1, F2, F3, F4);
impl_system_function!(F0, F1, F2, F3, F4, F5);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14);
impl_system_function!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15);
