// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_gltf` 0.18.1: the `Gltf` asset, glTF extras and asset labels
//! (crates/bevy_gltf/src/lib.rs). Not described: meshes, nodes, skins and primitives of the
//! glTF asset (their handles' fields are left out), the loader and its settings, coordinate
//! conversion.
#![allow(unused_variables, clippy::all)]

use std::string::String;
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::{Asset, AssetPath, Handle};
use bevy_ecs::component::Component;
use bevy_image::ImageSamplerDescriptor;
use bevy_mesh::MeshVertexAttribute;
use bevy_pbr::StandardMaterial;
use bevy_platform::collections::HashMap;
use bevy_reflect::{Reflect, TypePath};
use bevy_scene::Scene;
#[cfg(feature = "bevy_animation")]
use bevy_animation::AnimationClip;


// crates/bevy_gltf/src/lib.rs:153
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{assets::Gltf, assets::GltfExtras, label::GltfAssetLabel};
}

// crates/bevy_gltf/src/lib.rs:160
pub use {assets::*, label::GltfAssetLabel};

// crates/bevy_gltf/src/lib.rs:195
pub struct GltfPlugin {
    pub default_sampler: ImageSamplerDescriptor,
    pub custom_vertex_attributes: HashMap<Box<str>, MeshVertexAttribute>,
    _private: (),
}
// crates/bevy_gltf/src/lib.rs:211
impl Default for GltfPlugin {
    // crates/bevy_gltf/src/lib.rs:212
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_gltf/src/lib.rs:221
impl GltfPlugin {
    // crates/bevy_gltf/src/lib.rs:227
    pub fn add_custom_vertex_attribute( mut self, name: &str, attribute: MeshVertexAttribute, ) -> Self {
        todo!()
    }
}

// crates/bevy_gltf/src/lib.rs:237
impl Plugin for GltfPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

mod assets {
    use super::*;
// crates/bevy_gltf/src/assets.rs:19
#[derive(Asset, Debug, TypePath)]
pub struct Gltf {
    pub scenes: Vec<Handle<Scene>>,
    pub named_scenes: HashMap<Box<str>, Handle<Scene>>,
    pub materials: Vec<Handle<StandardMaterial>>,
    pub named_materials: HashMap<Box<str>, Handle<StandardMaterial>>,
    pub default_scene: Option<Handle<Scene>>,
    #[cfg(feature = "bevy_animation")]
    pub animations: Vec<Handle<AnimationClip>>,
    #[cfg(feature = "bevy_animation")]
    pub named_animations: HashMap<Box<str>, Handle<AnimationClip>>,
    _private: (),
}

// crates/bevy_gltf/src/assets.rs:269
#[derive(Clone, Debug, Reflect, Default, Component)]
pub struct GltfExtras {
    pub value: String,
}
}

mod label {
    use super::*;
// crates/bevy_gltf/src/label.rs:33
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub enum GltfAssetLabel {
    Scene(usize),
    Node(usize),
    Mesh(usize),
    Primitive {
    mesh: usize,
    primitive: usize,
    },
    MorphTarget {
    mesh: usize,
    primitive: usize,
    },
    Texture(usize),
    Material {
    index: usize,
    is_scale_inverted: bool,
    },
    DefaultMaterial,
    Animation(usize),
    Skin(usize),
    InverseBindMatrices(usize),
}
// crates/bevy_gltf/src/label.rs:77
impl core::fmt::Display for GltfAssetLabel {
    // crates/bevy_gltf/src/label.rs:78
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_gltf/src/label.rs:111
impl GltfAssetLabel {
    // crates/bevy_gltf/src/label.rs:124
    pub fn from_asset(&self, path: impl Into<AssetPath<'static>>) -> AssetPath<'static> {
        todo!()
    }
}
}
