//! Schedule labels and system sets (crates/bevy_ecs/src/schedule/set.rs).

use core::any::TypeId;
use core::fmt::Debug;
use core::hash::{Hash, Hasher};
use core::marker::PhantomData;

pub use bevy_ecs_macros::{ScheduleLabel, SystemSet};

use crate::define_label;
use crate::intern::Interned;
use crate::system::{
    ExclusiveFunctionSystem, ExclusiveSystemParamFunction, FromInput, FunctionSystem, IntoResult,
    IsExclusiveFunctionSystem, IsFunctionSystem, SystemParamFunction,
};

// crates/bevy_ecs/src/schedule/set.rs:22
define_label!(ScheduleLabel);

// crates/bevy_ecs/src/schedule/set.rs:63 (`define_label!` with extra methods, set.rs:158)
pub trait SystemSet: Send + Sync + Debug + crate::label::DynEq + crate::label::DynHash {
    fn system_type(&self) -> Option<TypeId> {
        None
    }
    fn is_anonymous(&self) -> bool {
        false
    }
    fn dyn_clone(&self) -> std::boxed::Box<dyn SystemSet>;
    fn intern(&self) -> Interned<dyn SystemSet>
    where
        Self: Sized,
    {
        todo!()
    }
}

impl SystemSet for Interned<dyn SystemSet> {
    fn dyn_clone(&self) -> std::boxed::Box<dyn SystemSet> {
        todo!()
    }
}

impl PartialEq for dyn SystemSet {
    fn eq(&self, _other: &Self) -> bool {
        todo!()
    }
}

impl Eq for dyn SystemSet {}

impl Hash for dyn SystemSet {
    fn hash<H: Hasher>(&self, _state: &mut H) {
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/set.rs:179
pub type InternedSystemSet = Interned<dyn SystemSet>;
// crates/bevy_ecs/src/schedule/set.rs:181
pub type InternedScheduleLabel = Interned<dyn ScheduleLabel>;

// crates/bevy_ecs/src/schedule/set.rs:189
pub struct SystemTypeSet<T: 'static>(PhantomData<fn() -> T>);

impl<T> Debug for SystemTypeSet<T> {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}
impl<T> Hash for SystemTypeSet<T> {
    fn hash<H: Hasher>(&self, _state: &mut H) {}
}
impl<T> Clone for SystemTypeSet<T> {
    fn clone(&self) -> Self {
        *self
    }
}
impl<T> Copy for SystemTypeSet<T> {}
impl<T> PartialEq for SystemTypeSet<T> {
    fn eq(&self, _other: &Self) -> bool {
        true
    }
}
impl<T> Eq for SystemTypeSet<T> {}

// crates/bevy_ecs/src/schedule/set.rs:229
impl<T> SystemSet for SystemTypeSet<T> {
    fn dyn_clone(&self) -> std::boxed::Box<dyn SystemSet> {
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/set.rs:272
pub trait IntoSystemSet<Marker>: Sized {
    type Set: SystemSet;
    fn into_system_set(self) -> Self::Set;
}

// crates/bevy_ecs/src/schedule/set.rs:281
impl<S: SystemSet> IntoSystemSet<()> for S {
    type Set = Self;
    fn into_system_set(self) -> Self::Set {
        self
    }
}

// crates/bevy_ecs/src/schedule/set.rs:291
impl<Marker, F> IntoSystemSet<(IsFunctionSystem, Marker)> for F
where
    Marker: 'static,
    F: SystemParamFunction<Marker, In: FromInput<()>, Out: IntoResult<()>>,
{
    type Set = SystemTypeSet<FunctionSystem<Marker, (), (), F>>;
    fn into_system_set(self) -> Self::Set {
        todo!()
    }
}

// crates/bevy_ecs/src/schedule/set.rs:305
impl<Marker, F> IntoSystemSet<(IsExclusiveFunctionSystem, Marker)> for F
where
    Marker: 'static,
    F::Out: IntoResult<()>,
    F: ExclusiveSystemParamFunction<Marker>,
{
    type Set = SystemTypeSet<ExclusiveFunctionSystem<Marker, (), F>>;
    fn into_system_set(self) -> Self::Set {
        todo!()
    }
}
