//! Entity names (crates/bevy_ecs/src/name.rs).

use std::borrow::Cow;
use std::string::String;

use crate::component::{Component, Mutable, StorageType};
use crate::entity::Entity;
use crate::query::{QueryData, ReadOnlyQueryData, WorldQuery};

// crates/bevy_ecs/src/name.rs:50 (derives `Component`, `Clone`)
#[derive(Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(bevy_reflect::Reflect))]
pub struct Name {
    name: Cow<'static, str>,
}

impl Component for Name {
    const STORAGE_TYPE: StorageType = StorageType::Table;
    type Mutability = Mutable;
}

// crates/bevy_ecs/src/name.rs:55
impl Default for Name {
    fn default() -> Self {
        todo!()
    }
}

impl Name {
    // crates/bevy_ecs/src/name.rs:65
    pub fn new(name: impl Into<Cow<'static, str>>) -> Self {
        let _ = name;
        todo!()
    }

    // crates/bevy_ecs/src/name.rs:76
    pub fn set(&mut self, name: impl Into<Cow<'static, str>>) {
        let _ = name;
        todo!()
    }

    // crates/bevy_ecs/src/name.rs:85
    pub fn mutate<F: FnOnce(&mut String)>(&mut self, f: F) {
        let _ = f;
        todo!()
    }

    // crates/bevy_ecs/src/name.rs:92
    pub fn as_str(&self) -> &str {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:101
impl core::fmt::Display for Name {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:108
impl core::fmt::Debug for Name {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:156
impl From<&str> for Name {
    fn from(_name: &str) -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:163
impl From<String> for Name {
    fn from(_name: String) -> Self {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:172
impl AsRef<str> for Name {
    fn as_ref(&self) -> &str {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:193
impl core::hash::Hash for Name {
    fn hash<H: core::hash::Hasher>(&self, _state: &mut H) {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:199
impl PartialEq for Name {
    fn eq(&self, _other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:210
impl Eq for Name {}

// crates/bevy_ecs/src/name.rs:212
impl PartialOrd for Name {
    fn partial_cmp(&self, _other: &Self) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:218
impl Ord for Name {
    fn cmp(&self, _other: &Self) -> core::cmp::Ordering {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:224
impl core::ops::Deref for Name {
    type Target = str;
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_ecs/src/name.rs:137 (derives `QueryData`; its item is `NameOrEntityItem`)
pub struct NameOrEntity {
    pub name: Option<&'static Name>,
    pub entity: Entity,
}

// The `QueryData` derive's item type: the fields as the query yields them.
pub struct NameOrEntityItem<'w, 's> {
    pub name: Option<&'w Name>,
    pub entity: Entity,
    _state: core::marker::PhantomData<&'s ()>,
}

// crates/bevy_ecs/src/name.rs:144
impl<'w, 's> core::fmt::Display for NameOrEntityItem<'w, 's> {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

unsafe impl WorldQuery for NameOrEntity {
    type State = (<Option<&'static Name> as WorldQuery>::State, <Entity as WorldQuery>::State);
}

unsafe impl QueryData for NameOrEntity {
    const IS_READ_ONLY: bool = true;
    const IS_ARCHETYPAL: bool = true;
    type ReadOnly = Self;
    type Item<'w, 's> = NameOrEntityItem<'w, 's>;
    fn shrink<'wlong: 'wshort, 'wshort, 's>(_item: Self::Item<'wlong, 's>) -> Self::Item<'wshort, 's> {
        todo!()
    }
}

unsafe impl ReadOnlyQueryData for NameOrEntity {}
