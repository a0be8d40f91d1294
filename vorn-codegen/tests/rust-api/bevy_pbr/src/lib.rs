// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_pbr` 0.18.1: materials (`StandardMaterial`, the `Material` trait, material
//! extensions), `MeshMaterial3d`, distance fog and the PBR plugin (crates/bevy_pbr/src/lib.rs).
//! Not described: atmosphere, clustering, decals, deferred lighting, light probes' rendering,
//! lightmaps, meshlets, SSAO and SSR (their plugins aside), volumetric fog, wireframes, and
//! the mesh pipeline's internals.
#![allow(unused_variables, clippy::all)]

use core::hash::Hash;
use core::marker::PhantomData;

use bevy_app::{App, Plugin};
use bevy_asset::{AsAssetId, Asset, AssetId, Handle};
use bevy_color::{Color, LinearRgba};
use bevy_derive::{Deref, DerefMut};
use bevy_ecs::component::Component;
use bevy_ecs::resource::Resource;
use bevy_ecs::system::SystemParamItem;
use bevy_image::Image;
use bevy_math::{Affine2, Affine3, Vec3};
use bevy_mesh::MeshVertexBufferLayoutRef;
use bevy_reflect::{Reflect, TypePath};
use bevy_render::alpha::AlphaMode;
use bevy_render::extract_component::ExtractComponent;
use bevy_render::render_resource::{
    AsBindGroup, AsBindGroupError, BindGroupLayout, BindGroupLayoutEntry, Face, RenderPipelineDescriptor,
    SpecializedMeshPipelineError, UnpreparedBindGroup,
};
use bevy_render::renderer::RenderDevice;
use bevy_render::RenderDebugFlags;
use bevy_shader::ShaderRef;


// crates/bevy_pbr/src/lib.rs:160
// crates/bevy_pbr/src/lib.rs:160
pub struct PbrPlugin {
    pub prepass_enabled: bool,
    pub add_default_deferred_lighting_plugin: bool,
    pub use_gpu_instance_buffer_builder: bool,
    pub debug_flags: RenderDebugFlags,
}
// crates/bevy_pbr/src/lib.rs:175
impl Default for PbrPlugin {
    // crates/bevy_pbr/src/lib.rs:176
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_pbr/src/lib.rs:193
impl Plugin for PbrPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_pbr/src/lib.rs:79
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        fog::{DistanceFog, FogFalloff},
        material::{Material, MaterialPlugin},
        mesh_material::MeshMaterial3d,
        parallax::ParallaxMappingMethod,
        pbr_material::StandardMaterial,
        ssao::ScreenSpaceAmbientOcclusionPlugin,
    };
}

// crates/bevy_pbr/src/lib.rs:91
pub mod graph {
    use bevy_render::render_graph::RenderLabel;

    // crates/bevy_pbr/src/lib.rs:96
    #[derive(Debug, Hash, PartialEq, Eq, Clone, RenderLabel)]
    pub enum NodePbr {
        ShadowPass,
        EarlyGpuPreprocess,
        LateGpuPreprocess,
        ScreenSpaceAmbientOcclusion,
        DeferredLightingPass,
        VolumetricFog,
        ClearIndirectParametersMetadata,
        EarlyPrepassBuildIndirectParameters,
        LatePrepassBuildIndirectParameters,
        MainBuildIndirectParameters,
        ScreenSpaceReflections,
        Atmosphere,
    }
}

// crates/bevy_pbr/src/lib.rs:33-73: the private modules' items at the root.
pub use extended_material::*;
pub use fog::*;
pub use material::*;
pub use mesh_material::*;
pub use parallax::*;
pub use pbr_material::*;
pub use ssao::ScreenSpaceAmbientOcclusionPlugin;

mod extended_material {
    use super::*;
// crates/bevy_pbr/src/extended_material.rs:21
pub struct MaterialExtensionPipeline {
    _private: (),
}

// crates/bevy_pbr/src/extended_material.rs:25
pub struct MaterialExtensionKey<E: MaterialExtension> {
    pub bind_group_data: E::Data,
    _private: core::marker::PhantomData<fn() -> (E,)>,
}
// crates/bevy_pbr/src/extended_material.rs:33
pub trait MaterialExtension: Asset + AsBindGroup + Clone + Sized {
    // crates/bevy_pbr/src/extended_material.rs:36
    fn vertex_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:42
    fn fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:47
    fn alpha_mode() -> Option<AlphaMode> {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:54
    fn enable_prepass() -> bool {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:60
    fn enable_shadows() -> bool {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:66
    fn prepass_vertex_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:72
    fn prepass_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:78
    fn deferred_vertex_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:84
    fn deferred_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:91
    #[cfg(feature = "meshlet")]
    fn meshlet_mesh_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:98
    #[cfg(feature = "meshlet")]
    fn meshlet_mesh_prepass_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:105
    #[cfg(feature = "meshlet")]
    fn meshlet_mesh_deferred_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/extended_material.rs:117
    fn specialize( pipeline: &MaterialExtensionPipeline, descriptor: &mut RenderPipelineDescriptor, layout: &MeshVertexBufferLayoutRef, key: MaterialExtensionKey<Self>, ) -> Result<(), SpecializedMeshPipelineError> {
        todo!()
    }
}

    // crates/bevy_pbr/src/extended_material.rs:145 (`#[reflect(type_path = false)]`; TypePath below)
    #[derive(Asset, Clone, Debug)]
    pub struct ExtendedMaterial<B: Material, E: MaterialExtension> {
        pub base: B,
        pub extension: E,
    }

    // crates/bevy_pbr/src/extended_material.rs:172 (`impl_type_path!`)
    impl<B: Material, E: MaterialExtension> TypePath for ExtendedMaterial<B, E> {
        fn type_path() -> &'static str {
            todo!()
        }
        fn short_type_path() -> &'static str {
            todo!()
        }
    }

// crates/bevy_pbr/src/extended_material.rs:165
#[derive(Copy, Clone, PartialEq, Eq, Hash)]
#[repr(C, packed)]
pub struct MaterialExtensionBindGroupData<B, E> {
    pub base: B,
    pub extension: E,
}
// crates/bevy_pbr/src/extended_material.rs:150
impl<B, E> Default for ExtendedMaterial<B, E> where B: Material + Default, E: MaterialExtension + Default, {
    // crates/bevy_pbr/src/extended_material.rs:155
    fn default() -> Self {
        todo!()
    }
}

    // crates/bevy_pbr/src/extended_material.rs:174 (bindless items left out)
    impl<B: Material, E: MaterialExtension> AsBindGroup for ExtendedMaterial<B, E> {
        type Data = MaterialExtensionBindGroupData<B::Data, E::Data>;
        type Param = (<B as AsBindGroup>::Param, <E as AsBindGroup>::Param);

        fn label() -> &'static str {
            todo!()
        }

        fn bind_group_data(&self) -> Self::Data {
            todo!()
        }

        fn unprepared_bind_group(
            &self,
            layout: &BindGroupLayout,
            render_device: &RenderDevice,
            (base_param, extended_param): &mut SystemParamItem<'_, '_, Self::Param>,
            mut force_no_bindless: bool,
        ) -> Result<UnpreparedBindGroup, AsBindGroupError> {
            todo!()
        }

        fn bind_group_layout_entries(render_device: &RenderDevice, mut force_no_bindless: bool) -> Vec<BindGroupLayoutEntry>
        where
            Self: Sized,
        {
            todo!()
        }
    }

    // crates/bevy_pbr/src/extended_material.rs:316
    impl<B: Material, E: MaterialExtension> Material for ExtendedMaterial<B, E> {}
}

mod fog {
    use super::*;
// crates/bevy_pbr/src/fog.rs:52
#[derive(Debug, Clone, Component, Reflect, ExtractComponent)]
pub struct DistanceFog {
    pub color: Color,
    pub directional_light_color: Color,
    pub directional_light_exponent: f32,
    pub falloff: FogFalloff,
}

// crates/bevy_pbr/src/fog.rs:99
#[derive(Debug, Clone, Reflect)]
pub enum FogFalloff {
    Linear {
    start: f32,
    end: f32,
    },
    Exponential {
    density: f32,
    },
    ExponentialSquared {
    density: f32,
    },
    Atmospheric {
    extinction: Vec3,
    inscattering: Vec3,
    },
}
// crates/bevy_pbr/src/fog.rs:306
impl FogFalloff {
    // crates/bevy_pbr/src/fog.rs:309
    pub fn from_visibility(visibility: f32) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:318
    pub fn from_visibility_contrast(visibility: f32, contrast_threshold: f32) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:326
    pub fn from_visibility_squared(visibility: f32) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:335
    pub fn from_visibility_contrast_squared( visibility: f32, contrast_threshold: f32, ) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:347
    pub fn from_visibility_color( visibility: f32, extinction_inscattering_color: Color, ) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:367
    pub fn from_visibility_colors( visibility: f32, extinction_color: Color, inscattering_color: Color, ) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:382
    pub fn from_visibility_contrast_color( visibility: f32, contrast_threshold: f32, extinction_inscattering_color: Color, ) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:402
    pub fn from_visibility_contrast_colors( visibility: f32, contrast_threshold: f32, extinction_color: Color, inscattering_color: Color, ) -> FogFalloff {
        todo!()
    }
    // crates/bevy_pbr/src/fog.rs:433
    pub const REVISED_KOSCHMIEDER_CONTRAST_THRESHOLD: f32 = 0.05;
    // crates/bevy_pbr/src/fog.rs:460
    pub fn koschmieder(v: f32, c_t: f32) -> f32 {
        todo!()
    }
}

// crates/bevy_pbr/src/fog.rs:465
impl Default for DistanceFog {
    // crates/bevy_pbr/src/fog.rs:466
    fn default() -> Self {
        todo!()
    }
}
}

mod material {
    use super::*;
// crates/bevy_pbr/src/material.rs:138
pub trait Material: Asset + AsBindGroup + Clone + Sized {
    // crates/bevy_pbr/src/material.rs:141
    fn vertex_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:147
    fn fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:153
    fn alpha_mode(&self) -> AlphaMode {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:161
    fn opaque_render_method(&self) -> OpaqueRendererMethod {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:169
    fn depth_bias(&self) -> f32 {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:178
    fn reads_view_transmission_texture(&self) -> bool {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:185
    fn enable_prepass() -> bool {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:191
    fn enable_shadows() -> bool {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:200
    fn prepass_vertex_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:209
    fn prepass_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:215
    fn deferred_vertex_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:221
    fn deferred_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:232
    #[cfg(feature = "meshlet")]
    fn meshlet_mesh_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:243
    #[cfg(feature = "meshlet")]
    fn meshlet_mesh_prepass_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:254
    #[cfg(feature = "meshlet")]
    fn meshlet_mesh_deferred_fragment_shader() -> ShaderRef {
        todo!()
    }
    // crates/bevy_pbr/src/material.rs:265
    fn specialize( pipeline: &MaterialPipeline, descriptor: &mut RenderPipelineDescriptor, layout: &MeshVertexBufferLayoutRef, key: MaterialPipelineKey<Self>, ) -> Result<(), SpecializedMeshPipelineError> {
        todo!()
    }
}
// crates/bevy_pbr/src/material.rs:339
pub struct MaterialPlugin<M: Material> {
    pub debug_flags: RenderDebugFlags,
    pub _marker: PhantomData<M>,
}

// crates/bevy_pbr/src/material.rs:433
pub struct MaterialPipelineKey<M: Material> {
    pub bind_group_data: M::Data,
    _private: core::marker::PhantomData<fn() -> (M,)>,
}

// crates/bevy_pbr/src/material.rs:447
#[derive(Resource, Clone)]
pub struct MaterialPipeline {
    _private: (),
}

// crates/bevy_pbr/src/material.rs:1373
#[derive(Default, Clone, Copy, Debug, PartialEq, Reflect)]
pub enum OpaqueRendererMethod {
    #[default]
    Forward,
    Deferred,
    Auto,
}
// crates/bevy_pbr/src/material.rs:345
impl<M: Material> Default for MaterialPlugin<M> {
    // crates/bevy_pbr/src/material.rs:346
    fn default() -> Self {
        todo!()
    }
}

    // crates/bevy_pbr/src/material.rs:354
    impl<M: Material> Plugin for MaterialPlugin<M>
    where
        M::Data: PartialEq + Eq + Hash + Clone,
    {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}

mod mesh_material {
    use super::*;
// crates/bevy_pbr/src/mesh_material.rs:41
#[derive(Component, Clone, Debug, Deref, DerefMut, Reflect)]
pub struct MeshMaterial3d<M: Material>(pub Handle<M>);
// crates/bevy_pbr/src/mesh_material.rs:43
impl<M: Material> Default for MeshMaterial3d<M> {
    // crates/bevy_pbr/src/mesh_material.rs:44
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_pbr/src/mesh_material.rs:49
impl<M: Material> PartialEq for MeshMaterial3d<M> {
    // crates/bevy_pbr/src/mesh_material.rs:50
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_pbr/src/mesh_material.rs:55
impl<M: Material> Eq for MeshMaterial3d<M> {}

// crates/bevy_pbr/src/mesh_material.rs:57
impl<M: Material> From<MeshMaterial3d<M>> for AssetId<M> {
    // crates/bevy_pbr/src/mesh_material.rs:58
    fn from(material: MeshMaterial3d<M>) -> Self {
        todo!()
    }
}

// crates/bevy_pbr/src/mesh_material.rs:63
impl<M: Material> From<&MeshMaterial3d<M>> for AssetId<M> {
    // crates/bevy_pbr/src/mesh_material.rs:64
    fn from(material: &MeshMaterial3d<M>) -> Self {
        todo!()
    }
}

// crates/bevy_pbr/src/mesh_material.rs:69
impl<M: Material> AsAssetId for MeshMaterial3d<M> {
    // crates/bevy_pbr/src/mesh_material.rs:70
    type Asset = M;
    // crates/bevy_pbr/src/mesh_material.rs:72
    fn as_asset_id(&self) -> AssetId<Self::Asset> {
        todo!()
    }
}
}

mod parallax {
    use super::*;
// crates/bevy_pbr/src/parallax.rs:16
#[derive(Debug, Copy, Clone, PartialEq, Eq, Default, Reflect)]
pub enum ParallaxMappingMethod {
    #[default]
    Occlusion,
    Relief {
    max_steps: u32,
    },
}
}

mod pbr_material {
    use super::*;
// crates/bevy_pbr/src/pbr_material.rs:19
#[derive(Reflect, Default, Debug, Clone, PartialEq, Eq)]
pub enum UvChannel {
    #[default]
    Uv0,
    Uv1,
}

// crates/bevy_pbr/src/pbr_material.rs:35
#[derive(Asset, AsBindGroup, Reflect, Debug, Clone)]
#[bind_group_data(StandardMaterialKey)]
pub struct StandardMaterial {
    pub base_color: Color,
    pub base_color_channel: UvChannel,
    pub base_color_texture: Option<Handle<Image>>,
    pub emissive: LinearRgba,
    pub emissive_exposure_weight: f32,
    pub emissive_channel: UvChannel,
    pub emissive_texture: Option<Handle<Image>>,
    pub perceptual_roughness: f32,
    pub metallic: f32,
    pub metallic_roughness_channel: UvChannel,
    pub metallic_roughness_texture: Option<Handle<Image>>,
    pub reflectance: f32,
    pub specular_tint: Color,
    pub diffuse_transmission: f32,
    #[cfg(feature = "pbr_transmission_textures")]
    pub diffuse_transmission_channel: UvChannel,
    #[cfg(feature = "pbr_transmission_textures")]
    pub diffuse_transmission_texture: Option<Handle<Image>>,
    pub specular_transmission: f32,
    #[cfg(feature = "pbr_transmission_textures")]
    pub specular_transmission_channel: UvChannel,
    #[cfg(feature = "pbr_transmission_textures")]
    pub specular_transmission_texture: Option<Handle<Image>>,
    pub thickness: f32,
    #[cfg(feature = "pbr_transmission_textures")]
    pub thickness_channel: UvChannel,
    #[cfg(feature = "pbr_transmission_textures")]
    pub thickness_texture: Option<Handle<Image>>,
    pub ior: f32,
    pub attenuation_distance: f32,
    pub attenuation_color: Color,
    pub normal_map_channel: UvChannel,
    pub normal_map_texture: Option<Handle<Image>>,
    pub flip_normal_map_y: bool,
    pub occlusion_channel: UvChannel,
    pub occlusion_texture: Option<Handle<Image>>,
    #[cfg(feature = "pbr_specular_textures")]
    pub specular_channel: UvChannel,
    #[cfg(feature = "pbr_specular_textures")]
    pub specular_texture: Option<Handle<Image>>,
    #[cfg(feature = "pbr_specular_textures")]
    pub specular_tint_channel: UvChannel,
    #[cfg(feature = "pbr_specular_textures")]
    pub specular_tint_texture: Option<Handle<Image>>,
    pub clearcoat: f32,
    #[cfg(feature = "pbr_multi_layer_material_textures")]
    pub clearcoat_channel: UvChannel,
    #[cfg(feature = "pbr_multi_layer_material_textures")]
    pub clearcoat_texture: Option<Handle<Image>>,
    pub clearcoat_perceptual_roughness: f32,
    #[cfg(feature = "pbr_multi_layer_material_textures")]
    pub clearcoat_roughness_channel: UvChannel,
    #[cfg(feature = "pbr_multi_layer_material_textures")]
    pub clearcoat_roughness_texture: Option<Handle<Image>>,
    #[cfg(feature = "pbr_multi_layer_material_textures")]
    pub clearcoat_normal_channel: UvChannel,
    #[cfg(feature = "pbr_multi_layer_material_textures")]
    pub clearcoat_normal_texture: Option<Handle<Image>>,
    pub anisotropy_strength: f32,
    pub anisotropy_rotation: f32,
    #[cfg(feature = "pbr_anisotropy_texture")]
    pub anisotropy_channel: UvChannel,
    #[cfg(feature = "pbr_anisotropy_texture")]
    pub anisotropy_texture: Option<Handle<Image>>,
    pub double_sided: bool,
    pub cull_mode: Option<Face>,
    pub unlit: bool,
    pub fog_enabled: bool,
    pub alpha_mode: AlphaMode,
    pub depth_bias: f32,
    pub depth_map: Option<Handle<Image>>,
    pub parallax_depth_scale: f32,
    pub parallax_mapping_method: ParallaxMappingMethod,
    pub max_parallax_layer_count: f32,
    pub lightmap_exposure: f32,
    pub opaque_render_method: OpaqueRendererMethod,
    pub deferred_lighting_pass_id: u8,
    pub uv_transform: Affine2,
}

    // crates/bevy_pbr/src/pbr_material.rs:1219
    bitflags::bitflags! {
        #[repr(C)]
        #[derive(Clone, Copy, PartialEq, Eq, Hash)]
        pub struct StandardMaterialKey: u64 {
            const CULL_FRONT               = 0x000001;
            const CULL_BACK                = 0x000002;
            const NORMAL_MAP               = 0x000004;
            const RELIEF_MAPPING           = 0x000008;
            const DIFFUSE_TRANSMISSION     = 0x000010;
            const SPECULAR_TRANSMISSION    = 0x000020;
            const CLEARCOAT                = 0x000040;
            const CLEARCOAT_NORMAL_MAP     = 0x000080;
            const ANISOTROPY               = 0x000100;
            const BASE_COLOR_UV            = 0x000200;
            const EMISSIVE_UV              = 0x000400;
            const METALLIC_ROUGHNESS_UV    = 0x000800;
            const OCCLUSION_UV             = 0x001000;
            const SPECULAR_TRANSMISSION_UV = 0x002000;
            const THICKNESS_UV             = 0x004000;
            const DIFFUSE_TRANSMISSION_UV  = 0x008000;
            const NORMAL_MAP_UV            = 0x010000;
            const ANISOTROPY_UV            = 0x020000;
            const CLEARCOAT_UV             = 0x040000;
            const CLEARCOAT_ROUGHNESS_UV   = 0x080000;
            const CLEARCOAT_NORMAL_UV      = 0x100000;
            const SPECULAR_UV              = 0x200000;
            const SPECULAR_TINT_UV         = 0x400000;
            const DEPTH_BIAS               = 0xffffffff_00000000;
        }
    }

// crates/bevy_pbr/src/pbr_material.rs:790
impl StandardMaterial {
    // crates/bevy_pbr/src/pbr_material.rs:832
    pub fn flip(&mut self, horizontal: bool, vertical: bool) {
        todo!()
    }
    // crates/bevy_pbr/src/pbr_material.rs:844
    pub fn flipped(mut self, horizontal: bool, vertical: bool) -> Self {
        todo!()
    }
    // crates/bevy_pbr/src/pbr_material.rs:850
    pub fn from_color(color: impl Into<Color>) -> Self {
        todo!()
    }
}

// crates/bevy_pbr/src/pbr_material.rs:855
impl Default for StandardMaterial {
    // crates/bevy_pbr/src/pbr_material.rs:856
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_pbr/src/pbr_material.rs:947
impl From<Color> for StandardMaterial {
    // crates/bevy_pbr/src/pbr_material.rs:948
    fn from(color: Color) -> Self {
        todo!()
    }
}

// crates/bevy_pbr/src/pbr_material.rs:961
impl From<Handle<Image>> for StandardMaterial {
    // crates/bevy_pbr/src/pbr_material.rs:962
    fn from(texture: Handle<Image>) -> Self {
        todo!()
    }
}
// crates/bevy_pbr/src/pbr_material.rs:1253
impl From<&StandardMaterial> for StandardMaterialKey {
    // crates/bevy_pbr/src/pbr_material.rs:1254
    fn from(material: &StandardMaterial) -> Self {
        todo!()
    }
}

    // crates/bevy_pbr/src/pbr_material.rs:1380 (its methods' bodies are the library's own)
    impl Material for StandardMaterial {}
}

mod ssao {
    use super::*;

    // crates/bevy_pbr/src/ssao/mod.rs:45
    pub struct ScreenSpaceAmbientOcclusionPlugin;

    // crates/bevy_pbr/src/ssao/mod.rs:47
    impl Plugin for ScreenSpaceAmbientOcclusionPlugin {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}
