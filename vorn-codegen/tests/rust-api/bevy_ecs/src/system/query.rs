//! The `Query`, `Single` and `Populated` system parameters (crates/bevy_ecs/src/system/query.rs).

use core::marker::PhantomData;
use core::ops::{Deref, DerefMut};

use crate::entity::Entity;
use crate::query::{QueryData, QueryEntityError, QueryFilter, QueryIter, QuerySingleError, QueryState, ROQueryItem};

// crates/bevy_ecs/src/system/query.rs:485
pub struct Query<'world, 'state, D: QueryData, F: QueryFilter = ()> {
    state: &'state QueryState<D, F>,
    _world: PhantomData<&'world ()>,
}

// crates/bevy_ecs/src/system/query.rs:513
impl<'w, 's, D: QueryData, F: QueryFilter> Query<'w, 's, D, F> {
    // crates/bevy_ecs/src/system/query.rs:545
    pub fn as_readonly(&self) -> Query<'_, 's, D::ReadOnly, F> {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:607
    pub fn reborrow(&mut self) -> Query<'_, 's, D, F> {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:676
    pub fn iter(&self) -> QueryIter<'_, 's, D::ReadOnly, F> {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:707
    pub fn iter_mut(&mut self) -> QueryIter<'_, 's, D, F> {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:1391
    pub fn get(&self, entity: Entity) -> Result<ROQueryItem<'_, 's, D>, QueryEntityError> {
        let _ = entity;
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:1527
    pub fn get_mut(&mut self, entity: Entity) -> Result<D::Item<'_, 's>, QueryEntityError> {
        let _ = entity;
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:1895
    pub fn single(&self) -> Result<ROQueryItem<'_, 's, D>, QuerySingleError> {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:1924
    pub fn single_mut(&mut self) -> Result<D::Item<'_, 's>, QuerySingleError> {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:1955
    pub fn single_inner(self) -> Result<D::Item<'w, 's>, QuerySingleError> {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:1999
    pub fn is_empty(&self) -> bool {
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:2034
    pub fn contains(&self, entity: Entity) -> bool {
        let _ = entity;
        todo!()
    }

    // crates/bevy_ecs/src/system/query.rs:2066
    pub fn count(&self) -> usize {
        todo!()
    }
}

// crates/bevy_ecs/src/system/query.rs:2515
impl<'w, 's, D: QueryData, F: QueryFilter> IntoIterator for Query<'w, 's, D, F> {
    type Item = D::Item<'w, 's>;
    type IntoIter = QueryIter<'w, 's, D, F>;
    fn into_iter(self) -> Self::IntoIter {
        todo!()
    }
}

// crates/bevy_ecs/src/system/query.rs:2528
impl<'w, 's, D: QueryData, F: QueryFilter> IntoIterator for &'w Query<'_, 's, D, F> {
    type Item = ROQueryItem<'w, 's, D>;
    type IntoIter = QueryIter<'w, 's, D::ReadOnly, F>;
    fn into_iter(self) -> Self::IntoIter {
        todo!()
    }
}

// crates/bevy_ecs/src/system/query.rs:2537
impl<'w, 's, D: QueryData, F: QueryFilter> IntoIterator for &'w mut Query<'_, 's, D, F> {
    type Item = D::Item<'w, 's>;
    type IntoIter = QueryIter<'w, 's, D, F>;
    fn into_iter(self) -> Self::IntoIter {
        todo!()
    }
}

// crates/bevy_ecs/src/system/query.rs:2653
pub struct Single<'w, 's, D: QueryData, F: QueryFilter = ()> {
    pub(crate) item: D::Item<'w, 's>,
    pub(crate) _filter: PhantomData<F>,
}

// crates/bevy_ecs/src/system/query.rs:2658
impl<'w, 's, D: QueryData, F: QueryFilter> Deref for Single<'w, 's, D, F> {
    type Target = D::Item<'w, 's>;
    fn deref(&self) -> &Self::Target {
        &self.item
    }
}

// crates/bevy_ecs/src/system/query.rs:2666
impl<'w, 's, D: QueryData, F: QueryFilter> DerefMut for Single<'w, 's, D, F> {
    fn deref_mut(&mut self) -> &mut Self::Target {
        &mut self.item
    }
}

// crates/bevy_ecs/src/system/query.rs:2672
impl<'w, 's, D: QueryData, F: QueryFilter> Single<'w, 's, D, F> {
    // crates/bevy_ecs/src/system/query.rs:2674
    pub fn into_inner(self) -> D::Item<'w, 's> {
        self.item
    }
}

// crates/bevy_ecs/src/system/query.rs:2692
pub struct Populated<'w, 's, D: QueryData, F: QueryFilter = ()>(pub(crate) Query<'w, 's, D, F>);

// crates/bevy_ecs/src/system/query.rs:2694
impl<'w, 's, D: QueryData, F: QueryFilter> Deref for Populated<'w, 's, D, F> {
    type Target = Query<'w, 's, D, F>;
    fn deref(&self) -> &Self::Target {
        &self.0
    }
}

// crates/bevy_ecs/src/system/query.rs:2702
impl<D: QueryData, F: QueryFilter> DerefMut for Populated<'_, '_, D, F> {
    fn deref_mut(&mut self) -> &mut Self::Target {
        &mut self.0
    }
}
