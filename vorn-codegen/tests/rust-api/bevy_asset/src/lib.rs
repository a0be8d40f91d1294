// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_asset` 0.18.1: assets, handles, the asset server and the embedded-asset macros
//! (crates/bevy_asset/src/lib.rs). Not described: asset loaders' implementation side
//! (`AssetLoader`, `LoadContext`, readers), processors, savers and asset sources.
#![allow(unused_variables, clippy::all)]

extern crate self as bevy_asset;

use core::any::TypeId;
use core::fmt::{Debug, Display};
use core::hash::{Hash, Hasher};
use core::marker::PhantomData;
use std::borrow::Cow;
use std::path::{Path, PathBuf};
use std::string::String;
use std::sync::Arc;
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_ecs::component::Component;
use bevy_ecs::message::Message;
use bevy_ecs::resource::Resource;
use bevy_ecs::world::World;
use bevy_platform::collections::{HashMap, HashSet};
use bevy_reflect::{Reflect, TypePath};
use uuid::Uuid;

pub use bevy_asset_macros::{Asset, VisitAssetDependencies};
pub use uuid;


// crates/bevy_asset/src/lib.rs:456
pub trait Asset: VisitAssetDependencies + TypePath + Send + Sync + 'static {}

// crates/bevy_asset/src/lib.rs:459
pub trait AsAssetId: Component {
    type Asset: Asset;
    fn as_asset_id(&self) -> AssetId<Self::Asset>;
}

// crates/bevy_asset/src/lib.rs:471
pub trait VisitAssetDependencies {
    fn visit_dependencies(&self, visit: &mut impl FnMut(UntypedAssetId));
}

// crates/bevy_asset/src/lib.rs:476
impl<A: Asset> VisitAssetDependencies for Handle<A> {
    fn visit_dependencies(&self, visit: &mut impl FnMut(UntypedAssetId)) {
        todo!()
    }
}

// crates/bevy_asset/src/lib.rs:482
impl<A: Asset> VisitAssetDependencies for Option<Handle<A>> {
    fn visit_dependencies(&self, visit: &mut impl FnMut(UntypedAssetId)) {
        todo!()
    }
}

// crates/bevy_asset/src/lib.rs:490
impl VisitAssetDependencies for UntypedHandle {
    fn visit_dependencies(&self, visit: &mut impl FnMut(UntypedAssetId)) {
        todo!()
    }
}

// crates/bevy_asset/src/lib.rs:506
impl<A: Asset> VisitAssetDependencies for Vec<Handle<A>> {
    fn visit_dependencies(&self, visit: &mut impl FnMut(UntypedAssetId)) {
        todo!()
    }
}

// crates/bevy_asset/src/lib.rs:237
pub struct AssetPlugin {
    pub file_path: String,
    pub processed_file_path: String,
    pub watch_for_changes_override: Option<bool>,
    pub use_asset_processor_override: Option<bool>,
    pub mode: AssetMode,
    pub meta_check: AssetMetaCheck,
    pub unapproved_path_mode: UnapprovedPathMode,
}

// crates/bevy_asset/src/lib.rs:279
#[derive(Clone, Default)]
pub enum UnapprovedPathMode {
    Allow,
    Deny,
    #[default]
    Forbid,
}

// crates/bevy_asset/src/lib.rs:297
#[derive(Debug)]
pub enum AssetMode {
    Unprocessed,
    Processed,
}

// crates/bevy_asset/src/lib.rs:323
#[derive(Debug, Default, Clone)]
pub enum AssetMetaCheck {
    #[default]
    Always,
    Paths(HashSet<AssetPath<'static>>),
    Never,
}
// crates/bevy_asset/src/lib.rs:333
impl Default for AssetPlugin {
    // crates/bevy_asset/src/lib.rs:334
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/lib.rs:354
impl Plugin for AssetPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_asset/src/lib.rs:552 (processors and sources are not described)
pub trait AssetApp {
    // crates/bevy_asset/src/lib.rs:554
    fn register_asset_loader<L: AssetLoader>(&mut self, loader: L) -> &mut Self;
    // crates/bevy_asset/src/lib.rs:569
    fn init_asset_loader<L: AssetLoader + bevy_ecs::world::FromWorld>(&mut self) -> &mut Self;
    fn init_asset<A: Asset>(&mut self) -> &mut Self;
    fn register_asset_reflect<A>(&mut self) -> &mut Self
    where
        A: Asset + Reflect + bevy_reflect::FromReflect + bevy_reflect::GetTypeRegistration;
    // crates/bevy_asset/src/lib.rs:587
    fn preregister_asset_loader<L: AssetLoader>(&mut self, extensions: &[&str]) -> &mut Self;
}

// crates/bevy_asset/src/lib.rs:590
impl AssetApp for App {
    fn register_asset_loader<L: AssetLoader>(&mut self, loader: L) -> &mut Self {
        todo!()
    }
    fn init_asset_loader<L: AssetLoader + bevy_ecs::world::FromWorld>(&mut self) -> &mut Self {
        todo!()
    }
    fn preregister_asset_loader<L: AssetLoader>(&mut self, extensions: &[&str]) -> &mut Self {
        todo!()
    }
    fn init_asset<A: Asset>(&mut self) -> &mut Self {
        todo!()
    }
    fn register_asset_reflect<A>(&mut self) -> &mut Self
    where
        A: Asset + Reflect + bevy_reflect::FromReflect + bevy_reflect::GetTypeRegistration,
    {
        todo!()
    }
}

mod assets {
    use super::*;
// crates/bevy_asset/src/assets.rs:22
#[derive(Debug, Copy, Clone, Eq, PartialEq, Hash, Ord, PartialOrd, Reflect)]
pub struct AssetIndex {
    pub(crate) generation: u32,
    pub(crate) index: u32,
}

// crates/bevy_asset/src/assets.rs:97
#[derive(Asset, TypePath)]
pub struct LoadedUntypedAsset {
    pub handle: UntypedHandle,
}

// crates/bevy_asset/src/assets.rs:287
#[derive(Resource)]
pub struct Assets<A: Asset> {
    hash_map: HashMap<Uuid, A>,
    queued_events: Vec<AssetEvent<A>>,
    duplicate_handles: HashMap<AssetIndex, u16>,
    _private: core::marker::PhantomData<fn() -> (A,)>,
}
// crates/bevy_asset/src/assets.rs:297
impl<A: Asset> Default for Assets<A> {
    // crates/bevy_asset/src/assets.rs:298
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/assets.rs:312
impl<A: Asset> Assets<A> {
    // crates/bevy_asset/src/assets.rs:320
    pub fn reserve_handle(&self) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:364
    pub fn contains(&self, id: impl Into<AssetId<A>>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:400
    pub fn add(&mut self, asset: impl Into<A>) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:411
    pub fn get_strong_handle(&mut self, id: AssetId<A>) -> Option<Handle<A>> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:429
    pub fn get(&self, id: impl Into<AssetId<A>>) -> Option<&A> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:439
    pub fn get_mut(&mut self, id: impl Into<AssetId<A>>) -> Option<&mut A> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:455
    pub fn get_mut_untracked(&mut self, id: impl Into<AssetId<A>>) -> Option<&mut A> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:465
    pub fn remove(&mut self, id: impl Into<AssetId<A>>) -> Option<A> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:478
    pub fn remove_untracked(&mut self, id: impl Into<AssetId<A>>) -> Option<A> {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:513
    pub fn is_empty(&self) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:518
    pub fn len(&self) -> usize {
        todo!()
    }
    // crates/bevy_asset/src/assets.rs:523
    pub fn ids(&self) -> impl Iterator<Item = AssetId<A>> + '_ {
        let value: ::std::vec::IntoIter<AssetId<A>> = todo!();
        value
    }
    // crates/bevy_asset/src/assets.rs:531
    pub fn iter(&self) -> impl Iterator<Item = (AssetId<A>, &A)> {
        let value: ::std::vec::IntoIter<(AssetId<A>, &A)> = todo!();
        value
    }
}
}
pub use assets::*;

mod handle {
    use super::*;
// crates/bevy_asset/src/handle.rs:82
#[derive(TypePath)]
pub struct StrongHandle {
    pub(crate) index: AssetIndex,
    pub(crate) type_id: TypeId,
    pub(crate) asset_server_managed: bool,
    pub(crate) path: Option<AssetPath<'static>>,
    _private: (),
}

// crates/bevy_asset/src/handle.rs:132
#[derive(Reflect)]
pub enum Handle<A: Asset> {
    Strong(Arc<StrongHandle>),
    Uuid(Uuid, PhantomData<fn() -> A>),
}

// crates/bevy_asset/src/handle.rs:284
#[derive(Clone, Reflect)]
pub enum UntypedHandle {
    Strong(Arc<StrongHandle>),
    Uuid {
    type_id: TypeId,
    uuid: Uuid,
    },
}
// crates/bevy_asset/src/handle.rs:141
impl<T: Asset> Clone for Handle<T> {
    // crates/bevy_asset/src/handle.rs:142
    fn clone(&self) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:150
impl<A: Asset> Handle<A> {
    // crates/bevy_asset/src/handle.rs:153
    pub fn id(&self) -> AssetId<A> {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:165
    pub fn path(&self) -> Option<&AssetPath<'static>> {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:174
    pub fn is_uuid(&self) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:180
    pub fn is_strong(&self) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:188
    pub fn untyped(self) -> UntypedHandle {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:193
impl<A: Asset> Default for Handle<A> {
    // crates/bevy_asset/src/handle.rs:194
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:199
impl<A: Asset> core::fmt::Debug for Handle<A> {
    // crates/bevy_asset/src/handle.rs:200
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:215
impl<A: Asset> Hash for Handle<A> {
    // crates/bevy_asset/src/handle.rs:217
    fn hash<H: Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:222
impl<A: Asset> PartialOrd for Handle<A> {
    // crates/bevy_asset/src/handle.rs:223
    fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:228
impl<A: Asset> Ord for Handle<A> {
    // crates/bevy_asset/src/handle.rs:229
    fn cmp(&self, other: &Self) -> core::cmp::Ordering {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:234
impl<A: Asset> PartialEq for Handle<A> {
    // crates/bevy_asset/src/handle.rs:236
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:241
impl<A: Asset> Eq for Handle<A> {}

// crates/bevy_asset/src/handle.rs:271
impl<A: Asset> From<Uuid> for Handle<A> {
    // crates/bevy_asset/src/handle.rs:273
    fn from(uuid: Uuid) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:435
impl<A: Asset> PartialEq<UntypedHandle> for Handle<A> {
    // crates/bevy_asset/src/handle.rs:437
    fn eq(&self, other: &UntypedHandle) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:449
impl<A: Asset> PartialOrd<UntypedHandle> for Handle<A> {
    // crates/bevy_asset/src/handle.rs:451
    fn partial_cmp(&self, other: &UntypedHandle) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:479
impl<A: Asset> TryFrom<UntypedHandle> for Handle<A> {
    // crates/bevy_asset/src/handle.rs:480
    type Error = UntypedAssetConversionError;
    // crates/bevy_asset/src/handle.rs:482
    fn try_from(value: UntypedHandle) -> Result<Self, Self::Error> {
        todo!()
    }
}
// crates/bevy_asset/src/handle.rs:296
impl UntypedHandle {
    // crates/bevy_asset/src/handle.rs:299
    pub fn id(&self) -> UntypedAssetId {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:314
    pub fn path(&self) -> Option<&AssetPath<'static>> {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:323
    pub fn type_id(&self) -> TypeId {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:332
    pub fn typed_unchecked<A: Asset>(self) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:344
    pub fn typed_debug_checked<A: Asset>(self) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:355
    pub fn typed<A: Asset>(self) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/handle.rs:368
    pub fn try_typed<A: Asset>(self) -> Result<Handle<A>, UntypedAssetConversionError> {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:383
impl PartialEq for UntypedHandle {
    // crates/bevy_asset/src/handle.rs:385
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:390
impl Eq for UntypedHandle {}

// crates/bevy_asset/src/handle.rs:392
impl Hash for UntypedHandle {
    // crates/bevy_asset/src/handle.rs:394
    fn hash<H: Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:399
impl core::fmt::Debug for UntypedHandle {
    // crates/bevy_asset/src/handle.rs:400
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:416
impl PartialOrd for UntypedHandle {
    // crates/bevy_asset/src/handle.rs:417
    fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:442
impl<A: Asset> PartialEq<Handle<A>> for UntypedHandle {
    // crates/bevy_asset/src/handle.rs:444
    fn eq(&self, other: &Handle<A>) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:460
impl<A: Asset> PartialOrd<Handle<A>> for UntypedHandle {
    // crates/bevy_asset/src/handle.rs:462
    fn partial_cmp(&self, other: &Handle<A>) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:467
impl<A: Asset> From<Handle<A>> for UntypedHandle {
    // crates/bevy_asset/src/handle.rs:468
    fn from(value: Handle<A>) -> Self {
        todo!()
    }
}
// crates/bevy_asset/src/handle.rs:243
impl<A: Asset> From<&Handle<A>> for AssetId<A> {
    // crates/bevy_asset/src/handle.rs:245
    fn from(value: &Handle<A>) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:250
impl<A: Asset> From<&Handle<A>> for UntypedAssetId {
    // crates/bevy_asset/src/handle.rs:252
    fn from(value: &Handle<A>) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:257
impl<A: Asset> From<&mut Handle<A>> for AssetId<A> {
    // crates/bevy_asset/src/handle.rs:259
    fn from(value: &mut Handle<A>) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/handle.rs:264
impl<A: Asset> From<&mut Handle<A>> for UntypedAssetId {
    // crates/bevy_asset/src/handle.rs:266
    fn from(value: &mut Handle<A>) -> Self {
        todo!()
    }
}

    // crates/bevy_asset/src/handle.rs: a handle converted to the wrong asset type.
    #[derive(Debug, Copy, Clone, PartialEq, Eq)]
    pub enum UntypedAssetConversionError {
        TypeIdMismatch { expected: TypeId, found: TypeId },
    }

}
pub use handle::*;

mod id {
    use super::*;
// crates/bevy_asset/src/id.rs:23
#[derive(Reflect)]
pub enum AssetId<A: Asset> {
    Index {
    index: AssetIndex,
    marker: PhantomData<fn() -> A>,
    },
    Uuid {
    uuid: Uuid,
    },
}

// crates/bevy_asset/src/id.rs:168
#[derive(Debug, Copy, Clone, Reflect)]
pub enum UntypedAssetId {
    Index {
    type_id: TypeId,
    index: AssetIndex,
    },
    Uuid {
    type_id: TypeId,
    uuid: Uuid,
    },
}

// crates/bevy_asset/src/id.rs:463
#[derive(Debug, PartialEq, Clone)]
pub enum UntypedAssetIdConversionError {
    TypeIdMismatch {
    expected: TypeId,
    found: TypeId,
    },
}
// crates/bevy_asset/src/id.rs:46
impl<A: Asset> AssetId<A> {
    // crates/bevy_asset/src/id.rs:49
    pub const DEFAULT_UUID: Uuid = Uuid::from_u128(200809721996911295814598172825939264631);
    // crates/bevy_asset/src/id.rs:53
    pub const INVALID_UUID: Uuid = Uuid::from_u128(108428345662029828789348721013522787528);
    // crates/bevy_asset/src/id.rs:57
    pub const fn invalid() -> Self {
        Self::Uuid { uuid: Self::INVALID_UUID, }
    }
    // crates/bevy_asset/src/id.rs:66
    pub fn untyped(self) -> UntypedAssetId {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:79
impl<A: Asset> Default for AssetId<A> {
    // crates/bevy_asset/src/id.rs:80
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:87
impl<A: Asset> Clone for AssetId<A> {
    // crates/bevy_asset/src/id.rs:88
    fn clone(&self) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:93
impl<A: Asset> Copy for AssetId<A> {}

// crates/bevy_asset/src/id.rs:95
impl<A: Asset> Display for AssetId<A> {
    // crates/bevy_asset/src/id.rs:96
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:101
impl<A: Asset> Debug for AssetId<A> {
    // crates/bevy_asset/src/id.rs:102
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:125
impl<A: Asset> Hash for AssetId<A> {
    // crates/bevy_asset/src/id.rs:127
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:133
impl<A: Asset> PartialEq for AssetId<A> {
    // crates/bevy_asset/src/id.rs:135
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:140
impl<A: Asset> Eq for AssetId<A> {}

// crates/bevy_asset/src/id.rs:142
impl<A: Asset> PartialOrd for AssetId<A> {
    // crates/bevy_asset/src/id.rs:143
    fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:148
impl<A: Asset> Ord for AssetId<A> {
    // crates/bevy_asset/src/id.rs:149
    fn cmp(&self, other: &Self) -> core::cmp::Ordering {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:154
impl<A: Asset> From<AssetIndex> for AssetId<A> {
    // crates/bevy_asset/src/id.rs:156
    fn from(value: AssetIndex) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:349
impl<A: Asset> PartialEq<UntypedAssetId> for AssetId<A> {
    // crates/bevy_asset/src/id.rs:351
    fn eq(&self, other: &UntypedAssetId) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:363
impl<A: Asset> PartialOrd<UntypedAssetId> for AssetId<A> {
    // crates/bevy_asset/src/id.rs:365
    fn partial_cmp(&self, other: &UntypedAssetId) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:393
impl<A: Asset> TryFrom<UntypedAssetId> for AssetId<A> {
    // crates/bevy_asset/src/id.rs:394
    type Error = UntypedAssetIdConversionError;
    // crates/bevy_asset/src/id.rs:397
    fn try_from(value: UntypedAssetId) -> Result<Self, Self::Error> {
        todo!()
    }
}
// crates/bevy_asset/src/id.rs:192
impl UntypedAssetId {
    // crates/bevy_asset/src/id.rs:197
    pub fn typed_unchecked<A: Asset>(self) -> AssetId<A> {
        todo!()
    }
    // crates/bevy_asset/src/id.rs:214
    pub fn typed_debug_checked<A: Asset>(self) -> AssetId<A> {
        todo!()
    }
    // crates/bevy_asset/src/id.rs:230
    pub fn typed<A: Asset>(self) -> AssetId<A> {
        todo!()
    }
    // crates/bevy_asset/src/id.rs:243
    pub fn try_typed<A: Asset>(self) -> Result<AssetId<A>, UntypedAssetIdConversionError> {
        todo!()
    }
    // crates/bevy_asset/src/id.rs:249
    pub fn type_id(&self) -> TypeId {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:266
impl Display for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:267
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:284
impl PartialEq for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:286
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:291
impl Eq for UntypedAssetId {}

// crates/bevy_asset/src/id.rs:293
impl Hash for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:295
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:301
impl Ord for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:302
    fn cmp(&self, other: &Self) -> core::cmp::Ordering {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:309
impl PartialOrd for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:310
    fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:356
impl<A: Asset> PartialEq<AssetId<A>> for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:358
    fn eq(&self, other: &AssetId<A>) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:374
impl<A: Asset> PartialOrd<AssetId<A>> for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:376
    fn partial_cmp(&self, other: &AssetId<A>) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_asset/src/id.rs:381
impl<A: Asset> From<AssetId<A>> for UntypedAssetId {
    // crates/bevy_asset/src/id.rs:383
    fn from(value: AssetId<A>) -> Self {
        todo!()
    }
}
}
pub use id::*;

// atomicow: src/lib.rs `CowArc`, the string and path storage of asset paths.
pub mod atomicow {
    #[derive(Debug)]
    pub enum CowArc<'a, T: ?Sized + 'static> {
        Borrowed(&'a T),
        Static(&'static T),
        Owned(std::sync::Arc<T>),
    }

    impl<'a, T: ?Sized> Clone for CowArc<'a, T> {
        fn clone(&self) -> Self {
            todo!()
        }
    }

    impl<'a, T: ?Sized + PartialEq> PartialEq for CowArc<'a, T> {
        fn eq(&self, _other: &Self) -> bool {
            todo!()
        }
    }

    impl<'a, T: ?Sized + PartialEq> Eq for CowArc<'a, T> {}

    impl<'a, T: ?Sized + core::hash::Hash> core::hash::Hash for CowArc<'a, T> {
        fn hash<H: core::hash::Hasher>(&self, _state: &mut H) {
            todo!()
        }
    }

    impl Default for CowArc<'_, std::path::Path> {
        fn default() -> Self {
            todo!()
        }
    }

    impl<'a> From<&'a str> for CowArc<'a, str> {
        fn from(_value: &'a str) -> Self {
            todo!()
        }
    }

    impl From<std::string::String> for CowArc<'static, str> {
        fn from(_value: std::string::String) -> Self {
            todo!()
        }
    }
}
use atomicow::CowArc;

mod path {
    use super::*;
    use crate::io::AssetSourceId;
// crates/bevy_asset/src/path.rs:57
#[derive(Eq, PartialEq, Hash, Clone, Default, Reflect)]
pub struct AssetPath<'a> {
    source: AssetSourceId<'a>,
    path: CowArc<'a, Path>,
    label: Option<CowArc<'a, str>>,
}

// crates/bevy_asset/src/path.rs:84
#[derive(Debug, PartialEq, Eq)]
pub enum ParseAssetPathError {
    InvalidSourceSyntax,
    InvalidLabelSyntax,
    MissingSource,
    MissingLabel,
}
// crates/bevy_asset/src/path.rs:63
impl<'a> Debug for AssetPath<'a> {
    // crates/bevy_asset/src/path.rs:64
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:69
impl<'a> Display for AssetPath<'a> {
    // crates/bevy_asset/src/path.rs:70
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:99
impl<'a> AssetPath<'a> {
    // crates/bevy_asset/src/path.rs:111
    pub fn parse(asset_path: &'a str) -> AssetPath<'a> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:125
    pub fn try_parse(asset_path: &'a str) -> Result<AssetPath<'a>, ParseAssetPathError> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:138
    fn parse_internal( asset_path: &str, ) -> Result<(Option<&str>, &Path, Option<&str>), ParseAssetPathError> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:228
    pub fn from_path_buf(path_buf: PathBuf) -> AssetPath<'a> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:238
    pub fn from_path(path: &'a Path) -> AssetPath<'a> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:249
    pub fn source(&self) -> &AssetSourceId<'_> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:255
    pub fn label(&self) -> Option<&str> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:261
    pub fn label_cow(&self) -> Option<CowArc<'a, str>> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:267
    pub fn path(&self) -> &Path {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:273
    pub fn without_label(&self) -> AssetPath<'_> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:283
    pub fn remove_label(&mut self) {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:289
    pub fn take_label(&mut self) -> Option<CowArc<'a, str>> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:296
    pub fn with_label(self, label: impl Into<CowArc<'a, str>>) -> AssetPath<'a> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:307
    pub fn with_source(self, source: impl Into<AssetSourceId<'a>>) -> AssetPath<'a> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:316
    pub fn parent(&self) -> Option<AssetPath<'a>> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:334
    pub fn into_owned(self) -> AssetPath<'static> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:348
    pub fn clone_owned(&self) -> AssetPath<'static> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:389
    pub fn resolve(&self, path: &str) -> Result<AssetPath<'static>, ParseAssetPathError> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:415
    pub fn resolve_embed(&self, path: &str) -> Result<AssetPath<'static>, ParseAssetPathError> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:419
    fn resolve_internal( &self, path: &str, replace: bool, ) -> Result<AssetPath<'static>, ParseAssetPathError> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:468
    pub fn get_full_extension(&self) -> Option<String> {
        todo!()
    }
    // crates/bevy_asset/src/path.rs:518
    pub fn is_unapproved(&self) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:541
impl From<&'static str> for AssetPath<'static> {
    // crates/bevy_asset/src/path.rs:543
    fn from(asset_path: &'static str) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:553
impl<'a> From<&'a String> for AssetPath<'a> {
    // crates/bevy_asset/src/path.rs:555
    fn from(asset_path: &'a String) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:560
impl From<String> for AssetPath<'static> {
    // crates/bevy_asset/src/path.rs:562
    fn from(asset_path: String) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:567
impl From<&'static Path> for AssetPath<'static> {
    // crates/bevy_asset/src/path.rs:569
    fn from(path: &'static Path) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:578
impl From<PathBuf> for AssetPath<'static> {
    // crates/bevy_asset/src/path.rs:580
    fn from(path: PathBuf) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/path.rs:589
impl<'a, 'b> From<&'a AssetPath<'b>> for AssetPath<'b> {
    // crates/bevy_asset/src/path.rs:590
    fn from(value: &'a AssetPath<'b>) -> Self {
        todo!()
    }
}
}
pub use path::*;

pub mod io {
    use super::*;

    mod source {
        use super::*;
// crates/bevy_asset/src/io/source.rs:24
#[derive(Default, Clone, Debug, Eq)]
pub enum AssetSourceId<'a> {
    #[default]
    Default,
    Name(CowArc<'a, str>),
}
// crates/bevy_asset/src/io/source.rs:32
impl<'a> Display for AssetSourceId<'a> {
    // crates/bevy_asset/src/io/source.rs:33
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/io/source.rs:41
impl<'a> AssetSourceId<'a> {
    // crates/bevy_asset/src/io/source.rs:43
    pub fn new(source: Option<impl Into<CowArc<'a, str>>>) -> AssetSourceId<'a> {
        todo!()
    }
    // crates/bevy_asset/src/io/source.rs:52
    pub fn as_str(&self) -> Option<&str> {
        todo!()
    }
    // crates/bevy_asset/src/io/source.rs:60
    pub fn into_owned(self) -> AssetSourceId<'static> {
        todo!()
    }
    // crates/bevy_asset/src/io/source.rs:70
    pub fn clone_owned(&self) -> AssetSourceId<'static> {
        todo!()
    }
}

// crates/bevy_asset/src/io/source.rs:78
impl From<&'static str> for AssetSourceId<'static> {
    // crates/bevy_asset/src/io/source.rs:79
    fn from(value: &'static str) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/io/source.rs:84
impl<'a, 'b> From<&'a AssetSourceId<'b>> for AssetSourceId<'b> {
    // crates/bevy_asset/src/io/source.rs:85
    fn from(value: &'a AssetSourceId<'b>) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/io/source.rs:90
impl From<Option<&'static str>> for AssetSourceId<'static> {
    // crates/bevy_asset/src/io/source.rs:91
    fn from(value: Option<&'static str>) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/io/source.rs:99
impl From<String> for AssetSourceId<'static> {
    // crates/bevy_asset/src/io/source.rs:100
    fn from(value: String) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/io/source.rs:105
impl<'a> Hash for AssetSourceId<'a> {
    // crates/bevy_asset/src/io/source.rs:106
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_asset/src/io/source.rs:111
impl<'a> PartialEq for AssetSourceId<'a> {
    // crates/bevy_asset/src/io/source.rs:112
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}
    }
    pub use source::*;

    pub mod embedded {
        use super::super::*;

        // crates/bevy_asset/src/io/embedded/mod.rs:32
        #[derive(Resource, Default)]
        pub struct EmbeddedAssetRegistry {
            _private: (),
        }

        impl EmbeddedAssetRegistry {
            // crates/bevy_asset/src/io/embedded/mod.rs:50 (`impl Into<Value>`: bytes or `Vec<u8>`)
            pub fn insert_asset(&self, full_path: PathBuf, asset_path: &Path, value: impl Into<Cow<'static, [u8]>>) {
                todo!()
            }
        }

        // crates/bevy_asset/src/io/embedded/mod.rs:143
        pub trait GetAssetServer {
            fn get_asset_server(&self) -> &AssetServer;
        }

        // crates/bevy_asset/src/io/embedded/mod.rs:147, 153, 159
        impl GetAssetServer for App {
            fn get_asset_server(&self) -> &AssetServer {
                todo!()
            }
        }
        impl GetAssetServer for World {
            fn get_asset_server(&self) -> &AssetServer {
                todo!()
            }
        }
        impl GetAssetServer for AssetServer {
            fn get_asset_server(&self) -> &AssetServer {
                todo!()
            }
        }

        #[doc(hidden)]
        pub fn _embedded_asset_path(crate_name: &str, src_prefix: &Path, file_path: &Path, asset_path: &Path) -> PathBuf {
            todo!()
        }
    }

    use futures_io::{AsyncRead, AsyncSeek};

    // crates/bevy_asset/src/io/mod.rs:87
    pub const STACK_FUTURE_SIZE: usize = 10 * size_of::<&()>();

    // crates/bevy_asset/src/io/mod.rs:89
    pub use stackfuture::StackFuture;

    // crates/bevy_asset/src/io/mod.rs:97
    pub trait Reader: AsyncRead + Unpin + Send + Sync {
        // crates/bevy_asset/src/io/mod.rs:104
        fn read_to_end<'a>(
            &'a mut self,
            buf: &'a mut Vec<u8>,
        ) -> StackFuture<'a, std::io::Result<usize>, STACK_FUTURE_SIZE> {
            todo!()
        }

        // crates/bevy_asset/src/io/mod.rs:141
        fn seekable(&mut self) -> Result<&mut dyn SeekableReader, ReaderNotSeekableError>;
    }

    // crates/bevy_asset/src/io/mod.rs:144
    pub trait SeekableReader: Reader + AsyncSeek {}

    // crates/bevy_asset/src/io/mod.rs:146
    impl<T: Reader + AsyncSeek> SeekableReader for T {}

    // crates/bevy_asset/src/io/mod.rs:153
    #[derive(Debug, Copy, Clone)]
    pub struct ReaderNotSeekableError;

    // crates/bevy_asset/src/io/mod.rs:155
    impl Reader for Box<dyn Reader + '_> {
        fn read_to_end<'a>(
            &'a mut self,
            buf: &'a mut Vec<u8>,
        ) -> StackFuture<'a, std::io::Result<usize>, STACK_FUTURE_SIZE> {
            todo!()
        }

        fn seekable(&mut self) -> Result<&mut dyn SeekableReader, ReaderNotSeekableError> {
            todo!()
        }
    }
}

mod loader {
    use super::*;
    use crate::io::Reader;
    use bevy_ecs::error::BevyError;
    use bevy_tasks::ConditionalSendFuture;
    use serde::{Deserialize, Serialize};

    // crates/bevy_asset/src/loader.rs:32
    pub trait AssetLoader: TypePath + Send + Sync + 'static {
        // crates/bevy_asset/src/loader.rs:34
        type Asset: Asset;
        // crates/bevy_asset/src/loader.rs:36
        type Settings: Settings + Default + Serialize + for<'a> Deserialize<'a>;
        // crates/bevy_asset/src/loader.rs:38
        type Error: Into<BevyError>;
        // crates/bevy_asset/src/loader.rs:40
        fn load(
            &self,
            reader: &mut dyn Reader,
            settings: &Self::Settings,
            load_context: &mut LoadContext,
        ) -> impl ConditionalSendFuture<Output = Result<Self::Asset, Self::Error>>;

        // crates/bevy_asset/src/loader.rs:49
        fn extensions(&self) -> &[&str] {
            todo!()
        }
    }

    // crates/bevy_asset/src/loader.rs:321 (its fields are the loader's state)
    pub struct LoadContext<'a> {
        _private: PhantomData<&'a AssetServer>,
    }

    impl<'a> LoadContext<'a> {
        // crates/bevy_asset/src/loader.rs:422
        pub fn add_labeled_asset<A: Asset>(&mut self, label: String, asset: A) -> Handle<A> {
            todo!()
        }

        // crates/bevy_asset/src/loader.rs:487
        pub fn path(&self) -> &AssetPath<'static> {
            todo!()
        }

        // crates/bevy_asset/src/loader.rs:585
        pub fn load<'b, A: Asset>(&mut self, path: impl Into<AssetPath<'b>>) -> Handle<A> {
            todo!()
        }
    }
}
// crates/bevy_asset/src/lib.rs:198
pub use loader::*;


mod server {
    use super::*;
// crates/bevy_asset/src/server/mod.rs:62
#[derive(Resource, Clone)]
pub struct AssetServer {
    _private: (),
}

// crates/bevy_asset/src/server/mod.rs:1914
#[derive(Component, Clone, Debug)]
pub enum LoadState {
    NotLoaded,
    Loading,
    Loaded,
    Failed(Arc<AssetLoadError>),
}

// crates/bevy_asset/src/server/mod.rs:1949
#[derive(Component, Clone, Debug)]
pub enum DependencyLoadState {
    NotLoaded,
    Loading,
    Loaded,
    Failed(Arc<AssetLoadError>),
}

// crates/bevy_asset/src/server/mod.rs:1984
#[derive(Component, Clone, Debug)]
pub enum RecursiveDependencyLoadState {
    NotLoaded,
    Loading,
    Loaded,
    Failed(Arc<AssetLoadError>),
}
// crates/bevy_asset/src/server/mod.rs:87
impl AssetServer {
    // crates/bevy_asset/src/server/mod.rs:190
    pub fn watching_for_changes(&self) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:200
    pub fn register_asset<A: Asset>(&self, assets: &Assets<A>) {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:360
    pub fn load<'a, A: Asset>(&self, path: impl Into<AssetPath<'a>>) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:369
    pub fn load_override<'a, A: Asset>(&self, path: impl Into<AssetPath<'a>>) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:389
    pub fn load_acquire<'a, A: Asset, G: Send + Sync + 'static>( &self, path: impl Into<AssetPath<'a>>, guard: G, ) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:402
    pub fn load_acquire_override<'a, A: Asset, G: Send + Sync + 'static>( &self, path: impl Into<AssetPath<'a>>, guard: G, ) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:414
    pub fn load_with_settings<'a, A: Asset, S: Settings>( &self, path: impl Into<AssetPath<'a>>, settings: impl Fn(&mut S) + Send + Sync + 'static, ) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:432
    pub fn load_with_settings_override<'a, A: Asset, S: Settings>( &self, path: impl Into<AssetPath<'a>>, settings: impl Fn(&mut S) + Send + Sync + 'static, ) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:455
    pub fn load_acquire_with_settings<'a, A: Asset, S: Settings, G: Send + Sync + 'static>( &self, path: impl Into<AssetPath<'a>>, settings: impl Fn(&mut S) + Send + Sync + 'static, guard: G, ) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:474
    pub fn load_acquire_with_settings_override< 'a, A: Asset, S: Settings, G: Send + Sync + 'static, >( &self, path: impl Into<AssetPath<'a>>, settings: impl Fn(&mut S) + Send + Sync + 'static, guard: G, ) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:691
    pub fn load_untyped<'a>(&self, path: impl Into<AssetPath<'a>>) -> Handle<LoadedUntypedAsset> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:879
    pub fn reload<'a>(&self, path: impl Into<AssetPath<'a>>) {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:883
    fn reload_internal<'a>(&self, path: impl Into<AssetPath<'a>>, log: bool) {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:925
    pub fn add<A: Asset>(&self, asset: A) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:971
    pub fn add_async<A: Asset, E: core::error::Error + Send + Sync + 'static>( &self, future: impl Future<Output = Result<A, E>> + Send + 'static, ) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1033
    pub fn load_folder<'a>(&self, path: impl Into<AssetPath<'a>>) -> Handle<LoadedFolder> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1142
    pub fn get_load_states( &self, id: impl Into<UntypedAssetId>, ) -> Option<(LoadState, DependencyLoadState, RecursiveDependencyLoadState)> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1164
    pub fn get_load_state(&self, id: impl Into<UntypedAssetId>) -> Option<LoadState> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1177
    pub fn get_dependency_load_state( &self, id: impl Into<UntypedAssetId>, ) -> Option<DependencyLoadState> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1195
    pub fn get_recursive_dependency_load_state( &self, id: impl Into<UntypedAssetId>, ) -> Option<RecursiveDependencyLoadState> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1212
    pub fn load_state(&self, id: impl Into<UntypedAssetId>) -> LoadState {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1220
    pub fn dependency_load_state(&self, id: impl Into<UntypedAssetId>) -> DependencyLoadState {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1229
    pub fn recursive_dependency_load_state( &self, id: impl Into<UntypedAssetId>, ) -> RecursiveDependencyLoadState {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1238
    pub fn is_loaded(&self, id: impl Into<UntypedAssetId>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1243
    pub fn is_loaded_with_direct_dependencies(&self, id: impl Into<UntypedAssetId>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1252
    pub fn is_loaded_with_dependencies(&self, id: impl Into<UntypedAssetId>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1265
    pub fn get_handle<'a, A: Asset>(&self, path: impl Into<AssetPath<'a>>) -> Option<Handle<A>> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1277
    pub fn get_id_handle<A: Asset>(&self, id: AssetId<A>) -> Option<Handle<A>> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1284
    pub fn get_id_handle_untyped(&self, id: UntypedAssetId) -> Option<UntypedHandle> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1294
    pub fn is_managed(&self, id: impl Into<UntypedAssetId>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1308
    pub fn get_path_id<'a>(&self, path: impl Into<AssetPath<'a>>) -> Option<UntypedAssetId> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1318
    pub fn get_path_ids<'a>(&self, path: impl Into<AssetPath<'a>>) -> Vec<UntypedAssetId> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1332
    pub fn get_handle_untyped<'a>(&self, path: impl Into<AssetPath<'a>>) -> Option<UntypedHandle> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1340
    pub fn get_handles_untyped<'a>(&self, path: impl Into<AssetPath<'a>>) -> Vec<UntypedHandle> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1347
    pub fn get_path_and_type_id_handle( &self, path: &AssetPath, type_id: TypeId, ) -> Option<UntypedHandle> {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1358
    pub fn get_path(&self, id: impl Into<UntypedAssetId>) -> Option<AssetPath<'_>> {
        todo!()
    }
}

// crates/bevy_asset/src/server/mod.rs:2151
impl core::fmt::Debug for AssetServer {
    // crates/bevy_asset/src/server/mod.rs:2152
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}
// crates/bevy_asset/src/server/mod.rs:1930
impl LoadState {
    // crates/bevy_asset/src/server/mod.rs:1932
    pub fn is_loading(&self) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1937
    pub fn is_loaded(&self) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/server/mod.rs:1942
    pub fn is_failed(&self) -> bool {
        todo!()
    }
}

    // crates/bevy_asset/src/server/mod.rs: why a load failed (its variants are not described).
    #[derive(Debug, Clone, PartialEq, Eq)]
    pub struct AssetLoadError {
        _private: (),
    }
}
pub use server::*;

pub mod meta {
    // crates/bevy_asset/src/meta.rs:183 (`Downcast` there)
    pub trait Settings: core::any::Any + Send + Sync + 'static {}
    // crates/bevy_asset/src/meta.rs:185
    impl<T: 'static> Settings for T where T: Send + Sync {}
}
use meta::Settings;

mod event {
    use super::*;
// crates/bevy_asset/src/event.rs:50
#[derive(Message, Reflect)]
pub enum AssetEvent<A: Asset> {
    Added { id: AssetId<A> },
    Modified { id: AssetId<A> },
    Removed { id: AssetId<A> },
    Unused { id: AssetId<A> },
    LoadedWithDependencies { id: AssetId<A> },
}
// crates/bevy_asset/src/event.rs:63
impl<A: Asset> AssetEvent<A> {
    // crates/bevy_asset/src/event.rs:65
    pub fn is_loaded_with_dependencies(&self, asset_id: impl Into<AssetId<A>>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/event.rs:70
    pub fn is_added(&self, asset_id: impl Into<AssetId<A>>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/event.rs:75
    pub fn is_modified(&self, asset_id: impl Into<AssetId<A>>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/event.rs:80
    pub fn is_removed(&self, asset_id: impl Into<AssetId<A>>) -> bool {
        todo!()
    }
    // crates/bevy_asset/src/event.rs:85
    pub fn is_unused(&self, asset_id: impl Into<AssetId<A>>) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/event.rs:90
impl<A: Asset> Clone for AssetEvent<A> {
    // crates/bevy_asset/src/event.rs:91
    fn clone(&self) -> Self {
        todo!()
    }
}

// crates/bevy_asset/src/event.rs:96
impl<A: Asset> Copy for AssetEvent<A> {}

// crates/bevy_asset/src/event.rs:98
impl<A: Asset> Debug for AssetEvent<A> {
    // crates/bevy_asset/src/event.rs:99
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_asset/src/event.rs:113
impl<A: Asset> PartialEq for AssetEvent<A> {
    // crates/bevy_asset/src/event.rs:114
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_asset/src/event.rs:129
impl<A: Asset> Eq for AssetEvent<A> {}
}
pub use event::*;

mod folder {
    use super::*;
// crates/bevy_asset/src/folder.rs:12
#[derive(Asset, TypePath)]
pub struct LoadedFolder {
    pub handles: Vec<UntypedHandle>,
}
}
pub use folder::*;

mod render_asset {
    use super::*;

    // crates/bevy_asset/src/render_asset.rs:4
    bitflags::bitflags! {
        #[repr(transparent)]
        #[derive(Hash, Clone, Copy, PartialEq, Eq, Debug)]
        pub struct RenderAssetUsages: u8 {
            const MAIN_WORLD = 1 << 0;
            const RENDER_WORLD = 1 << 1;
        }
    }

// crates/bevy_asset/src/render_asset.rs:40
impl Default for RenderAssetUsages {
    // crates/bevy_asset/src/render_asset.rs:49
    fn default() -> Self {
        todo!()
    }
}
}
pub use render_asset::*;

mod direct_access_ext {
    use super::*;
// crates/bevy_asset/src/direct_access_ext.rs:9
pub trait DirectAssetAccessExt {
    // crates/bevy_asset/src/direct_access_ext.rs:11
    fn add_asset<A: Asset>(&mut self, asset: impl Into<A>) -> Handle<A>;
    // crates/bevy_asset/src/direct_access_ext.rs:14
    fn load_asset<'a, A: Asset>(&self, path: impl Into<AssetPath<'a>>) -> Handle<A>;
    // crates/bevy_asset/src/direct_access_ext.rs:17
    fn load_asset_with_settings<'a, A: Asset, S: Settings>( &self, path: impl Into<AssetPath<'a>>, settings: impl Fn(&mut S) + Send + Sync + 'static, ) -> Handle<A>;
}
// crates/bevy_asset/src/direct_access_ext.rs:24
impl DirectAssetAccessExt for World {
    // crates/bevy_asset/src/direct_access_ext.rs:29
    fn add_asset<'a, A: Asset>(&mut self, asset: impl Into<A>) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/direct_access_ext.rs:37
    fn load_asset<'a, A: Asset>(&self, path: impl Into<AssetPath<'a>>) -> Handle<A> {
        todo!()
    }
    // crates/bevy_asset/src/direct_access_ext.rs:44
    fn load_asset_with_settings<'a, A: Asset, S: Settings>( &self, path: impl Into<AssetPath<'a>>, settings: impl Fn(&mut S) + Send + Sync + 'static, ) -> Handle<A> {
        todo!()
    }
}
}
pub use direct_access_ext::DirectAssetAccessExt;


// crates/bevy_asset/src/io/embedded/mod.rs:213: the embedded path of a file next to the
// calling source file.
#[macro_export]
macro_rules! embedded_path {
    ($path_str: expr) => {{
        $crate::embedded_path!("src", $path_str)
    }};
    ($source_path: expr, $path_str: expr) => {{
        $crate::io::embedded::_embedded_asset_path(
            module_path!(),
            ::std::path::Path::new($source_path),
            ::std::path::Path::new(file!()),
            ::std::path::Path::new($path_str),
        )
    }};
}

// crates/bevy_asset/src/io/embedded/mod.rs:337: embeds the file (which must exist next to the
// calling source file: `include_bytes!`) in the app's embedded registry.
#[macro_export]
macro_rules! embedded_asset {
    ($app: expr, $path: expr) => {{
        $crate::embedded_asset!($app, "src", $path)
    }};
    ($app: expr, $source_path: expr, $path: expr) => {{
        let embedded = $app
            .world_mut()
            .resource_mut::<$crate::io::embedded::EmbeddedAssetRegistry>();
        let path = $crate::embedded_path!($source_path, $path);
        embedded.insert_asset(::std::path::PathBuf::new(), &path, &include_bytes!($path)[..]);
    }};
}

// crates/bevy_asset/src/io/embedded/mod.rs:190: loads an embedded asset from an `App`, a
// `World` or the `AssetServer`.
#[macro_export]
macro_rules! load_embedded_asset {
    (@get: $path: literal, $provider: expr) => {{
        let path = $crate::embedded_path!($path);
        let path = $crate::AssetPath::from_path_buf(path).with_source("embedded");
        let asset_server = $crate::io::embedded::GetAssetServer::get_asset_server($provider);
        (path, asset_server)
    }};
    ($provider: expr, $path: literal, $settings: expr) => {{
        let (path, asset_server) = $crate::load_embedded_asset!(@get: $path, $provider);
        asset_server.load_with_settings(path, $settings)
    }};
    ($provider: expr, $path: literal) => {{
        let (path, asset_server) = $crate::load_embedded_asset!(@get: $path, $provider);
        asset_server.load(path)
    }};
}

// crates/bevy_asset/src/io/embedded/mod.rs:371: inserts an asset made from a file's text (the
// file must exist next to the calling source file: `include_str!`).
#[macro_export]
macro_rules! load_internal_asset {
    ($app: ident, $handle: expr, $path_str: expr, $loader: expr) => {{
        let mut assets = $app.world_mut().resource_mut::<$crate::Assets<_>>();
        assets
            .insert($handle.id(), ($loader)(include_str!($path_str), ::std::string::String::new()))
            .unwrap();
    }};
}

// crates/bevy_asset/src/handle.rs:507: a handle to a fixed identifier.
#[macro_export]
macro_rules! uuid_handle {
    ($uuid: expr) => {{
        $crate::Handle::Uuid($crate::uuid::uuid!($uuid), ::core::marker::PhantomData)
    }};
}

// crates/bevy_asset/src/lib.rs:164
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        Asset, AssetApp, AssetEvent, AssetId, AssetMode, AssetPlugin, AssetServer, Assets,
        DirectAssetAccessExt, Handle, UntypedHandle,
    };
}
