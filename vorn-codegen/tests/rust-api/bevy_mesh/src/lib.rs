// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_mesh` 0.18.1: `Mesh`, its attributes and indices, the mesh components and the 3D
//! primitive mesh builders (crates/bevy_mesh/src/lib.rs). Not described: 2D primitive meshes,
//! skinning, morph targets' data, mikktspace.
#![allow(unused_variables, clippy::all)]

use core::hash::{Hash, Hasher};
use core::ops::RangeInclusive;
use std::borrow::Cow;
use std::sync::Arc;
use std::string::String;
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::{AsAssetId, Asset, AssetId, Handle, RenderAssetUsages};
use bevy_ecs::component::Component;
#[cfg(feature = "morph")]
use bevy_image::Image;
use bevy_math::primitives::{Capsule3d, Cone, ConicalFrustum, Cuboid, Cylinder, Plane3d, Sphere, Torus, Tetrahedron, Triangle3d};
use bevy_math::{Dir3, Quat, IVec2, IVec3, IVec4, UVec2, UVec3, UVec4, Vec2, Vec3, Vec3A, Vec4};
use bevy_reflect::Reflect;
use bevy_transform::components::Transform;
use bevy_math::bounding::Aabb3d;
use wgpu_types::{BufferAddress, IndexFormat, VertexAttribute, VertexStepMode};

// crates/bevy_mesh/src/lib.rs:28
pub use wgpu_types::{PrimitiveTopology, VertexFormat};



mod components {
    use super::*;
// crates/bevy_mesh/src/components.rs:43
#[derive(Component, Clone, Debug, Default, Reflect, PartialEq, Eq)]
pub struct Mesh2d(pub Handle<Mesh>);
// `derive_more` conversions of the definition above
impl From<Handle<Mesh>> for Mesh2d {
    fn from(value: Handle<Mesh>) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/components.rs:98
#[derive(Component, Clone, Debug, Default, Reflect, PartialEq, Eq)]
pub struct Mesh3d(pub Handle<Mesh>);
// `derive_more` conversions of the definition above
impl From<Handle<Mesh>> for Mesh3d {
    fn from(value: Handle<Mesh>) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/components.rs:152
#[derive(Component, Clone, Debug, Default, Reflect, PartialEq, Eq)]
pub struct MeshTag(pub u32);
// crates/bevy_mesh/src/components.rs:45
impl From<Mesh2d> for AssetId<Mesh> {
    // crates/bevy_mesh/src/components.rs:46
    fn from(mesh: Mesh2d) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/components.rs:51
impl From<&Mesh2d> for AssetId<Mesh> {
    // crates/bevy_mesh/src/components.rs:52
    fn from(mesh: &Mesh2d) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/components.rs:57
impl AsAssetId for Mesh2d {
    // crates/bevy_mesh/src/components.rs:58
    type Asset = Mesh;
    // crates/bevy_mesh/src/components.rs:60
    fn as_asset_id(&self) -> AssetId<Self::Asset> {
        todo!()
    }
}

// crates/bevy_mesh/src/components.rs:100
impl From<Mesh3d> for AssetId<Mesh> {
    // crates/bevy_mesh/src/components.rs:101
    fn from(mesh: Mesh3d) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/components.rs:106
impl From<&Mesh3d> for AssetId<Mesh> {
    // crates/bevy_mesh/src/components.rs:107
    fn from(mesh: &Mesh3d) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/components.rs:112
impl AsAssetId for Mesh3d {
    // crates/bevy_mesh/src/components.rs:113
    type Asset = Mesh;
    // crates/bevy_mesh/src/components.rs:115
    fn as_asset_id(&self) -> AssetId<Self::Asset> {
        todo!()
    }
}
}
pub use components::*;

mod index {
    use super::*;
// crates/bevy_mesh/src/index.rs:86
#[derive(Debug, Clone, Reflect, PartialEq)]
pub enum Indices {
    U16(Vec<u16>),
    U32(Vec<u32>),
}
// crates/bevy_mesh/src/index.rs:91
impl Indices {
    // crates/bevy_mesh/src/index.rs:93
    pub fn iter(&self) -> impl Iterator<Item = usize> + '_ {
        let value: ::std::vec::IntoIter<usize> = todo!();
        value
    }
    // crates/bevy_mesh/src/index.rs:101
    pub fn len(&self) -> usize {
        todo!()
    }
    // crates/bevy_mesh/src/index.rs:109
    pub fn is_empty(&self) -> bool {
        todo!()
    }
    // crates/bevy_mesh/src/index.rs:118
    pub fn push(&mut self, index: u32) {
        todo!()
    }
}

// crates/bevy_mesh/src/index.rs:126
impl Extend<u32> for Indices {
    // crates/bevy_mesh/src/index.rs:127
    fn extend<T: IntoIterator<Item = u32>>(&mut self, iter: T) {
        todo!()
    }
}
}
pub use index::*;

mod mesh {
    use super::*;
// crates/bevy_mesh/src/mesh.rs:34
#[derive(Debug, Clone)]
pub enum MeshAccessError {
    ExtractedToRenderWorld,
    NotFound,
}

// crates/bevy_mesh/src/mesh.rs:227
#[derive(Asset, Debug, Clone, Reflect, PartialEq)]
pub struct Mesh {
    primitive_topology: PrimitiveTopology,
    pub asset_usage: RenderAssetUsages,
    pub enable_raytracing: bool,
    pub final_aabb: Option<Aabb3d>,
    _private: (),
}
// crates/bevy_mesh/src/mesh.rs:262
impl Mesh {
    // crates/bevy_mesh/src/mesh.rs:268
    pub const ATTRIBUTE_POSITION: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_Position", 0, VertexFormat::Float32x3);
    // crates/bevy_mesh/src/mesh.rs:275
    pub const ATTRIBUTE_NORMAL: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_Normal", 1, VertexFormat::Float32x3);
    // crates/bevy_mesh/src/mesh.rs:292
    pub const ATTRIBUTE_UV_0: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_Uv", 2, VertexFormat::Float32x2);
    // crates/bevy_mesh/src/mesh.rs:302
    pub const ATTRIBUTE_UV_1: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_Uv_1", 3, VertexFormat::Float32x2);
    // crates/bevy_mesh/src/mesh.rs:310
    pub const ATTRIBUTE_TANGENT: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_Tangent", 4, VertexFormat::Float32x4);
    // crates/bevy_mesh/src/mesh.rs:317
    pub const ATTRIBUTE_COLOR: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_Color", 5, VertexFormat::Float32x4);
    // crates/bevy_mesh/src/mesh.rs:324
    pub const ATTRIBUTE_JOINT_WEIGHT: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_JointWeight", 6, VertexFormat::Float32x4);
    // crates/bevy_mesh/src/mesh.rs:331
    pub const ATTRIBUTE_JOINT_INDEX: MeshVertexAttribute = MeshVertexAttribute::new("Vertex_JointIndex", 7, VertexFormat::Uint16x4);
    // crates/bevy_mesh/src/mesh.rs:335
    pub const FIRST_AVAILABLE_CUSTOM_ATTRIBUTE: u64 = 8;
    // crates/bevy_mesh/src/mesh.rs:340
    pub fn new(primitive_topology: PrimitiveTopology, asset_usage: RenderAssetUsages) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:356
    pub fn primitive_topology(&self) -> PrimitiveTopology {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:370
    pub fn insert_attribute( &mut self, attribute: MeshVertexAttribute, values: impl Into<VertexAttributeValues>, ) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:389
    pub fn try_insert_attribute( &mut self, attribute: MeshVertexAttribute, values: impl Into<VertexAttributeValues>, ) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:422
    pub fn with_inserted_attribute( mut self, attribute: MeshVertexAttribute, values: impl Into<VertexAttributeValues>, ) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:440
    pub fn try_with_inserted_attribute( mut self, attribute: MeshVertexAttribute, values: impl Into<VertexAttributeValues>, ) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:454
    pub fn remove_attribute( &mut self, attribute: impl Into<MeshVertexAttributeId>, ) -> Option<VertexAttributeValues> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:468
    pub fn try_remove_attribute( &mut self, attribute: impl Into<MeshVertexAttributeId>, ) -> Result<VertexAttributeValues, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:488
    pub fn with_removed_attribute(mut self, attribute: impl Into<MeshVertexAttributeId>) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:499
    pub fn try_with_removed_attribute( mut self, attribute: impl Into<MeshVertexAttributeId>, ) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:513
    pub fn contains_attribute(&self, id: impl Into<MeshVertexAttributeId>) -> bool {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:524
    pub fn try_contains_attribute( &self, id: impl Into<MeshVertexAttributeId>, ) -> Result<bool, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:537
    pub fn attribute( &self, id: impl Into<MeshVertexAttributeId>, ) -> Option<&VertexAttributeValues> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:549
    pub fn try_attribute( &self, id: impl Into<MeshVertexAttributeId>, ) -> Result<&VertexAttributeValues, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:561
    pub fn try_attribute_option( &self, id: impl Into<MeshVertexAttributeId>, ) -> Result<Option<&VertexAttributeValues>, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:587
    pub fn attribute_mut( &mut self, id: impl Into<MeshVertexAttributeId>, ) -> Option<&mut VertexAttributeValues> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:600
    pub fn try_attribute_mut( &mut self, id: impl Into<MeshVertexAttributeId>, ) -> Result<&mut VertexAttributeValues, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:612
    pub fn try_attribute_mut_option( &mut self, id: impl Into<MeshVertexAttributeId>, ) -> Result<Option<&mut VertexAttributeValues>, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:628
    pub fn attributes( &self, ) -> impl Iterator<Item = (&MeshVertexAttribute, &VertexAttributeValues)> {
        let value: ::std::vec::IntoIter<(&MeshVertexAttribute, &VertexAttributeValues)> = todo!();
        value
    }
    // crates/bevy_mesh/src/mesh.rs:636
    pub fn try_attributes( &self, ) -> Result<impl Iterator<Item = (&MeshVertexAttribute, &VertexAttributeValues)>, MeshAccessError> {
        let value: Result<::std::vec::IntoIter<(&MeshVertexAttribute, &VertexAttributeValues)>, MeshAccessError> = todo!();
        value
    }
    // crates/bevy_mesh/src/mesh.rs:652
    pub fn attributes_mut( &mut self, ) -> impl Iterator<Item = (&MeshVertexAttribute, &mut VertexAttributeValues)> {
        let value: ::std::vec::IntoIter<(&MeshVertexAttribute, &mut VertexAttributeValues)> = todo!();
        value
    }
    // crates/bevy_mesh/src/mesh.rs:661
    pub fn try_attributes_mut( &mut self, ) -> Result< impl Iterator<Item = (&MeshVertexAttribute, &mut VertexAttributeValues)>, MeshAccessError, > {
        let value: Result< ::std::vec::IntoIter<(&MeshVertexAttribute, &mut VertexAttributeValues)>, MeshAccessError, > = todo!();
        value
    }
    // crates/bevy_mesh/src/mesh.rs:682
    pub fn insert_indices(&mut self, indices: Indices) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:694
    pub fn try_insert_indices(&mut self, indices: Indices) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:710
    pub fn with_inserted_indices(mut self, indices: Indices) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:723
    pub fn try_with_inserted_indices(mut self, indices: Indices) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:734
    pub fn indices(&self) -> Option<&Indices> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:743
    pub fn try_indices(&self) -> Result<&Indices, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:751
    pub fn try_indices_option(&self) -> Result<Option<&Indices>, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:757
    pub fn indices_mut(&mut self) -> Option<&mut Indices> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:765
    pub fn try_indices_mut(&mut self) -> Result<&mut Indices, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:773
    pub fn try_indices_mut_option(&mut self) -> Result<Option<&mut Indices>, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:783
    pub fn remove_indices(&mut self) -> Option<Indices> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:791
    pub fn try_remove_indices(&mut self) -> Result<Option<Indices>, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:803
    pub fn with_removed_indices(mut self) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:813
    pub fn try_with_removed_indices(mut self) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:822
    pub fn get_vertex_size(&self) -> u64 {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:835
    pub fn get_vertex_buffer_size(&self) -> usize {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:846
    pub fn get_index_buffer_bytes(&self) -> Option<&[u8]> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:895
    pub fn count_vertices(&self) -> usize {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:932
    pub fn create_packed_vertex_buffer_data(&self) -> Vec<u8> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:947
    pub fn write_packed_vertex_buffer_data(&self, slice: &mut [u8]) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:978
    pub fn duplicate_vertices(&mut self) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:988
    pub fn try_duplicate_vertices(&mut self) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1051
    pub fn with_duplicated_vertices(mut self) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1064
    pub fn try_with_duplicated_vertices(mut self) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1137
    pub fn compute_normals(&mut self) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1148
    pub fn try_compute_normals(&mut self) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1173
    pub fn compute_flat_normals(&mut self) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1188
    pub fn try_compute_flat_normals(&mut self) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1230
    pub fn compute_smooth_normals(&mut self) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1251
    pub fn try_compute_smooth_normals(&mut self) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1309
    pub fn compute_area_weighted_normals(&mut self) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1332
    pub fn try_compute_area_weighted_normals(&mut self) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1389
    pub fn compute_custom_smooth_normals( &mut self, per_triangle: impl FnMut([usize; 3], &[[f32; 3]], &mut [Vec3]), ) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1439
    pub fn try_compute_custom_smooth_normals( &mut self, mut per_triangle: impl FnMut([usize; 3], &[[f32; 3]], &mut [Vec3]), ) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1484
    pub fn with_computed_normals(self) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1498
    pub fn try_with_computed_normals(mut self) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1513
    pub fn with_computed_flat_normals(mut self) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1526
    pub fn try_with_computed_flat_normals(mut self) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1545
    pub fn with_computed_smooth_normals(mut self) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1561
    pub fn try_with_computed_smooth_normals(mut self) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1581
    pub fn with_computed_area_weighted_normals(mut self) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1599
    pub fn try_with_computed_area_weighted_normals(mut self) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1723
    pub fn transformed_by(mut self, transform: Transform) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1731
    pub fn try_transformed_by(mut self, transform: Transform) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1743
    pub fn transform_by(&mut self, transform: Transform) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1751
    pub fn try_transform_by(&mut self, transform: Transform) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1810
    pub fn translated_by(mut self, translation: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1818
    pub fn try_translated_by(mut self, translation: Vec3) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1830
    pub fn translate_by(&mut self, translation: Vec3) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1838
    pub fn try_translate_by(&mut self, translation: Vec3) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1862
    pub fn rotated_by(mut self, rotation: Quat) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1870
    pub fn try_rotated_by(mut self, rotation: Quat) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1882
    pub fn rotate_by(&mut self, rotation: Quat) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1889
    pub fn try_rotate_by(&mut self, rotation: Quat) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1935
    pub fn scaled_by(mut self, scale: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1943
    pub fn try_scaled_by(mut self, scale: Vec3) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1955
    pub fn scale_by(&mut self, scale: Vec3) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:1962
    pub fn try_scale_by(&mut self, scale: Vec3) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2015
    pub fn normalize_joint_weights(&mut self) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2021
    pub fn try_normalize_joint_weights(&mut self) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2144
    pub fn take_gpu_data(&mut self) -> Result<Self, MeshAccessError> {
        todo!()
    }
}

#[cfg(feature = "morph")]
// crates/bevy_mesh/src/mesh.rs:2184
impl Mesh {
    // crates/bevy_mesh/src/mesh.rs:2190
    pub fn has_morph_targets(&self) -> bool {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2195
    pub fn try_has_morph_targets(&self) -> Result<bool, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2206
    pub fn set_morph_targets(&mut self, morph_targets: Handle<Image>) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2214
    pub fn try_set_morph_targets( &mut self, morph_targets: Handle<Image>, ) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2226
    pub fn morph_targets(&self) -> Option<&Handle<Image>> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2236
    pub fn try_morph_targets(&self) -> Result<&Handle<Image>, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2252
    pub fn with_morph_targets(mut self, morph_targets: Handle<Image>) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2266
    pub fn try_with_morph_targets( mut self, morph_targets: Handle<Image>, ) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2279
    pub fn set_morph_target_names(&mut self, names: Vec<String>) {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2287
    pub fn try_set_morph_target_names( &mut self, names: Vec<String>, ) -> Result<(), MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2304
    pub fn with_morph_target_names(self, names: Vec<String>) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2315
    pub fn try_with_morph_target_names( mut self, names: Vec<String>, ) -> Result<Self, MeshAccessError> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2328
    pub fn morph_target_names(&self) -> Option<&[String]> {
        todo!()
    }
    // crates/bevy_mesh/src/mesh.rs:2336
    pub fn try_morph_target_names(&self) -> Result<Option<&[String]>, MeshAccessError> {
        todo!()
    }
}
}
pub use mesh::*;

mod vertex {
    use super::*;
// crates/bevy_mesh/src/vertex.rs:16
#[derive(Debug, Clone, Copy, PartialEq)]
pub struct MeshVertexAttribute {
    pub name: &'static str,
    pub id: MeshVertexAttributeId,
    pub format: VertexFormat,
}

// crates/bevy_mesh/src/vertex.rs:76
#[derive(Debug, Copy, Clone, PartialEq, Eq, Ord, PartialOrd, Hash)]
pub struct MeshVertexAttributeId(u64);

// crates/bevy_mesh/src/vertex.rs:85
#[derive(Debug, Clone, Hash, Eq, PartialEq)]
pub struct MeshVertexBufferLayout {
    pub(crate) attribute_ids: Vec<MeshVertexAttributeId>,
    pub(crate) layout: VertexBufferLayout,
}

// crates/bevy_mesh/src/vertex.rs:149
#[derive(Debug)]
pub struct MissingVertexAttributeError {
    pub pipeline_type: Option<&'static str>,
    id: MeshVertexAttributeId,
    name: &'static str,
}

// crates/bevy_mesh/src/vertex.rs:155
pub struct VertexAttributeDescriptor {
    pub shader_location: u32,
    pub id: MeshVertexAttributeId,
    name: &'static str,
}

// crates/bevy_mesh/src/vertex.rs:238
#[derive(Clone, Debug, PartialEq)]
pub enum VertexAttributeValues {
    Float32(Vec<f32>),
    Sint32(Vec<i32>),
    Uint32(Vec<u32>),
    Float32x2(Vec<[f32; 2]>),
    Sint32x2(Vec<[i32; 2]>),
    Uint32x2(Vec<[u32; 2]>),
    Float32x3(Vec<[f32; 3]>),
    Sint32x3(Vec<[i32; 3]>),
    Uint32x3(Vec<[u32; 3]>),
    Float32x4(Vec<[f32; 4]>),
    Sint32x4(Vec<[i32; 4]>),
    Uint32x4(Vec<[u32; 4]>),
    Sint16x2(Vec<[i16; 2]>),
    Snorm16x2(Vec<[i16; 2]>),
    Uint16x2(Vec<[u16; 2]>),
    Unorm16x2(Vec<[u16; 2]>),
    Sint16x4(Vec<[i16; 4]>),
    Snorm16x4(Vec<[i16; 4]>),
    Uint16x4(Vec<[u16; 4]>),
    Unorm16x4(Vec<[u16; 4]>),
    Sint8x2(Vec<[i8; 2]>),
    Snorm8x2(Vec<[i8; 2]>),
    Uint8x2(Vec<[u8; 2]>),
    Unorm8x2(Vec<[u8; 2]>),
    Sint8x4(Vec<[i8; 4]>),
    Snorm8x4(Vec<[i8; 4]>),
    Uint8x4(Vec<[u8; 4]>),
    Unorm8x4(Vec<[u8; 4]>),
}

// crates/bevy_mesh/src/vertex.rs:400
#[derive(Default, Clone, Debug, Hash, Eq, PartialEq)]
pub struct VertexBufferLayout {
    pub array_stride: BufferAddress,
    pub step_mode: VertexStepMode,
    pub attributes: Vec<VertexAttribute>,
}

// crates/bevy_mesh/src/vertex.rs:456
#[derive(Clone, Debug)]
pub struct MeshVertexBufferLayoutRef(pub Arc<MeshVertexBufferLayout>);
// crates/bevy_mesh/src/vertex.rs:60
impl MeshVertexAttribute {
    // crates/bevy_mesh/src/vertex.rs:61
    pub const fn new(name: &'static str, id: u64, format: VertexFormat) -> Self {
        Self { name, id: MeshVertexAttributeId(id), format, }
    }
    // crates/bevy_mesh/src/vertex.rs:69
    pub const fn at_shader_location(&self, shader_location: u32) -> VertexAttributeDescriptor {
        VertexAttributeDescriptor::new(shader_location, self.id, self.name)
    }
}

// crates/bevy_mesh/src/vertex.rs:78
impl From<MeshVertexAttribute> for MeshVertexAttributeId {
    // crates/bevy_mesh/src/vertex.rs:79
    fn from(attribute: MeshVertexAttribute) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/vertex.rs:90
impl MeshVertexBufferLayout {
    // crates/bevy_mesh/src/vertex.rs:91
    pub fn new(attribute_ids: Vec<MeshVertexAttributeId>, layout: VertexBufferLayout) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:99
    pub fn contains(&self, attribute_id: impl Into<MeshVertexAttributeId>) -> bool {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:104
    pub fn attribute_ids(&self) -> &[MeshVertexAttributeId] {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:109
    pub fn layout(&self) -> &VertexBufferLayout {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:113
    pub fn get_layout( &self, attribute_descriptors: &[VertexAttributeDescriptor], ) -> Result<VertexBufferLayout, MissingVertexAttributeError> {
        todo!()
    }
}

// crates/bevy_mesh/src/vertex.rs:161
impl VertexAttributeDescriptor {
    // crates/bevy_mesh/src/vertex.rs:162
    pub const fn new(shader_location: u32, id: MeshVertexAttributeId, name: &'static str) -> Self {
        Self { shader_location, id, name, }
    }
}

// crates/bevy_mesh/src/vertex.rs:269
impl VertexAttributeValues {
    // crates/bevy_mesh/src/vertex.rs:276
    pub fn len(&self) -> usize {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:310
    pub fn is_empty(&self) -> bool {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:315
    pub fn as_float3(&self) -> Option<&[[f32; 3]]> {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:329
    pub fn get_bytes(&self) -> &[u8] {
        todo!()
    }
}

// crates/bevy_mesh/src/vertex.rs:363
impl From<&VertexAttributeValues> for VertexFormat {
    // crates/bevy_mesh/src/vertex.rs:364
    fn from(values: &VertexAttributeValues) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/vertex.rs:409
impl VertexBufferLayout {
    // crates/bevy_mesh/src/vertex.rs:414
    pub fn from_vertex_formats<T: IntoIterator<Item = VertexFormat>>( step_mode: VertexStepMode, vertex_formats: T, ) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/vertex.rs:438
    pub fn offset_locations_by(mut self, location: u32) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/vertex.rs:479
impl PartialEq for MeshVertexBufferLayoutRef {
    // crates/bevy_mesh/src/vertex.rs:480
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_mesh/src/vertex.rs:485
impl Eq for MeshVertexBufferLayoutRef {}

// crates/bevy_mesh/src/vertex.rs:487
impl Hash for MeshVertexBufferLayoutRef {
    // crates/bevy_mesh/src/vertex.rs:488
    fn hash<H: Hasher>(&self, state: &mut H) {
        todo!()
    }
}
}
pub use vertex::*;

// crates/bevy_mesh/src/conversions.rs:49 `impl_from!`, :59 `impl_from_into!` (lines 70-93)
mod conversions {
    use super::*;
    macro_rules! impl_from {
        ($from:ty, $variant:tt) => {
            impl From<Vec<$from>> for VertexAttributeValues {
                fn from(vec: Vec<$from>) -> Self {
                    todo!()
                }
            }
        };
    }
    impl_from!(f32, Float32);
    impl_from!([f32; 2], Float32x2);
    impl_from!(Vec2, Float32x2);
    impl_from!([f32; 3], Float32x3);
    impl_from!(Vec3, Float32x3);
    impl_from!(Vec3A, Float32x3);
    impl_from!([f32; 4], Float32x4);
    impl_from!(Vec4, Float32x4);
    impl_from!(i32, Sint32);
    impl_from!([i32; 2], Sint32x2);
    impl_from!(IVec2, Sint32x2);
    impl_from!([i32; 3], Sint32x3);
    impl_from!(IVec3, Sint32x3);
    impl_from!([i32; 4], Sint32x4);
    impl_from!(IVec4, Sint32x4);
    impl_from!(u32, Uint32);
    impl_from!([u32; 2], Uint32x2);
    impl_from!(UVec2, Uint32x2);
    impl_from!([u32; 3], Uint32x3);
    impl_from!(UVec3, Uint32x3);
    impl_from!([u32; 4], Uint32x4);
    impl_from!(UVec4, Uint32x4);
}

pub mod primitives {
    use super::*;

// crates/bevy_mesh/src/primitives/mod.rs:34
pub trait Meshable {
    // crates/bevy_mesh/src/primitives/mod.rs:36
    type Output: MeshBuilder;
    // crates/bevy_mesh/src/primitives/mod.rs:39
    fn mesh(&self) -> Self::Output;
}
// crates/bevy_mesh/src/primitives/mod.rs:43
pub trait MeshBuilder {
    // crates/bevy_mesh/src/primitives/mod.rs:45
    fn build(&self) -> Mesh;
}
    // crates/bevy_mesh/src/primitives/mod.rs:48
    impl<T: MeshBuilder> From<T> for Mesh {
        fn from(builder: T) -> Self {
            todo!()
        }
    }

// crates/bevy_mesh/src/primitives/dim3/cuboid.rs:9
#[derive(Clone, Copy, Debug, Reflect)]
pub struct CuboidMeshBuilder {
    half_size: Vec3,
}
// crates/bevy_mesh/src/primitives/dim3/cuboid.rs:13
impl Default for CuboidMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cuboid.rs:15
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cuboid.rs:22
impl MeshBuilder for CuboidMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cuboid.rs:23
    fn build(&self) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cuboid.rs:85
impl Meshable for Cuboid {
    // crates/bevy_mesh/src/primitives/dim3/cuboid.rs:86
    type Output = CuboidMeshBuilder;
    // crates/bevy_mesh/src/primitives/dim3/cuboid.rs:88
    fn mesh(&self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cuboid.rs:95
impl From<Cuboid> for Mesh {
    // crates/bevy_mesh/src/primitives/dim3/cuboid.rs:96
    fn from(cuboid: Cuboid) -> Self {
        todo!()
    }
}
// crates/bevy_mesh/src/primitives/dim3/sphere.rs:11
#[derive(Clone, Copy, Debug)]
pub enum IcosphereError {
    TooManyVertices {
    subdivisions: u32,
    number_of_resulting_points: u32,
    },
}

// crates/bevy_mesh/src/primitives/dim3/sphere.rs:25
#[derive(Clone, Copy, Debug, Reflect)]
pub enum SphereKind {
    Ico {
    subdivisions: u32,
    },
    Uv {
    sectors: u32,
    stacks: u32,
    },
}

// crates/bevy_mesh/src/primitives/dim3/sphere.rs:53
#[derive(Clone, Copy, Debug, Default, Reflect)]
pub struct SphereMeshBuilder {
    pub sphere: Sphere,
    pub kind: SphereKind,
}
// crates/bevy_mesh/src/primitives/dim3/sphere.rs:44
impl Default for SphereKind {
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:45
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/sphere.rs:60
impl SphereMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:63
    pub const fn new(radius: f32, kind: SphereKind) -> Self {
        Self { sphere: Sphere { radius }, kind, }
    }
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:72
    pub const fn kind(mut self, kind: SphereKind) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:84
    pub fn ico(&self, subdivisions: u32) -> Result<Mesh, IcosphereError> {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:168
    pub fn uv(&self, sectors: u32, stacks: u32) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/sphere.rs:234
impl MeshBuilder for SphereMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:241
    fn build(&self) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/sphere.rs:249
impl Meshable for Sphere {
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:250
    type Output = SphereMeshBuilder;
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:252
    fn mesh(&self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/sphere.rs:260
impl From<Sphere> for Mesh {
    // crates/bevy_mesh/src/primitives/dim3/sphere.rs:261
    fn from(sphere: Sphere) -> Self {
        todo!()
    }
}
// crates/bevy_mesh/src/primitives/dim3/cylinder.rs:9
#[derive(Debug, Copy, Clone, Default, Reflect)]
pub enum CylinderAnchor {
    #[default]
    MidPoint,
    Top,
    Bottom,
}

// crates/bevy_mesh/src/primitives/dim3/cylinder.rs:22
#[derive(Clone, Copy, Debug, Reflect)]
pub struct CylinderMeshBuilder {
    pub cylinder: Cylinder,
    pub resolution: u32,
    pub segments: u32,
    pub caps: bool,
    pub anchor: CylinderAnchor,
}
// crates/bevy_mesh/src/primitives/dim3/cylinder.rs:42
impl Default for CylinderMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:43
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cylinder.rs:54
impl CylinderMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:58
    pub fn new(radius: f32, height: f32, resolution: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:68
    pub const fn resolution(mut self, resolution: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:76
    pub const fn segments(mut self, segments: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:83
    pub const fn without_caps(mut self) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:90
    pub const fn anchor(mut self, anchor: CylinderAnchor) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cylinder.rs:96
impl MeshBuilder for CylinderMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:97
    fn build(&self) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cylinder.rs:207
impl Meshable for Cylinder {
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:208
    type Output = CylinderMeshBuilder;
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:210
    fn mesh(&self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cylinder.rs:218
impl From<Cylinder> for Mesh {
    // crates/bevy_mesh/src/primitives/dim3/cylinder.rs:219
    fn from(cylinder: Cylinder) -> Self {
        todo!()
    }
}
// crates/bevy_mesh/src/primitives/dim3/cone.rs:9
#[derive(Debug, Copy, Clone, Default, Reflect)]
pub enum ConeAnchor {
    #[default]
    MidPoint,
    Tip,
    Base,
}

// crates/bevy_mesh/src/primitives/dim3/cone.rs:22
#[derive(Clone, Copy, Debug, Reflect)]
pub struct ConeMeshBuilder {
    pub cone: Cone,
    pub resolution: u32,
    pub anchor: ConeAnchor,
}
// crates/bevy_mesh/src/primitives/dim3/cone.rs:34
impl Default for ConeMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:35
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cone.rs:44
impl ConeMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:48
    pub const fn new(radius: f32, height: f32, resolution: u32) -> Self {
        Self { cone: Cone { radius, height }, resolution, anchor: ConeAnchor::MidPoint, }
    }
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:58
    pub const fn resolution(mut self, resolution: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:65
    pub const fn anchor(mut self, anchor: ConeAnchor) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cone.rs:71
impl MeshBuilder for ConeMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:72
    fn build(&self) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cone.rs:174
impl Meshable for Cone {
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:175
    type Output = ConeMeshBuilder;
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:177
    fn mesh(&self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/cone.rs:185
impl From<Cone> for Mesh {
    // crates/bevy_mesh/src/primitives/dim3/cone.rs:186
    fn from(cone: Cone) -> Self {
        todo!()
    }
}
// crates/bevy_mesh/src/primitives/dim3/capsule.rs:9
#[derive(Clone, Copy, Debug, Default, Reflect)]
pub enum CapsuleUvProfile {
    #[default]
    Aspect,
    Uniform,
    Fixed,
}

// crates/bevy_mesh/src/primitives/dim3/capsule.rs:23
#[derive(Clone, Copy, Debug, Reflect)]
pub struct Capsule3dMeshBuilder {
    pub capsule: Capsule3d,
    pub rings: u32,
    pub longitudes: u32,
    pub latitudes: u32,
    pub uv_profile: CapsuleUvProfile,
}
// crates/bevy_mesh/src/primitives/dim3/capsule.rs:40
impl Default for Capsule3dMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:41
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/capsule.rs:52
impl Capsule3dMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:58
    pub fn new(radius: f32, height: f32, longitudes: u32, latitudes: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:69
    pub const fn rings(mut self, rings: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:76
    pub const fn longitudes(mut self, longitudes: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:83
    pub const fn latitudes(mut self, latitudes: u32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:90
    pub const fn uv_profile(mut self, uv_profile: CapsuleUvProfile) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/capsule.rs:96
impl MeshBuilder for Capsule3dMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:97
    fn build(&self) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/capsule.rs:421
impl Meshable for Capsule3d {
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:422
    type Output = Capsule3dMeshBuilder;
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:424
    fn mesh(&self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/capsule.rs:432
impl From<Capsule3d> for Mesh {
    // crates/bevy_mesh/src/primitives/dim3/capsule.rs:433
    fn from(capsule: Capsule3d) -> Self {
        todo!()
    }
}
// crates/bevy_mesh/src/primitives/dim3/plane.rs:9
#[derive(Clone, Copy, Debug, Default, Reflect)]
pub struct PlaneMeshBuilder {
    pub plane: Plane3d,
    pub subdivisions: u32,
}
// crates/bevy_mesh/src/primitives/dim3/plane.rs:24
impl PlaneMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:27
    pub fn new(normal: Dir3, size: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:39
    pub fn from_size(size: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:52
    pub fn from_length(length: f32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:65
    pub fn normal(mut self, normal: Dir3) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:75
    pub fn size(mut self, width: f32, height: f32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:90
    pub fn subdivisions(mut self, subdivisions: u32) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/plane.rs:96
impl MeshBuilder for PlaneMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:97
    fn build(&self) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/plane.rs:145
impl Meshable for Plane3d {
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:146
    type Output = PlaneMeshBuilder;
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:148
    fn mesh(&self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/plane.rs:156
impl From<Plane3d> for Mesh {
    // crates/bevy_mesh/src/primitives/dim3/plane.rs:157
    fn from(plane: Plane3d) -> Self {
        todo!()
    }
}
// crates/bevy_mesh/src/primitives/dim3/torus.rs:10
#[derive(Clone, Debug, Reflect)]
pub struct TorusMeshBuilder {
    pub torus: Torus,
    pub minor_resolution: usize,
    pub major_resolution: usize,
    pub angle_range: RangeInclusive<f32>,
}
// crates/bevy_mesh/src/primitives/dim3/torus.rs:29
impl Default for TorusMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:30
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/torus.rs:40
impl TorusMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:46
    pub fn new(inner_radius: f32, outer_radius: f32) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:56
    pub const fn minor_resolution(mut self, resolution: usize) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:66
    pub const fn major_resolution(mut self, resolution: usize) -> Self {
        todo!()
    }
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:73
    pub const fn angle_range(mut self, range: RangeInclusive<f32>) -> Self {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/torus.rs:79
impl MeshBuilder for TorusMeshBuilder {
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:80
    fn build(&self) -> Mesh {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/torus.rs:161
impl Meshable for Torus {
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:162
    type Output = TorusMeshBuilder;
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:164
    fn mesh(&self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_mesh/src/primitives/dim3/torus.rs:172
impl From<Torus> for Mesh {
    // crates/bevy_mesh/src/primitives/dim3/torus.rs:173
    fn from(torus: Torus) -> Self {
        todo!()
    }
}
}
pub use primitives::*;

// crates/bevy_mesh/src/lib.rs:45
#[derive(Default)]
pub struct MeshPlugin;

// crates/bevy_mesh/src/lib.rs:47
impl Plugin for MeshPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_mesh/src/lib.rs:30 (morph weights are not described)
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{primitives::MeshBuilder, primitives::Meshable, Mesh, Mesh2d, Mesh3d};
}
