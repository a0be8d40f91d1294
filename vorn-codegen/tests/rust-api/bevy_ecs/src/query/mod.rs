//! Queries (crates/bevy_ecs/src/query/): the data and filter traits with the implementations
//! for components, `Entity`, `Option`, `Has`, `AnyOf` and tuples of at most 15 members.

use core::marker::PhantomData;

use crate::change_detection::{Mut, Ref};
use crate::component::{Component, Mutable};
use crate::entity::Entity;

// crates/bevy_ecs/src/query/world_query.rs:44
pub unsafe trait WorldQuery {
    // crates/bevy_ecs/src/query/world_query.rs:51
    type State: Send + Sync + Sized;
}

// crates/bevy_ecs/src/query/fetch.rs:286
pub unsafe trait QueryData: WorldQuery {
    const IS_READ_ONLY: bool;
    const IS_ARCHETYPAL: bool;
    // crates/bevy_ecs/src/query/fetch.rs:300
    type ReadOnly: ReadOnlyQueryData<State = <Self as WorldQuery>::State>;
    // crates/bevy_ecs/src/query/fetch.rs:305
    type Item<'w, 's>;

    // crates/bevy_ecs/src/query/fetch.rs:308
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's>;
}

// crates/bevy_ecs/src/query/fetch.rs:360
pub unsafe trait ReadOnlyQueryData: QueryData<ReadOnly = Self> {}

// crates/bevy_ecs/src/query/fetch.rs:363
pub type QueryItem<'w, 's, Q> = <Q as QueryData>::Item<'w, 's>;
// crates/bevy_ecs/src/query/fetch.rs:365
pub type ROQueryItem<'w, 's, D> = QueryItem<'w, 's, <D as QueryData>::ReadOnly>;

// crates/bevy_ecs/src/query/filter.rs:84
pub unsafe trait QueryFilter: WorldQuery {
    const IS_ARCHETYPAL: bool;
}

// --- Entity: crates/bevy_ecs/src/query/fetch.rs:389, 439, 468
unsafe impl WorldQuery for Entity {
    type State = ();
}
unsafe impl QueryData for Entity {
    const IS_READ_ONLY: bool = true;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = Self;
    type Item<'w, 's> = Entity;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        item
    }
}
unsafe impl ReadOnlyQueryData for Entity {}

// --- &T: crates/bevy_ecs/src/query/fetch.rs:1587, 1680, 1726
unsafe impl<T: Component> WorldQuery for &T {
    type State = crate::component::ComponentId;
}
unsafe impl<T: Component> QueryData for &T {
    const IS_READ_ONLY: bool = true;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = Self;
    type Item<'w, 's> = &'w T;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        item
    }
}
unsafe impl<T: Component> ReadOnlyQueryData for &T {}

// --- Ref<T>: crates/bevy_ecs/src/query/fetch.rs:1768, 1870, 1943
unsafe impl<'__w, T: Component> WorldQuery for Ref<'__w, T> {
    type State = crate::component::ComponentId;
}
unsafe impl<'__w, T: Component> QueryData for Ref<'__w, T> {
    const IS_READ_ONLY: bool = true;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = Self;
    type Item<'w, 's> = Ref<'w, T>;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        item
    }
}
unsafe impl<'__w, T: Component> ReadOnlyQueryData for Ref<'__w, T> {}

// --- &mut T: crates/bevy_ecs/src/query/fetch.rs:1985, 2087 (mutable components only)
unsafe impl<'__w, T: Component> WorldQuery for &'__w mut T {
    type State = crate::component::ComponentId;
}
unsafe impl<'__w, T: Component<Mutability = Mutable>> QueryData for &'__w mut T {
    const IS_READ_ONLY: bool = false;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = &'__w T;
    type Item<'w, 's> = Mut<'w, T>;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        item
    }
}

// --- Mut<T>: crates/bevy_ecs/src/query/fetch.rs:2176, 2247
unsafe impl<'__w, T: Component> WorldQuery for Mut<'__w, T> {
    type State = crate::component::ComponentId;
}
unsafe impl<'__w, T: Component<Mutability = Mutable>> QueryData for Mut<'__w, T> {
    const IS_READ_ONLY: bool = false;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = Ref<'__w, T>;
    type Item<'w, 's> = Mut<'w, T>;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        item
    }
}

// --- Option<T>: crates/bevy_ecs/src/query/fetch.rs:2305, 2395, 2431
unsafe impl<T: WorldQuery> WorldQuery for Option<T> {
    type State = T::State;
}
unsafe impl<T: QueryData> QueryData for Option<T> {
    const IS_READ_ONLY: bool = T::IS_READ_ONLY;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = Option<T::ReadOnly>;
    type Item<'w, 's> = Option<T::Item<'w, 's>>;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        item.map(T::shrink)
    }
}
unsafe impl<T: ReadOnlyQueryData> ReadOnlyQueryData for Option<T> {}

// crates/bevy_ecs/src/query/fetch.rs:2506
pub struct Has<T>(PhantomData<T>);

// --- Has<T>: crates/bevy_ecs/src/query/fetch.rs:2517, 2583, 2611
unsafe impl<T: Component> WorldQuery for Has<T> {
    type State = crate::component::ComponentId;
}
unsafe impl<T: Component> QueryData for Has<T> {
    const IS_READ_ONLY: bool = true;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = Self;
    type Item<'w, 's> = bool;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        item
    }
}
unsafe impl<T: Component> ReadOnlyQueryData for Has<T> {}

// crates/bevy_ecs/src/query/fetch.rs:2626
pub struct AnyOf<T>(PhantomData<T>);

// crates/bevy_ecs/src/query/filter.rs:142
pub struct With<T>(PhantomData<T>);
// crates/bevy_ecs/src/query/filter.rs:243
pub struct Without<T>(PhantomData<T>);
// crates/bevy_ecs/src/query/filter.rs:350
pub struct Or<T>(PhantomData<T>);
// crates/bevy_ecs/src/query/filter.rs:713
pub struct Added<T>(PhantomData<T>);
// crates/bevy_ecs/src/query/filter.rs:942
pub struct Changed<T>(PhantomData<T>);

macro_rules! component_filter {
    ($name:ident, $archetypal:expr) => {
        unsafe impl<T: Component> WorldQuery for $name<T> {
            type State = crate::component::ComponentId;
        }
        unsafe impl<T: Component> QueryFilter for $name<T> {
            const IS_ARCHETYPAL: bool = $archetypal;
        }
    };
}

// crates/bevy_ecs/src/query/filter.rs:205, 306, 838, 1065
component_filter!(With, true);
component_filter!(Without, true);
component_filter!(Added, false);
component_filter!(Changed, false);

// crates/bevy_ecs/src/query/fetch.rs:2628 `impl_tuple_query_data!` and
// crates/bevy_ecs/src/query/filter.rs:534 `impl_tuple_query_filter!`, 367 `impl_or_query_filter!`,
// crates/bevy_ecs/src/query/fetch.rs:2714 `impl_anytuple_fetch!`: tuples of 0 to 15 members
// (`all_tuples!(.., 0, 15, ..)`: from 0 to 15 members).
macro_rules! tuple_impls {
    ($($name:ident),*) => {
        unsafe impl<$($name: WorldQuery),*> WorldQuery for ($($name,)*) {
            type State = ($($name::State,)*);
        }
        #[allow(non_snake_case, clippy::unused_unit)]
        unsafe impl<$($name: QueryData),*> QueryData for ($($name,)*) {
            const IS_READ_ONLY: bool = true $(&& $name::IS_READ_ONLY)*;
            const IS_ARCHETYPAL: bool = true $(&& $name::IS_ARCHETYPAL)*;
            type ReadOnly = ($($name::ReadOnly,)*);
            type Item<'w, 's> = ($($name::Item<'w, 's>,)*);
            fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
                let ($($name,)*) = item;
                ($($name::shrink($name),)*)
            }
        }
        unsafe impl<$($name: ReadOnlyQueryData),*> ReadOnlyQueryData for ($($name,)*) {}
        unsafe impl<$($name: QueryFilter),*> QueryFilter for ($($name,)*) {
            const IS_ARCHETYPAL: bool = true $(&& $name::IS_ARCHETYPAL)*;
        }
        unsafe impl<$($name: WorldQuery),*> WorldQuery for Or<($($name,)*)> {
            type State = ($($name::State,)*);
        }
        unsafe impl<$($name: QueryFilter),*> QueryFilter for Or<($($name,)*)> {
            const IS_ARCHETYPAL: bool = true $(&& $name::IS_ARCHETYPAL)*;
        }
        unsafe impl<$($name: WorldQuery),*> WorldQuery for AnyOf<($($name,)*)> {
            type State = ($($name::State,)*);
        }
        #[allow(non_snake_case, clippy::unused_unit)]
        unsafe impl<$($name: QueryData),*> QueryData for AnyOf<($($name,)*)> {
            const IS_READ_ONLY: bool = true $(&& $name::IS_READ_ONLY)*;
            const IS_ARCHETYPAL: bool = true;
            type ReadOnly = AnyOf<($($name::ReadOnly,)*)>;
            type Item<'w, 's> = ($(Option<$name::Item<'w, 's>>,)*);
            fn shrink<'wlong: 'wshort, 'wshort, 's>(item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
                let ($($name,)*) = item;
                ($($name.map($name::shrink),)*)
            }
        }
        unsafe impl<$($name: ReadOnlyQueryData),*> ReadOnlyQueryData for AnyOf<($($name,)*)> {}
    };
}

tuple_impls!();
tuple_impls!(F0);
tuple_impls!(F0, F1);
tuple_impls!(F0, F1, F2);
tuple_impls!(F0, F1, F2, F3);
tuple_impls!(F0, F1, F2, F3, F4);
tuple_impls!(F0, F1, F2, F3, F4, F5);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7, F8);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13);
tuple_impls!(F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14);

// crates/bevy_ecs/src/query/state.rs:68
pub struct QueryState<D: QueryData, F: QueryFilter = ()> {
    _marker: PhantomData<(fn() -> D, fn() -> F)>,
}

// crates/bevy_ecs/src/query/iter.rs:28
pub struct QueryIter<'w, 's, D: QueryData, F: QueryFilter> {
    _marker: PhantomData<(&'w (), &'s (), fn() -> D, fn() -> F)>,
}

// crates/bevy_ecs/src/query/iter.rs:905
impl<'w, 's, D: QueryData, F: QueryFilter> Iterator for QueryIter<'w, 's, D, F> {
    type Item = D::Item<'w, 's>;
    fn next(&mut self) -> Option<Self::Item> {
        todo!()
    }
}

// crates/bevy_ecs/src/archetype.rs: opaque archetype identifier.
#[derive(Debug, Copy, Clone, Eq, Hash, PartialEq, Ord, PartialOrd)]
pub struct ArchetypeId(u32);

// crates/bevy_ecs/src/entity/mod.rs: an entity that is not spawned.
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub struct EntityNotSpawnedError(Entity);

// crates/bevy_ecs/src/query/error.rs:11
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum QueryEntityError {
    QueryDoesNotMatch(Entity, ArchetypeId),
    NotSpawned(EntityNotSpawnedError),
    AliasedMutability(Entity),
}

impl core::fmt::Display for QueryEntityError {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}
impl std::error::Error for QueryEntityError {}

// crates/bevy_ecs/src/query/error.rs:30
#[derive(Debug)]
pub enum QuerySingleError {
    NoEntities(bevy_utils::prelude::DebugName),
    MultipleEntities(bevy_utils::prelude::DebugName),
}

impl core::fmt::Display for QuerySingleError {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}
impl std::error::Error for QuerySingleError {}
