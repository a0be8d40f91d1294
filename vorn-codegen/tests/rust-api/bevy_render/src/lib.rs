// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_render` 0.18.1: the render app and schedules, render resources, the render graph,
//! extraction, render assets and GPU images (crates/bevy_render/src/lib.rs). Not described:
//! render phases, batching, view uniforms, occlusion culling, readback, storage and most
//! of `view` (its screenshots are described, in `view/window/screenshot.rs`).
#![allow(unused_variables, clippy::all)]

extern crate self as bevy_render;

use core::marker::PhantomData;
use core::ops::{Deref, DerefMut};
use std::borrow::Cow;
use std::vec::Vec;

use bevy_app::{App, AppLabel, Plugin, SubApp};
use bevy_asset::{Asset, AssetId, Handle, RenderAssetUsages};
use bevy_ecs::bundle::{Bundle, NoBundleEffect};
use bevy_ecs::component::Component;
use bevy_ecs::entity::Entity;
use bevy_ecs::query::{QueryFilter, ReadOnlyQueryData, QueryItem, ROQueryItem};
use bevy_ecs::resource::Resource;
use bevy_ecs::schedule::{Schedule, ScheduleLabel, SystemSet};
use bevy_ecs::system::{ReadOnlySystemParam, SystemMeta, SystemParam, SystemParamItem};
use bevy_ecs::world::unsafe_world_cell::UnsafeWorldCell;
use bevy_ecs::world::{FromWorld, World};
use bevy_image::Image;
use bevy_reflect::Reflect;
use bevy_shader::{Shader, ShaderDefVal};



// crates/bevy_render/src/lib.rs:100
#[derive(Default)]
pub struct RenderPlugin {
    pub render_creation: settings::RenderCreation,
    pub synchronous_pipeline_compilation: bool,
    pub debug_flags: RenderDebugFlags,
}

// crates/bevy_render/src/lib.rs:107
bitflags::bitflags! {
    #[derive(Clone, Copy, PartialEq, Default, Debug)]
    pub struct RenderDebugFlags: u8 {
        const ALLOW_COPIES_FROM_INDIRECT_PARAMETERS = 1;
    }
}

// crates/bevy_render/src/lib.rs:215
impl Plugin for RenderPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_render/src/lib.rs:150
#[derive(Debug, Hash, PartialEq, Eq, Clone, SystemSet)]
pub enum RenderSystems {
    ExtractCommands,
    PrepareAssets,
    PrepareMeshes,
    ManageViews,
    Queue,
    QueueMeshes,
    QueueSweep,
    PhaseSort,
    Prepare,
    PrepareResources,
    PrepareResourcesCollectPhaseBuffers,
    PrepareResourcesFlush,
    PrepareBindGroups,
    Render,
    Cleanup,
    PostCleanup,
}

// crates/bevy_render/src/lib.rs:198
#[derive(ScheduleLabel, Debug, Hash, PartialEq, Eq, Clone, Default)]
pub struct RenderStartup;

// crates/bevy_render/src/lib.rs:202
#[derive(ScheduleLabel, Debug, Hash, PartialEq, Eq, Clone, Default)]
pub struct Render;

// crates/bevy_render/src/lib.rs:258
#[derive(ScheduleLabel, PartialEq, Eq, Debug, Clone, Hash, Default)]
pub struct ExtractSchedule;

// crates/bevy_render/src/lib.rs:266
#[derive(Resource, Default)]
pub struct MainWorld(World);

// crates/bevy_render/src/lib.rs:294
#[derive(Debug, Clone, Copy, Hash, PartialEq, Eq, AppLabel)]
pub struct RenderApp;
// crates/bevy_render/src/lib.rs:268
impl Deref for MainWorld {
    // crates/bevy_render/src/lib.rs:269
    type Target = World;
    // crates/bevy_render/src/lib.rs:271
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_render/src/lib.rs:276
impl DerefMut for MainWorld {
    // crates/bevy_render/src/lib.rs:277
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// crates/bevy_render/src/lib.rs:202
pub mod graph {
    use crate::render_graph::RenderLabel;

    // crates/bevy_render/src/lib.rs:206
    #[derive(Debug, Hash, PartialEq, Eq, Clone, RenderLabel)]
    pub struct CameraDriverLabel;
}

pub mod settings {
    // crates/bevy_render/src/settings.rs: how the renderer is created.
    #[derive(Clone)]
    pub enum RenderCreation {
        Manual(()),
        Automatic(WgpuSettings),
    }

    impl Default for RenderCreation {
        fn default() -> Self {
            todo!()
        }
    }

    // crates/bevy_render/src/settings.rs: `WgpuSettings` (its fields are not described).
    #[derive(Clone, Default)]
    pub struct WgpuSettings {
        _private: (),
    }
}

mod extract_param {
    use super::*;

    // crates/bevy_render/src/extract_param.rs:50: a parameter read from the main world.
    pub struct Extract<'w, 's, P>
    where
        P: ReadOnlySystemParam + 'static,
    {
        item: SystemParamItem<'w, 's, P>,
    }

    // crates/bevy_render/src/extract_param.rs:58
    pub struct ExtractState<P: SystemParam + 'static> {
        state: P::State,
    }

    // crates/bevy_render/src/extract_param.rs:64
    unsafe impl<P> ReadOnlySystemParam for Extract<'_, '_, P> where P: ReadOnlySystemParam {}

    // crates/bevy_render/src/extract_param.rs:68
    unsafe impl<P> SystemParam for Extract<'_, '_, P>
    where
        P: ReadOnlySystemParam,
    {
        type State = ExtractState<P>;
        type Item<'w, 's> = Extract<'w, 's, P>;
        fn init_state(_world: &mut World) -> Self::State {
            todo!()
        }
        unsafe fn get_param<'w, 's>(
            _state: &'s mut Self::State,
            _system_meta: &SystemMeta,
            _world: UnsafeWorldCell<'w>,
            _change_tick: bevy_ecs::change_detection::Tick,
        ) -> Self::Item<'w, 's> {
            todo!()
        }
    }

    // crates/bevy_render/src/extract_param.rs:144
    impl<'w, 's, P> Deref for Extract<'w, 's, P>
    where
        P: ReadOnlySystemParam,
    {
        type Target = SystemParamItem<'w, 's, P>;
        fn deref(&self) -> &Self::Target {
            todo!()
        }
    }

    // crates/bevy_render/src/extract_param.rs:156
    impl<'w, 's, P> DerefMut for Extract<'w, 's, P>
    where
        P: ReadOnlySystemParam,
    {
        fn deref_mut(&mut self) -> &mut Self::Target {
            todo!()
        }
    }
}
// crates/bevy_render/src/lib.rs:61
pub use extract_param::Extract;

pub mod alpha {
    use super::*;
// crates/bevy_render/src/alpha.rs:7
#[derive(Debug, Default, Reflect, Copy, Clone, PartialEq)]
pub enum AlphaMode {
    #[default]
    Opaque,
    Mask(f32),
    Blend,
    Premultiplied,
    AlphaToCoverage,
    Add,
    Multiply,
}
// crates/bevy_render/src/alpha.rs:62
impl Eq for AlphaMode {}
}

pub mod render_resource {
    use super::*;

    // crates/bevy_render/src/render_resource/mod.rs:35 (the wgpu items Bevy re-exports; the
    // ones this description holds)
    pub use wgpu::{
        util::{BufferInitDescriptor, DispatchIndirectArgs, TextureDataOrder},
        AddressMode, AstcBlock, AstcChannel, BindGroupDescriptor, BindGroupEntry, BindGroupLayoutEntry,
        BindingResource, BindingType, BlendComponent, BlendFactor, BlendOperation, BlendState,
        BufferAddress, BufferBinding, BufferBindingType, BufferDescriptor, BufferSize, BufferUsages,
        ColorTargetState, ColorWrites, CommandEncoder, CompareFunction, ComputePass,
        ComputePassDescriptor, DepthBiasState, DepthStencilState, Extent3d, Face, FilterMode, FrontFace,
        ImageSubresourceRange, IndexFormat, MultisampleState, Origin3d, PolygonMode, PrimitiveState,
        PrimitiveTopology, PushConstantRange, SamplerBindingType, ShaderStages, StencilFaceState,
        StencilOperation, StencilState, StorageTextureAccess, TextureAspect, TextureDescriptor,
        TextureDimension, TextureFormat, TextureSampleType, TextureUsages, TextureView as WgpuTextureView,
        TextureViewDescriptor, TextureViewDimension, VertexAttribute, VertexFormat, VertexStepMode,
        Sampler as WgpuSampler,
    };

    // crates/bevy_render/src/render_resource/mod.rs:75
    pub mod encase {
        pub use bevy_encase_derive::ShaderType;
        pub use encase::*;
    }

    // crates/bevy_render/src/render_resource/mod.rs:80
    pub use self::encase::{ShaderSize, ShaderType};

    // crates/bevy_mesh's vertex layout, named by pipeline descriptors.
    pub use bevy_mesh::VertexBufferLayout;


    use bevy_mesh::{MeshVertexBufferLayoutRef, MissingVertexAttributeError};
    use core::num::NonZero;
    use encase::internal::WriteInto;
    use crate::renderer::RenderDevice;

    mod bind_group {
        use super::*;
        // crates/bevy_render/src/render_resource/bind_group.rs:11
        pub use bevy_render_macros::AsBindGroup;
// crates/bevy_render/src/render_resource/bind_group.rs:33
#[derive(Clone, Debug)]
pub struct BindGroup {
    _private: (),
}

// crates/bevy_render/src/render_resource/bind_group.rs:623
#[derive(Debug)]
pub enum AsBindGroupError {
    RetryNextUpdate,
    CreateBindGroupDirectly,
    InvalidSamplerType(u32, String, String),
}

// crates/bevy_render/src/render_resource/bind_group.rs:634
pub struct PreparedBindGroup {
    pub bindings: BindingResources,
    pub bind_group: BindGroup,
}

// crates/bevy_render/src/render_resource/bind_group.rs:640
pub struct UnpreparedBindGroup {
    pub bindings: BindingResources,
}

// crates/bevy_render/src/render_resource/bind_group.rs:647
pub struct BindingResources(pub Vec<(u32, OwnedBindingResource)>);

// crates/bevy_render/src/render_resource/bind_group.rs:653
#[derive(Debug)]
pub enum OwnedBindingResource {
    Buffer(Buffer),
    TextureView(TextureViewDimension, TextureView),
    Sampler(SamplerBindingType, Sampler),
}
// crates/bevy_render/src/render_resource/bind_group.rs:38
impl BindGroup {
}

// crates/bevy_render/src/render_resource/bind_group.rs:46
impl PartialEq for BindGroup {
    // crates/bevy_render/src/render_resource/bind_group.rs:47
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group.rs:52
impl Eq for BindGroup {}

// crates/bevy_render/src/render_resource/bind_group.rs:54
impl core::hash::Hash for BindGroup {
    // crates/bevy_render/src/render_resource/bind_group.rs:55
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group.rs:60
impl From<wgpu::BindGroup> for BindGroup {
    // crates/bevy_render/src/render_resource/bind_group.rs:61
    fn from(value: wgpu::BindGroup) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group.rs:81
impl Deref for BindGroup {
    // crates/bevy_render/src/render_resource/bind_group.rs:82
    type Target = wgpu::BindGroup;
    // crates/bevy_render/src/render_resource/bind_group.rs:85
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group.rs:69
impl<'a> From<&'a BindGroup> for Option<&'a wgpu::BindGroup> {
    // crates/bevy_render/src/render_resource/bind_group.rs:70
    fn from(value: &'a BindGroup) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group.rs:75
impl<'a> From<&'a mut BindGroup> for Option<&'a wgpu::BindGroup> {
    // crates/bevy_render/src/render_resource/bind_group.rs:76
    fn from(value: &'a mut BindGroup) -> Self {
        todo!()
    }
}

        // crates/bevy_render/src/render_resource/bind_group.rs:690
        pub trait AsBindGroupShaderType<T: ShaderType> {
            fn as_bind_group_shader_type(
                &self,
                images: &crate::render_asset::RenderAssets<crate::texture::GpuImage>,
            ) -> T;
        }

        // crates/bevy_render/src/render_resource/bind_group.rs:696
        impl<T, U: ShaderType> AsBindGroupShaderType<U> for T
        where
            for<'a> &'a T: Into<U>,
        {
            fn as_bind_group_shader_type(
                &self,
                _images: &crate::render_asset::RenderAssets<crate::texture::GpuImage>,
            ) -> U {
                todo!()
            }
        }

        // crates/bevy_render/src/render_resource/bind_group.rs:500 (bindless items left out)
        pub trait AsBindGroup {
            type Data: Send + Sync;
            type Param: SystemParam + 'static;

            fn label() -> &'static str;

            fn as_bind_group(
                &self,
                layout_descriptor: &BindGroupLayoutDescriptor,
                render_device: &RenderDevice,
                pipeline_cache: &PipelineCache,
                param: &mut SystemParamItem<'_, '_, Self::Param>,
            ) -> Result<PreparedBindGroup, AsBindGroupError> {
                todo!()
            }

            fn bind_group_data(&self) -> Self::Data;

            fn unprepared_bind_group(
                &self,
                layout: &BindGroupLayout,
                render_device: &RenderDevice,
                param: &mut SystemParamItem<'_, '_, Self::Param>,
                force_no_bindless: bool,
            ) -> Result<UnpreparedBindGroup, AsBindGroupError>;

            fn bind_group_layout(render_device: &RenderDevice) -> BindGroupLayout
            where
                Self: Sized,
            {
                todo!()
            }

            fn bind_group_layout_descriptor(render_device: &RenderDevice) -> BindGroupLayoutDescriptor
            where
                Self: Sized,
            {
                todo!()
            }

            fn bind_group_layout_entries(render_device: &RenderDevice, force_no_bindless: bool) -> Vec<BindGroupLayoutEntry>
            where
                Self: Sized;
        }
    }
    pub use bind_group::*;

    mod bind_group_layout {
        use super::*;
// crates/bevy_render/src/render_resource/bind_group_layout.rs:15
#[derive(Clone, Debug)]
pub struct BindGroupLayout {
    _private: (),
}
// crates/bevy_render/src/render_resource/bind_group_layout.rs:20
impl PartialEq for BindGroupLayout {
    // crates/bevy_render/src/render_resource/bind_group_layout.rs:21
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout.rs:26
impl Eq for BindGroupLayout {}

// crates/bevy_render/src/render_resource/bind_group_layout.rs:28
impl core::hash::Hash for BindGroupLayout {
    // crates/bevy_render/src/render_resource/bind_group_layout.rs:29
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout.rs:34
impl BindGroupLayout {
    // crates/bevy_render/src/render_resource/bind_group_layout.rs:42
    pub fn value(&self) -> &wgpu::BindGroupLayout {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout.rs:47
impl From<wgpu::BindGroupLayout> for BindGroupLayout {
    // crates/bevy_render/src/render_resource/bind_group_layout.rs:48
    fn from(value: wgpu::BindGroupLayout) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout.rs:56
impl Deref for BindGroupLayout {
    // crates/bevy_render/src/render_resource/bind_group_layout.rs:57
    type Target = wgpu::BindGroupLayout;
    // crates/bevy_render/src/render_resource/bind_group_layout.rs:60
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}
    }
    pub use bind_group_layout::*;

    mod bind_group_entries {
        use super::*;
// crates/bevy_render/src/render_resource/bind_group_entries.rs:95
pub struct BindGroupEntries<'b, const N: usize = 1> {
    entries: [BindGroupEntry<'b>; N],
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:243
pub struct DynamicBindGroupEntries<'b> {
    entries: Vec<BindGroupEntry<'b>>,
}
// crates/bevy_render/src/render_resource/bind_group_entries.rs:99
impl<'b, const N: usize> BindGroupEntries<'b, N> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:101
    pub fn sequential(resources: impl IntoBindingArray<'b, N>) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:113
    pub fn with_indices(indexed_resources: impl IntoIndexedBindingArray<'b, N>) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:122
impl<'b> BindGroupEntries<'b, 1> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:123
    pub fn single(resource: impl IntoBinding<'b>) -> [BindGroupEntry<'b>; 1] {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:131
impl<'b, const N: usize> core::ops::Deref for BindGroupEntries<'b, N> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:132
    type Target = [BindGroupEntry<'b>];
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:134
    fn deref(&self) -> &[BindGroupEntry<'b>] {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group_entries.rs:247
impl<'b> Default for DynamicBindGroupEntries<'b> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:248
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:253
impl<'b> DynamicBindGroupEntries<'b> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:254
    pub fn sequential<const N: usize>(entries: impl IntoBindingArray<'b, N>) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:268
    pub fn extend_sequential<const N: usize>( mut self, entries: impl IntoBindingArray<'b, N>, ) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:286
    pub fn new_with_indices<const N: usize>(entries: impl IntoIndexedBindingArray<'b, N>) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:296
    pub fn new() -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:302
    pub fn extend_with_indices<const N: usize>( mut self, entries: impl IntoIndexedBindingArray<'b, N>, ) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:316
impl<'b> core::ops::Deref for DynamicBindGroupEntries<'b> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:317
    type Target = [BindGroupEntry<'b>];
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:319
    fn deref(&self) -> &[BindGroupEntry<'b>] {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group_entries.rs:139
pub trait IntoBinding<'a> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:140
    fn into_binding(self) -> BindingResource<'a>;
}
// crates/bevy_render/src/render_resource/bind_group_entries.rs:199
pub trait IntoBindingArray<'b, const N: usize> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:200
    fn into_array(self) -> [BindingResource<'b>; N];
}
// crates/bevy_render/src/render_resource/bind_group_entries.rs:225
pub trait IntoIndexedBindingArray<'b, const N: usize> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:226
    fn into_array(self) -> [(u32, BindingResource<'b>); N];
}
// crates/bevy_render/src/render_resource/bind_group_entries.rs:143
impl<'a> IntoBinding<'a> for &'a TextureView {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:145
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:150
impl<'a> IntoBinding<'a> for &'a wgpu::TextureView {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:152
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:157
impl<'a> IntoBinding<'a> for &'a [&'a wgpu::TextureView] {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:159
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:164
impl<'a> IntoBinding<'a> for &'a Sampler {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:166
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:171
impl<'a> IntoBinding<'a> for &'a [&'a wgpu::Sampler] {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:173
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:178
impl<'a> IntoBinding<'a> for BindingResource<'a> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:180
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:185
impl<'a> IntoBinding<'a> for wgpu::BufferBinding<'a> {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:187
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_entries.rs:192
impl<'a> IntoBinding<'a> for &'a [wgpu::BufferBinding<'a>] {
    // crates/bevy_render/src/render_resource/bind_group_entries.rs:194
    fn into_binding(self) -> BindingResource<'a> {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group_entries.rs:113 `impl_to_binding_slice!` and :138
        // `impl_to_indexed_binding_slice!`, tuples of 1 to 32 resources.
        impl<'b, T0: IntoBinding<'b>> IntoBindingArray<'b, 1> for (T0,) { fn into_array(self) -> [BindingResource<'b>; 1] { todo!() } }
        impl<'b, T0: IntoBinding<'b>> IntoIndexedBindingArray<'b, 1> for ((u32, T0),) { fn into_array(self) -> [(u32, BindingResource<'b>); 1] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>> IntoBindingArray<'b, 2> for (T0, T1,) { fn into_array(self) -> [BindingResource<'b>; 2] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>> IntoIndexedBindingArray<'b, 2> for ((u32, T0), (u32, T1),) { fn into_array(self) -> [(u32, BindingResource<'b>); 2] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>> IntoBindingArray<'b, 3> for (T0, T1, T2,) { fn into_array(self) -> [BindingResource<'b>; 3] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>> IntoIndexedBindingArray<'b, 3> for ((u32, T0), (u32, T1), (u32, T2),) { fn into_array(self) -> [(u32, BindingResource<'b>); 3] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>> IntoBindingArray<'b, 4> for (T0, T1, T2, T3,) { fn into_array(self) -> [BindingResource<'b>; 4] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>> IntoIndexedBindingArray<'b, 4> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3),) { fn into_array(self) -> [(u32, BindingResource<'b>); 4] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>> IntoBindingArray<'b, 5> for (T0, T1, T2, T3, T4,) { fn into_array(self) -> [BindingResource<'b>; 5] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>> IntoIndexedBindingArray<'b, 5> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4),) { fn into_array(self) -> [(u32, BindingResource<'b>); 5] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>> IntoBindingArray<'b, 6> for (T0, T1, T2, T3, T4, T5,) { fn into_array(self) -> [BindingResource<'b>; 6] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>> IntoIndexedBindingArray<'b, 6> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5),) { fn into_array(self) -> [(u32, BindingResource<'b>); 6] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>> IntoBindingArray<'b, 7> for (T0, T1, T2, T3, T4, T5, T6,) { fn into_array(self) -> [BindingResource<'b>; 7] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>> IntoIndexedBindingArray<'b, 7> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6),) { fn into_array(self) -> [(u32, BindingResource<'b>); 7] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>> IntoBindingArray<'b, 8> for (T0, T1, T2, T3, T4, T5, T6, T7,) { fn into_array(self) -> [BindingResource<'b>; 8] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>> IntoIndexedBindingArray<'b, 8> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7),) { fn into_array(self) -> [(u32, BindingResource<'b>); 8] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>> IntoBindingArray<'b, 9> for (T0, T1, T2, T3, T4, T5, T6, T7, T8,) { fn into_array(self) -> [BindingResource<'b>; 9] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>> IntoIndexedBindingArray<'b, 9> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8),) { fn into_array(self) -> [(u32, BindingResource<'b>); 9] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>> IntoBindingArray<'b, 10> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9,) { fn into_array(self) -> [BindingResource<'b>; 10] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>> IntoIndexedBindingArray<'b, 10> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9),) { fn into_array(self) -> [(u32, BindingResource<'b>); 10] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>> IntoBindingArray<'b, 11> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10,) { fn into_array(self) -> [BindingResource<'b>; 11] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>> IntoIndexedBindingArray<'b, 11> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10),) { fn into_array(self) -> [(u32, BindingResource<'b>); 11] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>> IntoBindingArray<'b, 12> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11,) { fn into_array(self) -> [BindingResource<'b>; 12] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>> IntoIndexedBindingArray<'b, 12> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11),) { fn into_array(self) -> [(u32, BindingResource<'b>); 12] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>> IntoBindingArray<'b, 13> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12,) { fn into_array(self) -> [BindingResource<'b>; 13] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>> IntoIndexedBindingArray<'b, 13> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12),) { fn into_array(self) -> [(u32, BindingResource<'b>); 13] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>> IntoBindingArray<'b, 14> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13,) { fn into_array(self) -> [BindingResource<'b>; 14] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>> IntoIndexedBindingArray<'b, 14> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13),) { fn into_array(self) -> [(u32, BindingResource<'b>); 14] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>> IntoBindingArray<'b, 15> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14,) { fn into_array(self) -> [BindingResource<'b>; 15] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>> IntoIndexedBindingArray<'b, 15> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14),) { fn into_array(self) -> [(u32, BindingResource<'b>); 15] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>> IntoBindingArray<'b, 16> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15,) { fn into_array(self) -> [BindingResource<'b>; 16] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>> IntoIndexedBindingArray<'b, 16> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15),) { fn into_array(self) -> [(u32, BindingResource<'b>); 16] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>> IntoBindingArray<'b, 17> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16,) { fn into_array(self) -> [BindingResource<'b>; 17] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>> IntoIndexedBindingArray<'b, 17> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16),) { fn into_array(self) -> [(u32, BindingResource<'b>); 17] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>> IntoBindingArray<'b, 18> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17,) { fn into_array(self) -> [BindingResource<'b>; 18] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>> IntoIndexedBindingArray<'b, 18> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17),) { fn into_array(self) -> [(u32, BindingResource<'b>); 18] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>> IntoBindingArray<'b, 19> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18,) { fn into_array(self) -> [BindingResource<'b>; 19] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>> IntoIndexedBindingArray<'b, 19> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18),) { fn into_array(self) -> [(u32, BindingResource<'b>); 19] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>> IntoBindingArray<'b, 20> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19,) { fn into_array(self) -> [BindingResource<'b>; 20] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>> IntoIndexedBindingArray<'b, 20> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19),) { fn into_array(self) -> [(u32, BindingResource<'b>); 20] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>> IntoBindingArray<'b, 21> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20,) { fn into_array(self) -> [BindingResource<'b>; 21] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>> IntoIndexedBindingArray<'b, 21> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20),) { fn into_array(self) -> [(u32, BindingResource<'b>); 21] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>> IntoBindingArray<'b, 22> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21,) { fn into_array(self) -> [BindingResource<'b>; 22] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>> IntoIndexedBindingArray<'b, 22> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21),) { fn into_array(self) -> [(u32, BindingResource<'b>); 22] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>> IntoBindingArray<'b, 23> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22,) { fn into_array(self) -> [BindingResource<'b>; 23] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>> IntoIndexedBindingArray<'b, 23> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22),) { fn into_array(self) -> [(u32, BindingResource<'b>); 23] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>> IntoBindingArray<'b, 24> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23,) { fn into_array(self) -> [BindingResource<'b>; 24] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>> IntoIndexedBindingArray<'b, 24> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23),) { fn into_array(self) -> [(u32, BindingResource<'b>); 24] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>> IntoBindingArray<'b, 25> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24,) { fn into_array(self) -> [BindingResource<'b>; 25] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>> IntoIndexedBindingArray<'b, 25> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24),) { fn into_array(self) -> [(u32, BindingResource<'b>); 25] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>> IntoBindingArray<'b, 26> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25,) { fn into_array(self) -> [BindingResource<'b>; 26] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>> IntoIndexedBindingArray<'b, 26> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25),) { fn into_array(self) -> [(u32, BindingResource<'b>); 26] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>> IntoBindingArray<'b, 27> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26,) { fn into_array(self) -> [BindingResource<'b>; 27] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>> IntoIndexedBindingArray<'b, 27> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26),) { fn into_array(self) -> [(u32, BindingResource<'b>); 27] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>> IntoBindingArray<'b, 28> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27,) { fn into_array(self) -> [BindingResource<'b>; 28] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>> IntoIndexedBindingArray<'b, 28> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27),) { fn into_array(self) -> [(u32, BindingResource<'b>); 28] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>> IntoBindingArray<'b, 29> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28,) { fn into_array(self) -> [BindingResource<'b>; 29] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>> IntoIndexedBindingArray<'b, 29> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28),) { fn into_array(self) -> [(u32, BindingResource<'b>); 29] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>, T29: IntoBinding<'b>> IntoBindingArray<'b, 30> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29,) { fn into_array(self) -> [BindingResource<'b>; 30] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>, T29: IntoBinding<'b>> IntoIndexedBindingArray<'b, 30> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28), (u32, T29),) { fn into_array(self) -> [(u32, BindingResource<'b>); 30] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>, T29: IntoBinding<'b>, T30: IntoBinding<'b>> IntoBindingArray<'b, 31> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29, T30,) { fn into_array(self) -> [BindingResource<'b>; 31] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>, T29: IntoBinding<'b>, T30: IntoBinding<'b>> IntoIndexedBindingArray<'b, 31> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28), (u32, T29), (u32, T30),) { fn into_array(self) -> [(u32, BindingResource<'b>); 31] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>, T29: IntoBinding<'b>, T30: IntoBinding<'b>, T31: IntoBinding<'b>> IntoBindingArray<'b, 32> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29, T30, T31,) { fn into_array(self) -> [BindingResource<'b>; 32] { todo!() } }
        impl<'b, T0: IntoBinding<'b>, T1: IntoBinding<'b>, T2: IntoBinding<'b>, T3: IntoBinding<'b>, T4: IntoBinding<'b>, T5: IntoBinding<'b>, T6: IntoBinding<'b>, T7: IntoBinding<'b>, T8: IntoBinding<'b>, T9: IntoBinding<'b>, T10: IntoBinding<'b>, T11: IntoBinding<'b>, T12: IntoBinding<'b>, T13: IntoBinding<'b>, T14: IntoBinding<'b>, T15: IntoBinding<'b>, T16: IntoBinding<'b>, T17: IntoBinding<'b>, T18: IntoBinding<'b>, T19: IntoBinding<'b>, T20: IntoBinding<'b>, T21: IntoBinding<'b>, T22: IntoBinding<'b>, T23: IntoBinding<'b>, T24: IntoBinding<'b>, T25: IntoBinding<'b>, T26: IntoBinding<'b>, T27: IntoBinding<'b>, T28: IntoBinding<'b>, T29: IntoBinding<'b>, T30: IntoBinding<'b>, T31: IntoBinding<'b>> IntoIndexedBindingArray<'b, 32> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28), (u32, T29), (u32, T30), (u32, T31),) { fn into_array(self) -> [(u32, BindingResource<'b>); 32] { todo!() } }
    }
    pub use bind_group_entries::*;

    mod bind_group_layout_entries {
        use super::*;
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:130
#[derive(Clone, Copy)]
pub struct BindGroupLayoutEntryBuilder {
    ty: BindingType,
    visibility: Option<ShaderStages>,
    count: Option<NonZero<u32>>,
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:157
pub struct BindGroupLayoutEntries<const N: usize> {
    entries: [BindGroupLayoutEntry; N],
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:287
pub struct DynamicBindGroupLayoutEntries {
    default_visibility: ShaderStages,
    entries: Vec<BindGroupLayoutEntry>,
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:136
impl BindGroupLayoutEntryBuilder {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:137
    pub fn visibility(mut self, visibility: ShaderStages) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:142
    pub fn count(mut self, count: NonZero<u32>) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:147
    pub fn build(&self, binding: u32, default_visibility: ShaderStages) -> BindGroupLayoutEntry {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:235
impl IntoBindGroupLayoutEntryBuilder for BindGroupLayoutEntryBuilder {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:236
    fn into_bind_group_layout_entry_builder(self) -> BindGroupLayoutEntryBuilder {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:161
impl<const N: usize> BindGroupLayoutEntries<N> {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:163
    pub fn sequential( default_visibility: ShaderStages, entries_ext: impl IntoBindGroupLayoutEntryBuilderArray<N>, ) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:178
    pub fn with_indices( default_visibility: ShaderStages, indexed_entries: impl IntoIndexedBindGroupLayoutEntryBuilderArray<N>, ) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:190
impl BindGroupLayoutEntries<1> {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:191
    pub fn single( visibility: ShaderStages, resource: impl IntoBindGroupLayoutEntryBuilder, ) -> [BindGroupLayoutEntry; 1] {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:201
impl<const N: usize> core::ops::Deref for BindGroupLayoutEntries<N> {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:202
    type Target = [BindGroupLayoutEntry];
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:203
    fn deref(&self) -> &[BindGroupLayoutEntry] {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:292
impl DynamicBindGroupLayoutEntries {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:293
    pub fn sequential<const N: usize>( default_visibility: ShaderStages, entries: impl IntoBindGroupLayoutEntryBuilderArray<N>, ) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:308
    pub fn extend_sequential<const N: usize>( mut self, entries: impl IntoBindGroupLayoutEntryBuilderArray<N>, ) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:323
    pub fn new_with_indices<const N: usize>( default_visibility: ShaderStages, entries: impl IntoIndexedBindGroupLayoutEntryBuilderArray<N>, ) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:337
    pub fn new(default_visibility: ShaderStages) -> Self {
        todo!()
    }
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:344
    pub fn extend_with_indices<const N: usize>( mut self, entries: impl IntoIndexedBindGroupLayoutEntryBuilderArray<N>, ) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:358
impl core::ops::Deref for DynamicBindGroupLayoutEntries {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:359
    type Target = [BindGroupLayoutEntry];
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:361
    fn deref(&self) -> &[BindGroupLayoutEntry] {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:208
pub trait IntoBindGroupLayoutEntryBuilder {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:209
    fn into_bind_group_layout_entry_builder(self) -> BindGroupLayoutEntryBuilder;
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:241
pub trait IntoBindGroupLayoutEntryBuilderArray<const N: usize> {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:242
    fn into_array(self) -> [BindGroupLayoutEntryBuilder; N];
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:265
pub trait IntoIndexedBindGroupLayoutEntryBuilderArray<const N: usize> {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:266
    fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); N];
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:212
impl IntoBindGroupLayoutEntryBuilder for BindingType {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:213
    fn into_bind_group_layout_entry_builder(self) -> BindGroupLayoutEntryBuilder {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:222
impl IntoBindGroupLayoutEntryBuilder for BindGroupLayoutEntry {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:223
    fn into_bind_group_layout_entry_builder(self) -> BindGroupLayoutEntryBuilder {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:281
impl<const N: usize> IntoBindGroupLayoutEntryBuilderArray<N> for [BindGroupLayoutEntry; N] {
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:282
    fn into_array(self) -> [BindGroupLayoutEntryBuilder; N] {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:244 `impl_to_binding_type_slice!` and :268
        // `impl_to_indexed_binding_type_slice!`, tuples of 1 to 32 entries.
        impl<T0: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<1> for (T0,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 1] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<1> for ((u32, T0),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 1] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<2> for (T0, T1,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 2] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<2> for ((u32, T0), (u32, T1),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 2] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<3> for (T0, T1, T2,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 3] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<3> for ((u32, T0), (u32, T1), (u32, T2),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 3] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<4> for (T0, T1, T2, T3,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 4] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<4> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 4] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<5> for (T0, T1, T2, T3, T4,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 5] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<5> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 5] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<6> for (T0, T1, T2, T3, T4, T5,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 6] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<6> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 6] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<7> for (T0, T1, T2, T3, T4, T5, T6,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 7] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<7> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 7] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<8> for (T0, T1, T2, T3, T4, T5, T6, T7,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 8] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<8> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 8] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<9> for (T0, T1, T2, T3, T4, T5, T6, T7, T8,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 9] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<9> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 9] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<10> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 10] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<10> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 10] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<11> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 11] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<11> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 11] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<12> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 12] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<12> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 12] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<13> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 13] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<13> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 13] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<14> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 14] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<14> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 14] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<15> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 15] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<15> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 15] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<16> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 16] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<16> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 16] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<17> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 17] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<17> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 17] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<18> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 18] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<18> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 18] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<19> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 19] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<19> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 19] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<20> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 20] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<20> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 20] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<21> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 21] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<21> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 21] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<22> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 22] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<22> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 22] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<23> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 23] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<23> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 23] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<24> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 24] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<24> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 24] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<25> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 25] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<25> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 25] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<26> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 26] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<26> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 26] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<27> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 27] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<27> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 27] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<28> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 28] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<28> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 28] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<29> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 29] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<29> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 29] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder, T29: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<30> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 30] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder, T29: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<30> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28), (u32, T29),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 30] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder, T29: IntoBindGroupLayoutEntryBuilder, T30: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<31> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29, T30,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 31] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder, T29: IntoBindGroupLayoutEntryBuilder, T30: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<31> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28), (u32, T29), (u32, T30),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 31] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder, T29: IntoBindGroupLayoutEntryBuilder, T30: IntoBindGroupLayoutEntryBuilder, T31: IntoBindGroupLayoutEntryBuilder> IntoBindGroupLayoutEntryBuilderArray<32> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29, T30, T31,) { fn into_array(self) -> [BindGroupLayoutEntryBuilder; 32] { todo!() } }
        impl<T0: IntoBindGroupLayoutEntryBuilder, T1: IntoBindGroupLayoutEntryBuilder, T2: IntoBindGroupLayoutEntryBuilder, T3: IntoBindGroupLayoutEntryBuilder, T4: IntoBindGroupLayoutEntryBuilder, T5: IntoBindGroupLayoutEntryBuilder, T6: IntoBindGroupLayoutEntryBuilder, T7: IntoBindGroupLayoutEntryBuilder, T8: IntoBindGroupLayoutEntryBuilder, T9: IntoBindGroupLayoutEntryBuilder, T10: IntoBindGroupLayoutEntryBuilder, T11: IntoBindGroupLayoutEntryBuilder, T12: IntoBindGroupLayoutEntryBuilder, T13: IntoBindGroupLayoutEntryBuilder, T14: IntoBindGroupLayoutEntryBuilder, T15: IntoBindGroupLayoutEntryBuilder, T16: IntoBindGroupLayoutEntryBuilder, T17: IntoBindGroupLayoutEntryBuilder, T18: IntoBindGroupLayoutEntryBuilder, T19: IntoBindGroupLayoutEntryBuilder, T20: IntoBindGroupLayoutEntryBuilder, T21: IntoBindGroupLayoutEntryBuilder, T22: IntoBindGroupLayoutEntryBuilder, T23: IntoBindGroupLayoutEntryBuilder, T24: IntoBindGroupLayoutEntryBuilder, T25: IntoBindGroupLayoutEntryBuilder, T26: IntoBindGroupLayoutEntryBuilder, T27: IntoBindGroupLayoutEntryBuilder, T28: IntoBindGroupLayoutEntryBuilder, T29: IntoBindGroupLayoutEntryBuilder, T30: IntoBindGroupLayoutEntryBuilder, T31: IntoBindGroupLayoutEntryBuilder> IntoIndexedBindGroupLayoutEntryBuilderArray<32> for ((u32, T0), (u32, T1), (u32, T2), (u32, T3), (u32, T4), (u32, T5), (u32, T6), (u32, T7), (u32, T8), (u32, T9), (u32, T10), (u32, T11), (u32, T12), (u32, T13), (u32, T14), (u32, T15), (u32, T16), (u32, T17), (u32, T18), (u32, T19), (u32, T20), (u32, T21), (u32, T22), (u32, T23), (u32, T24), (u32, T25), (u32, T26), (u32, T27), (u32, T28), (u32, T29), (u32, T30), (u32, T31),) { fn into_array(self) -> [(u32, BindGroupLayoutEntryBuilder); 32] { todo!() } }
    }
    pub use bind_group_layout_entries::*;

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:366
    pub mod binding_types {
        use super::*;
    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:376
    pub fn storage_buffer<T: ShaderType>(has_dynamic_offset: bool) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:380
    pub fn storage_buffer_sized(
    has_dynamic_offset: bool,
    min_binding_size: Option<NonZero<u64>>,
    ) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:392
    pub fn storage_buffer_read_only<T: ShaderType>(
    has_dynamic_offset: bool,
    ) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:398
    pub fn storage_buffer_read_only_sized(
    has_dynamic_offset: bool,
    min_binding_size: Option<NonZero<u64>>,
    ) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:410
    pub fn uniform_buffer<T: ShaderType>(has_dynamic_offset: bool) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:414
    pub fn uniform_buffer_sized(
    has_dynamic_offset: bool,
    min_binding_size: Option<NonZero<u64>>,
    ) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:426
    pub fn texture_1d(sample_type: TextureSampleType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:435
    pub fn texture_2d(sample_type: TextureSampleType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:444
    pub fn texture_2d_multisampled(sample_type: TextureSampleType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:453
    pub fn texture_2d_array(sample_type: TextureSampleType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:473
    pub fn texture_depth_2d() -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:477
    pub fn texture_depth_2d_multisampled() -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:481
    pub fn texture_cube(sample_type: TextureSampleType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:501
    pub fn texture_cube_array(sample_type: TextureSampleType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:521
    pub fn texture_3d(sample_type: TextureSampleType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:539
    pub fn sampler(sampler_binding_type: SamplerBindingType) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:543
    pub fn texture_storage_2d(
    format: TextureFormat,
    access: StorageTextureAccess,
    ) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:555
    pub fn texture_storage_2d_array(
    format: TextureFormat,
    access: StorageTextureAccess,
    ) -> BindGroupLayoutEntryBuilder {
        todo!()
    }

    // crates/bevy_render/src/render_resource/bind_group_layout_entries.rs:567
    pub fn texture_storage_3d(
    format: TextureFormat,
    access: StorageTextureAccess,
    ) -> BindGroupLayoutEntryBuilder {
        todo!()
    }
    }

    mod buffer {
        use super::*;
// crates/bevy_render/src/render_resource/buffer.rs:8
#[derive(Clone, Debug)]
pub struct Buffer {
    _private: (),
}
// crates/bevy_render/src/render_resource/buffer.rs:13
impl Buffer {
    // crates/bevy_render/src/render_resource/buffer.rs:27
    pub fn unmap(&self) {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/buffer.rs:32
impl From<wgpu::Buffer> for Buffer {
    // crates/bevy_render/src/render_resource/buffer.rs:33
    fn from(value: wgpu::Buffer) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/buffer.rs:41
impl Deref for Buffer {
    // crates/bevy_render/src/render_resource/buffer.rs:42
    type Target = wgpu::Buffer;
    // crates/bevy_render/src/render_resource/buffer.rs:45
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}
    }
    pub use buffer::*;

    mod texture {
        use super::*;
// crates/bevy_render/src/render_resource/texture.rs:23
#[derive(Clone, Debug)]
pub struct Texture {
    _private: (),
}

// crates/bevy_render/src/render_resource/texture.rs:63
#[derive(Clone, Debug)]
pub struct TextureView {
    _private: (),
}

// crates/bevy_render/src/render_resource/texture.rs:129
#[derive(Clone, Debug)]
pub struct Sampler {
    _private: (),
}
// crates/bevy_render/src/render_resource/texture.rs:28
impl Texture {
    // crates/bevy_render/src/render_resource/texture.rs:36
    pub fn create_view(&self, desc: &wgpu::TextureViewDescriptor) -> TextureView {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/texture.rs:41
impl From<wgpu::Texture> for Texture {
    // crates/bevy_render/src/render_resource/texture.rs:42
    fn from(value: wgpu::Texture) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/texture.rs:50
impl Deref for Texture {
    // crates/bevy_render/src/render_resource/texture.rs:51
    type Target = wgpu::Texture;
    // crates/bevy_render/src/render_resource/texture.rs:54
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/texture.rs:78
impl TextureView {
}

// crates/bevy_render/src/render_resource/texture.rs:86
impl From<wgpu::TextureView> for TextureView {
    // crates/bevy_render/src/render_resource/texture.rs:87
    fn from(value: wgpu::TextureView) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/texture.rs:103
impl Deref for TextureView {
    // crates/bevy_render/src/render_resource/texture.rs:104
    type Target = wgpu::TextureView;
    // crates/bevy_render/src/render_resource/texture.rs:107
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/texture.rs:134
impl Sampler {
}

// crates/bevy_render/src/render_resource/texture.rs:142
impl From<wgpu::Sampler> for Sampler {
    // crates/bevy_render/src/render_resource/texture.rs:143
    fn from(value: wgpu::Sampler) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/texture.rs:151
impl Deref for Sampler {
    // crates/bevy_render/src/render_resource/texture.rs:152
    type Target = wgpu::Sampler;
    // crates/bevy_render/src/render_resource/texture.rs:155
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}
    }
    pub use texture::*;

    mod pipeline {
        use super::*;
// crates/bevy_render/src/render_resource/pipeline.rs:22
#[derive(Clone, Debug)]
pub struct RenderPipeline {
    _private: (),
}

// crates/bevy_render/src/render_resource/pipeline.rs:59
#[derive(Clone, Debug)]
pub struct ComputePipeline {
    _private: (),
}

// crates/bevy_render/src/render_resource/pipeline.rs:91
#[derive(Clone, Debug, PartialEq, Eq, Hash, Default)]
pub struct BindGroupLayoutDescriptor {
    pub label: Cow<'static, str>,
    pub entries: Vec<BindGroupLayoutEntry>,
}

// crates/bevy_render/src/render_resource/pipeline.rs:108
#[derive(Clone, Debug, PartialEq, Default)]
pub struct RenderPipelineDescriptor {
    pub label: Option<Cow<'static, str>>,
    pub layout: Vec<BindGroupLayoutDescriptor>,
    pub push_constant_ranges: Vec<PushConstantRange>,
    pub vertex: VertexState,
    pub primitive: PrimitiveState,
    pub depth_stencil: Option<DepthStencilState>,
    pub multisample: MultisampleState,
    pub fragment: Option<FragmentState>,
    pub zero_initialize_workgroup_memory: bool,
}

// crates/bevy_render/src/render_resource/pipeline.rs:133
#[derive(Copy, Clone, Debug)]
pub struct NoFragmentStateError;

// crates/bevy_render/src/render_resource/pipeline.rs:146
#[derive(Clone, Debug, Eq, PartialEq, Default)]
pub struct VertexState {
    pub shader: Handle<Shader>,
    pub shader_defs: Vec<ShaderDefVal>,
    pub entry_point: Option<Cow<'static, str>>,
    pub buffers: Vec<VertexBufferLayout>,
}

// crates/bevy_render/src/render_resource/pipeline.rs:159
#[derive(Clone, Debug, PartialEq, Eq, Default)]
pub struct FragmentState {
    pub shader: Handle<Shader>,
    pub shader_defs: Vec<ShaderDefVal>,
    pub entry_point: Option<Cow<'static, str>>,
    pub targets: Vec<Option<ColorTargetState>>,
}

// crates/bevy_render/src/render_resource/pipeline.rs:178
#[derive(Clone, Debug, PartialEq, Eq, Default)]
pub struct ComputePipelineDescriptor {
    pub label: Option<Cow<'static, str>>,
    pub layout: Vec<BindGroupLayoutDescriptor>,
    pub push_constant_ranges: Vec<PushConstantRange>,
    pub shader: Handle<Shader>,
    pub shader_defs: Vec<ShaderDefVal>,
    pub entry_point: Option<Cow<'static, str>>,
    pub zero_initialize_workgroup_memory: bool,
}
// crates/bevy_render/src/render_resource/pipeline.rs:27
impl RenderPipeline {
}

// crates/bevy_render/src/render_resource/pipeline.rs:34
impl From<wgpu::RenderPipeline> for RenderPipeline {
    // crates/bevy_render/src/render_resource/pipeline.rs:35
    fn from(value: wgpu::RenderPipeline) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline.rs:43
impl Deref for RenderPipeline {
    // crates/bevy_render/src/render_resource/pipeline.rs:44
    type Target = wgpu::RenderPipeline;
    // crates/bevy_render/src/render_resource/pipeline.rs:47
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline.rs:64
impl ComputePipeline {
}

// crates/bevy_render/src/render_resource/pipeline.rs:72
impl From<wgpu::ComputePipeline> for ComputePipeline {
    // crates/bevy_render/src/render_resource/pipeline.rs:73
    fn from(value: wgpu::ComputePipeline) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline.rs:81
impl Deref for ComputePipeline {
    // crates/bevy_render/src/render_resource/pipeline.rs:82
    type Target = wgpu::ComputePipeline;
    // crates/bevy_render/src/render_resource/pipeline.rs:85
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline.rs:97
impl BindGroupLayoutDescriptor {
    // crates/bevy_render/src/render_resource/pipeline.rs:98
    pub fn new(label: impl Into<Cow<'static, str>>, entries: &[BindGroupLayoutEntry]) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline.rs:135
impl RenderPipelineDescriptor {
    // crates/bevy_render/src/render_resource/pipeline.rs:136
    pub fn fragment_mut(&mut self) -> Result<&mut FragmentState, NoFragmentStateError> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline.rs:140
    pub fn set_layout(&mut self, index: usize, layout: BindGroupLayoutDescriptor) {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline.rs:170
impl FragmentState {
    // crates/bevy_render/src/render_resource/pipeline.rs:171
    pub fn set_target(&mut self, index: usize, target: ColorTargetState) {
        todo!()
    }
}
    }
    pub use pipeline::*;

    mod pipeline_cache {
        use super::*;
        use bevy_shader::CachedPipelineId;
// crates/bevy_render/src/render_resource/pipeline_cache.rs:38
#[derive(Debug)]
pub enum Pipeline {
    RenderPipeline(RenderPipeline),
    ComputePipeline(ComputePipeline),
}
// crates/bevy_render/src/render_resource/pipeline_cache.rs:45
#[derive(Copy, Clone, Debug, Hash, Eq, PartialEq, PartialOrd, Ord)]
pub struct CachedRenderPipelineId(CachedPipelineId);

// crates/bevy_render/src/render_resource/pipeline_cache.rs:59
#[derive(Copy, Clone, Debug, Hash, Eq, PartialEq)]
pub struct CachedComputePipelineId(CachedPipelineId);

// crates/bevy_render/src/render_resource/pipeline_cache.rs:85
#[derive(Debug)]
pub enum CachedPipelineState {
    Queued,
    Ok(Pipeline),
}

// crates/bevy_render/src/render_resource/pipeline_cache.rs:244
#[derive(Resource)]
pub struct PipelineCache {
    device: RenderDevice,
    global_shader_defs: Vec<ShaderDefVal>,
    synchronous_pipeline_compilation: bool,
    _private: (),
}
// crates/bevy_render/src/render_resource/pipeline_cache.rs:47
impl CachedRenderPipelineId {
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:49
    pub const INVALID: Self = CachedRenderPipelineId(usize::MAX);
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:52
    pub fn id(&self) -> usize {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/pipeline_cache.rs:61
impl CachedComputePipelineId {
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:63
    pub const INVALID: Self = CachedComputePipelineId(usize::MAX);
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:66
    pub fn id(&self) -> usize {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/pipeline_cache.rs:96
impl CachedPipelineState {
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:107
    pub fn unwrap(&self) -> &Pipeline {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/pipeline_cache.rs:258
impl PipelineCache {
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:313
    pub fn get_render_pipeline_state(&self, id: CachedRenderPipelineId) -> &CachedPipelineState {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:324
    pub fn get_compute_pipeline_state(&self, id: CachedComputePipelineId) -> &CachedPipelineState {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:338
    pub fn get_render_pipeline_descriptor( &self, id: CachedRenderPipelineId, ) -> &RenderPipelineDescriptor {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:355
    pub fn get_compute_pipeline_descriptor( &self, id: CachedComputePipelineId, ) -> &ComputePipelineDescriptor {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:373
    pub fn get_render_pipeline(&self, id: CachedRenderPipelineId) -> Option<&RenderPipeline> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:385
    pub fn block_on_render_pipeline(&mut self, id: CachedRenderPipelineId) {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:407
    pub fn get_compute_pipeline(&self, id: CachedComputePipelineId) -> Option<&ComputePipeline> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:430
    pub fn queue_render_pipeline( &self, descriptor: RenderPipelineDescriptor, ) -> CachedRenderPipelineId {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:459
    pub fn queue_compute_pipeline( &self, descriptor: ComputePipelineDescriptor, ) -> CachedComputePipelineId {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:475
    pub fn get_bind_group_layout( &self, bind_group_layout_descriptor: &BindGroupLayoutDescriptor, ) -> BindGroupLayout {
        todo!()
    }
    // crates/bevy_render/src/render_resource/pipeline_cache.rs:697
    pub fn process_queue(&mut self) {
        todo!()
    }
}
    }
    pub use pipeline_cache::*;

    mod pipeline_specializer {
        use super::*;
        use bevy_platform::collections::HashMap;
        use core::hash::Hash;
// crates/bevy_render/src/render_resource/pipeline_specializer.rs:28
pub trait SpecializedRenderPipeline {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:30
    type Key: Clone + Hash + PartialEq + Eq;
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:33
    fn specialize(&self, key: Self::Key) -> RenderPipelineDescriptor;
}
// crates/bevy_render/src/render_resource/pipeline_specializer.rs:83
pub trait SpecializedComputePipeline {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:85
    type Key: Clone + Hash + PartialEq + Eq;
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:88
    fn specialize(&self, key: Self::Key) -> ComputePipelineDescriptor;
}
// crates/bevy_render/src/render_resource/pipeline_specializer.rs:133
pub trait SpecializedMeshPipeline {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:135
    type Key: Clone + Hash + PartialEq + Eq;
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:141
    fn specialize( &self, key: Self::Key, layout: &MeshVertexBufferLayoutRef, ) -> Result<RenderPipelineDescriptor, SpecializedMeshPipelineError>;
}
// crates/bevy_render/src/render_resource/pipeline_specializer.rs:49
#[derive(Resource)]
pub struct SpecializedRenderPipelines<S: SpecializedRenderPipeline> {
    cache: HashMap<S::Key, CachedRenderPipelineId>,
}

// crates/bevy_render/src/render_resource/pipeline_specializer.rs:104
#[derive(Resource)]
pub struct SpecializedComputePipelines<S: SpecializedComputePipeline> {
    cache: HashMap<S::Key, CachedComputePipelineId>,
}

// crates/bevy_render/src/render_resource/pipeline_specializer.rs:151
#[derive(Resource)]
pub struct SpecializedMeshPipelines<S: SpecializedMeshPipeline> {
    mesh_layout_cache: HashMap<(MeshVertexBufferLayoutRef, S::Key), CachedRenderPipelineId>,
    _private: core::marker::PhantomData<fn() -> (S,)>,
}

// crates/bevy_render/src/render_resource/pipeline_specializer.rs:256
#[derive(Debug)]
pub enum SpecializedMeshPipelineError {
    MissingVertexAttribute(MissingVertexAttributeError),
}
// thiserror `#[from]` on SpecializedMeshPipelineError::MissingVertexAttribute
impl From<MissingVertexAttributeError> for SpecializedMeshPipelineError {
    fn from(source: MissingVertexAttributeError) -> Self {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/pipeline_specializer.rs:53
impl<S: SpecializedRenderPipeline> Default for SpecializedRenderPipelines<S> {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:54
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline_specializer.rs:59
impl<S: SpecializedRenderPipeline> SpecializedRenderPipelines<S> {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:61
    pub fn specialize( &mut self, cache: &PipelineCache, pipeline_specializer: &S, key: S::Key, ) -> CachedRenderPipelineId {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/pipeline_specializer.rs:108
impl<S: SpecializedComputePipeline> Default for SpecializedComputePipelines<S> {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:109
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline_specializer.rs:114
impl<S: SpecializedComputePipeline> SpecializedComputePipelines<S> {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:116
    pub fn specialize( &mut self, cache: &PipelineCache, specialize_pipeline: &S, key: S::Key, ) -> CachedComputePipelineId {
        todo!()
    }
}
// crates/bevy_render/src/render_resource/pipeline_specializer.rs:161
impl<S: SpecializedMeshPipeline> Default for SpecializedMeshPipelines<S> {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:162
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/pipeline_specializer.rs:170
impl<S: SpecializedMeshPipeline> SpecializedMeshPipelines<S> {
    // crates/bevy_render/src/render_resource/pipeline_specializer.rs:174
    pub fn specialize( &mut self, cache: &PipelineCache, pipeline_specializer: &S, key: S::Key, layout: &MeshVertexBufferLayoutRef, ) -> Result<CachedRenderPipelineId, SpecializedMeshPipelineError> {
        todo!()
    }
}
    }
    pub use pipeline_specializer::*;

    mod storage_buffer {
        use super::*;
// crates/bevy_render/src/render_resource/storage_buffer.rs:34
pub struct StorageBuffer<T: ShaderType> {
    value: T,
    buffer: Option<Buffer>,
    label: Option<String>,
    changed: bool,
    buffer_usage: BufferUsages,
    last_written_size: Option<BufferSize>,
    _private: core::marker::PhantomData<fn() -> (T,)>,
}
// crates/bevy_render/src/render_resource/storage_buffer.rs:44
impl<T: ShaderType> From<T> for StorageBuffer<T> {
    // crates/bevy_render/src/render_resource/storage_buffer.rs:45
    fn from(value: T) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/storage_buffer.rs:58
impl<T: ShaderType + Default> Default for StorageBuffer<T> {
    // crates/bevy_render/src/render_resource/storage_buffer.rs:59
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/storage_buffer.rs:72
impl<T: ShaderType + WriteInto> StorageBuffer<T> {
    // crates/bevy_render/src/render_resource/storage_buffer.rs:74
    pub fn buffer(&self) -> Option<&Buffer> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/storage_buffer.rs:79
    pub fn binding(&self) -> Option<BindingResource<'_>> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/storage_buffer.rs:87
    pub fn set(&mut self, value: T) {
        todo!()
    }
    // crates/bevy_render/src/render_resource/storage_buffer.rs:91
    pub fn get(&self) -> &T {
        todo!()
    }
    // crates/bevy_render/src/render_resource/storage_buffer.rs:95
    pub fn get_mut(&mut self) -> &mut T {
        todo!()
    }
    // crates/bevy_render/src/render_resource/storage_buffer.rs:99
    pub fn set_label(&mut self, label: Option<&str>) {
        todo!()
    }
    // crates/bevy_render/src/render_resource/storage_buffer.rs:109
    pub fn get_label(&self) -> Option<&str> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/storage_buffer.rs:118
    pub fn add_usages(&mut self, usage: BufferUsages) {
        todo!()
    }
}
    }
    pub use storage_buffer::*;

    mod uniform_buffer {
        use super::*;
// crates/bevy_render/src/render_resource/uniform_buffer.rs:39
pub struct UniformBuffer<T: ShaderType> {
    value: T,
    buffer: Option<Buffer>,
    label: Option<String>,
    changed: bool,
    buffer_usage: BufferUsages,
    _private: core::marker::PhantomData<fn() -> (T,)>,
}
// crates/bevy_render/src/render_resource/uniform_buffer.rs:48
impl<T: ShaderType> From<T> for UniformBuffer<T> {
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:49
    fn from(value: T) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/uniform_buffer.rs:61
impl<T: ShaderType + Default> Default for UniformBuffer<T> {
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:62
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_render/src/render_resource/uniform_buffer.rs:74
impl<T: ShaderType + WriteInto> UniformBuffer<T> {
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:76
    pub fn buffer(&self) -> Option<&Buffer> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:81
    pub fn binding(&self) -> Option<BindingResource<'_>> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:88
    pub fn set(&mut self, value: T) {
        todo!()
    }
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:92
    pub fn get(&self) -> &T {
        todo!()
    }
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:96
    pub fn get_mut(&mut self) -> &mut T {
        todo!()
    }
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:100
    pub fn set_label(&mut self, label: Option<&str>) {
        todo!()
    }
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:110
    pub fn get_label(&self) -> Option<&str> {
        todo!()
    }
    // crates/bevy_render/src/render_resource/uniform_buffer.rs:119
    pub fn add_usages(&mut self, usage: BufferUsages) {
        todo!()
    }
}
    }
    pub use uniform_buffer::*;
}

pub mod renderer {
    use super::*;
    use crate::render_resource::*;


    // crates/bevy_render/src/renderer/render_device.rs:15
    #[derive(Resource, Clone)]
    pub struct RenderDevice {
        _private: (),
    }

    impl RenderDevice {
        // crates/bevy_render/src/renderer/render_device.rs:147
        pub fn create_bind_group<'a>(
            &self,
            label: impl Into<wgpu::Label<'a>>,
            layout: &'a BindGroupLayout,
            entries: &'a [BindGroupEntry<'a>],
        ) -> BindGroup {
            todo!()
        }

        // crates/bevy_render/src/renderer/render_device.rs:163
        pub fn create_bind_group_layout<'a>(
            &self,
            label: impl Into<wgpu::Label<'a>>,
            entries: &'a [BindGroupLayoutEntry],
        ) -> BindGroupLayout {
            todo!()
        }

        // crates/bevy_render/src/renderer/render_device.rs:204
        pub fn create_buffer(&self, desc: &wgpu::BufferDescriptor) -> Buffer {
            todo!()
        }

        // crates/bevy_render/src/renderer/render_device.rs:210
        pub fn create_buffer_with_data(&self, desc: &wgpu::util::BufferInitDescriptor) -> Buffer {
            todo!()
        }

        // crates/bevy_render/src/renderer/render_device.rs:235
        pub fn create_texture(&self, desc: &wgpu::TextureDescriptor) -> Texture {
            todo!()
        }
    }

    // crates/bevy_render/src/renderer/mod.rs:128
    #[derive(Resource, Clone, Deref, DerefMut)]
    pub struct RenderQueue(pub std::sync::Arc<wgpu::Queue>);

    // crates/bevy_render/src/renderer/mod.rs:500
    pub struct RenderContext<'w> {
        _marker: PhantomData<&'w ()>,
    }

    impl<'w> RenderContext<'w> {
        // crates/bevy_render/src/renderer/mod.rs:522
        pub fn render_device(&self) -> &RenderDevice {
            todo!()
        }

        // crates/bevy_render/src/renderer/mod.rs:533
        pub fn command_encoder(&mut self) -> &mut CommandEncoder {
            todo!()
        }

        // crates/bevy_render/src/renderer/mod.rs:565
        pub fn add_command_buffer(&mut self, command_buffer: wgpu::CommandBuffer) {
            todo!()
        }
    }

    use bevy_derive::{Deref, DerefMut};
}

pub mod render_graph {
    use super::*;
    use crate::renderer::RenderContext;
    use bevy_ecs::intern::Interned;

    // crates/bevy_render/src/render_graph/node.rs:25
    bevy_ecs::define_label!(RenderLabel);
    pub use bevy_render_macros::RenderLabel;
    // crates/bevy_render/src/render_graph/graph.rs: the labels of sub-graphs.
    bevy_ecs::define_label!(RenderSubGraph);
    pub use bevy_render_macros::RenderSubGraph;

    pub type InternedRenderLabel = Interned<dyn RenderLabel>;
    pub type InternedRenderSubGraph = Interned<dyn RenderSubGraph>;

    // crates/bevy_render/src/render_graph/node.rs:37
    pub trait IntoRenderNodeArray<const N: usize> {
        fn into_array(self) -> [InternedRenderLabel; N];
    }

    // crates/bevy_render/src/render_graph/node.rs:41
    impl<const N: usize> IntoRenderNodeArray<N> for Vec<InternedRenderLabel> {
        fn into_array(self) -> [InternedRenderLabel; N] {
            todo!()
        }
    }

    // crates/bevy_render/src/render_graph/node.rs:49 (tuples of 1 to 32 labels)
    impl<T0: RenderLabel> IntoRenderNodeArray<1> for (T0,) { fn into_array(self) -> [InternedRenderLabel; 1] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel> IntoRenderNodeArray<2> for (T0, T1,) { fn into_array(self) -> [InternedRenderLabel; 2] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel> IntoRenderNodeArray<3> for (T0, T1, T2,) { fn into_array(self) -> [InternedRenderLabel; 3] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel> IntoRenderNodeArray<4> for (T0, T1, T2, T3,) { fn into_array(self) -> [InternedRenderLabel; 4] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel> IntoRenderNodeArray<5> for (T0, T1, T2, T3, T4,) { fn into_array(self) -> [InternedRenderLabel; 5] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel> IntoRenderNodeArray<6> for (T0, T1, T2, T3, T4, T5,) { fn into_array(self) -> [InternedRenderLabel; 6] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel> IntoRenderNodeArray<7> for (T0, T1, T2, T3, T4, T5, T6,) { fn into_array(self) -> [InternedRenderLabel; 7] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel> IntoRenderNodeArray<8> for (T0, T1, T2, T3, T4, T5, T6, T7,) { fn into_array(self) -> [InternedRenderLabel; 8] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel> IntoRenderNodeArray<9> for (T0, T1, T2, T3, T4, T5, T6, T7, T8,) { fn into_array(self) -> [InternedRenderLabel; 9] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel> IntoRenderNodeArray<10> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9,) { fn into_array(self) -> [InternedRenderLabel; 10] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel> IntoRenderNodeArray<11> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10,) { fn into_array(self) -> [InternedRenderLabel; 11] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel> IntoRenderNodeArray<12> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11,) { fn into_array(self) -> [InternedRenderLabel; 12] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel> IntoRenderNodeArray<13> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12,) { fn into_array(self) -> [InternedRenderLabel; 13] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel> IntoRenderNodeArray<14> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13,) { fn into_array(self) -> [InternedRenderLabel; 14] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel> IntoRenderNodeArray<15> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14,) { fn into_array(self) -> [InternedRenderLabel; 15] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel> IntoRenderNodeArray<16> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15,) { fn into_array(self) -> [InternedRenderLabel; 16] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel> IntoRenderNodeArray<17> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16,) { fn into_array(self) -> [InternedRenderLabel; 17] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel> IntoRenderNodeArray<18> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17,) { fn into_array(self) -> [InternedRenderLabel; 18] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel> IntoRenderNodeArray<19> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18,) { fn into_array(self) -> [InternedRenderLabel; 19] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel> IntoRenderNodeArray<20> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19,) { fn into_array(self) -> [InternedRenderLabel; 20] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel> IntoRenderNodeArray<21> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20,) { fn into_array(self) -> [InternedRenderLabel; 21] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel> IntoRenderNodeArray<22> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21,) { fn into_array(self) -> [InternedRenderLabel; 22] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel> IntoRenderNodeArray<23> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22,) { fn into_array(self) -> [InternedRenderLabel; 23] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel> IntoRenderNodeArray<24> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23,) { fn into_array(self) -> [InternedRenderLabel; 24] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel> IntoRenderNodeArray<25> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24,) { fn into_array(self) -> [InternedRenderLabel; 25] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel, T25: RenderLabel> IntoRenderNodeArray<26> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25,) { fn into_array(self) -> [InternedRenderLabel; 26] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel, T25: RenderLabel, T26: RenderLabel> IntoRenderNodeArray<27> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26,) { fn into_array(self) -> [InternedRenderLabel; 27] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel, T25: RenderLabel, T26: RenderLabel, T27: RenderLabel> IntoRenderNodeArray<28> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27,) { fn into_array(self) -> [InternedRenderLabel; 28] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel, T25: RenderLabel, T26: RenderLabel, T27: RenderLabel, T28: RenderLabel> IntoRenderNodeArray<29> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28,) { fn into_array(self) -> [InternedRenderLabel; 29] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel, T25: RenderLabel, T26: RenderLabel, T27: RenderLabel, T28: RenderLabel, T29: RenderLabel> IntoRenderNodeArray<30> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29,) { fn into_array(self) -> [InternedRenderLabel; 30] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel, T25: RenderLabel, T26: RenderLabel, T27: RenderLabel, T28: RenderLabel, T29: RenderLabel, T30: RenderLabel> IntoRenderNodeArray<31> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29, T30,) { fn into_array(self) -> [InternedRenderLabel; 31] { todo!() } }
    impl<T0: RenderLabel, T1: RenderLabel, T2: RenderLabel, T3: RenderLabel, T4: RenderLabel, T5: RenderLabel, T6: RenderLabel, T7: RenderLabel, T8: RenderLabel, T9: RenderLabel, T10: RenderLabel, T11: RenderLabel, T12: RenderLabel, T13: RenderLabel, T14: RenderLabel, T15: RenderLabel, T16: RenderLabel, T17: RenderLabel, T18: RenderLabel, T19: RenderLabel, T20: RenderLabel, T21: RenderLabel, T22: RenderLabel, T23: RenderLabel, T24: RenderLabel, T25: RenderLabel, T26: RenderLabel, T27: RenderLabel, T28: RenderLabel, T29: RenderLabel, T30: RenderLabel, T31: RenderLabel> IntoRenderNodeArray<32> for (T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24, T25, T26, T27, T28, T29, T30, T31,) { fn into_array(self) -> [InternedRenderLabel; 32] { todo!() } }

    // crates/bevy_render/src/render_graph/node.rs:81 (`Downcast` there)
    pub trait Node: core::any::Any + Send + Sync + 'static {
        fn update(&mut self, _world: &mut World) {}

        fn run<'w>(
            &self,
            graph: &mut RenderGraphContext,
            render_context: &mut RenderContext<'w>,
            world: &'w World,
        ) -> Result<(), NodeRunError>;
    }

    // crates/bevy_render/src/render_graph/node.rs:111
    #[derive(Debug)]
    pub enum NodeRunError {
        InputSlotError,
        OutputSlotError,
        RunSubGraphError,
        DrawError,
    }

    impl core::fmt::Display for NodeRunError {
        fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
            todo!()
        }
    }

    impl std::error::Error for NodeRunError {}

    // crates/bevy_render/src/render_graph/node.rs:318
    pub struct EmptyNode;

    impl Node for EmptyNode {
        fn run<'w>(&self, _graph: &mut RenderGraphContext, _render_context: &mut RenderContext<'w>, _world: &'w World) -> Result<(), NodeRunError> {
            todo!()
        }
    }

    // crates/bevy_render/src/render_graph/context.rs:28
    pub struct RenderGraphContext<'a> {
        _marker: PhantomData<&'a ()>,
    }

    impl<'a> RenderGraphContext<'a> {
        // crates/bevy_render/src/render_graph/context.rs:171
        pub fn view_entity(&self) -> Entity {
            todo!()
        }

        // crates/bevy_render/src/render_graph/context.rs:175
        pub fn get_view_entity(&self) -> Option<Entity> {
            todo!()
        }
    }

    // crates/bevy_render/src/render_graph/graph.rs:75
    #[derive(Resource, Default)]
    pub struct RenderGraph {
        _private: (),
    }

    impl RenderGraph {
        // crates/bevy_render/src/render_graph/graph.rs:135
        pub fn add_node<T>(&mut self, label: impl RenderLabel, node: T)
        where
            T: Node,
        {
            todo!()
        }

        // crates/bevy_render/src/render_graph/graph.rs:149
        pub fn add_node_edges<const N: usize>(&mut self, edges: impl IntoRenderNodeArray<N>) {
            todo!()
        }

        // crates/bevy_render/src/render_graph/graph.rs:405
        pub fn add_node_edge(&mut self, output_node: impl RenderLabel, input_node: impl RenderLabel) {
            todo!()
        }

        // crates/bevy_render/src/render_graph/graph.rs:577
        pub fn add_sub_graph(&mut self, label: impl RenderSubGraph, sub_graph: RenderGraph) {
            todo!()
        }

        // crates/bevy_render/src/render_graph/graph.rs: `sub_graph_mut`
        pub fn sub_graph_mut(&mut self, label: impl RenderSubGraph) -> &mut RenderGraph {
            todo!()
        }
    }

    // crates/bevy_render/src/render_graph/app.rs: node registration on the render app.
    pub trait RenderGraphExt {
        fn add_render_graph_node<T: Node + FromWorld>(&mut self, sub_graph: impl RenderSubGraph, node_label: impl RenderLabel) -> &mut Self;
        fn add_render_graph_edge(&mut self, sub_graph: impl RenderSubGraph, output_node: impl RenderLabel, input_node: impl RenderLabel) -> &mut Self;
    }

    impl RenderGraphExt for SubApp {
        fn add_render_graph_node<T: Node + FromWorld>(&mut self, sub_graph: impl RenderSubGraph, node_label: impl RenderLabel) -> &mut Self {
            todo!()
        }
        fn add_render_graph_edge(&mut self, sub_graph: impl RenderSubGraph, output_node: impl RenderLabel, input_node: impl RenderLabel) -> &mut Self {
            todo!()
        }
    }

    impl RenderGraphExt for App {
        fn add_render_graph_node<T: Node + FromWorld>(&mut self, sub_graph: impl RenderSubGraph, node_label: impl RenderLabel) -> &mut Self {
            todo!()
        }
        fn add_render_graph_edge(&mut self, sub_graph: impl RenderSubGraph, output_node: impl RenderLabel, input_node: impl RenderLabel) -> &mut Self {
            todo!()
        }
    }
}

pub mod extract_resource {
    use super::*;
    pub use bevy_render_macros::ExtractResource;

    // crates/bevy_render/src/extract_resource.rs:14
    pub trait ExtractResource: Resource {
        type Source: Resource;
        fn extract_resource(source: &Self::Source) -> Self;
    }

    // crates/bevy_render/src/extract_resource.rs:25
    pub struct ExtractResourcePlugin<R: ExtractResource>(PhantomData<R>);

    // crates/bevy_render/src/extract_resource.rs:27
    impl<R: ExtractResource> Default for ExtractResourcePlugin<R> {
        fn default() -> Self {
            todo!()
        }
    }

    // crates/bevy_render/src/extract_resource.rs:33
    impl<R: ExtractResource> Plugin for ExtractResourcePlugin<R> {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}

pub mod extract_component {
    use super::*;
    pub use bevy_render_macros::ExtractComponent;

    // crates/bevy_render/src/extract_component.rs:38
    pub trait ExtractComponent: Component {
        type QueryData: ReadOnlyQueryData;
        type QueryFilter: QueryFilter;
        type Out: Bundle<Effect: NoBundleEffect>;
        fn extract_component(item: QueryItem<'_, '_, Self::QueryData>) -> Option<Self::Out>;
    }

    // crates/bevy_render/src/extract_component.rs: the plugin extracting `C` each frame.
    pub struct ExtractComponentPlugin<C, F = ()> {
        marker: PhantomData<fn() -> (C, F)>,
    }

    impl<C, F> Default for ExtractComponentPlugin<C, F> {
        fn default() -> Self {
            todo!()
        }
    }

    impl<C: ExtractComponent> Plugin for ExtractComponentPlugin<C> {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}

pub mod render_asset {
    use super::*;

    // crates/bevy_render/src/render_asset.rs:20
    #[derive(Debug)]
    pub enum PrepareAssetError<E: Send + Sync + 'static> {
        RetryNextUpdate(E),
        AsBindGroupError(crate::render_resource::AsBindGroupError),
    }

    // crates/bevy_render/src/render_asset.rs:47
    pub trait RenderAsset: Send + Sync + 'static + Sized {
        type SourceAsset: Asset + Clone;
        type Param: SystemParam;

        fn asset_usage(_source_asset: &Self::SourceAsset) -> RenderAssetUsages {
            todo!()
        }

        fn prepare_asset(
            source_asset: Self::SourceAsset,
            asset_id: AssetId<Self::SourceAsset>,
            param: &mut SystemParamItem<Self::Param>,
            previous_asset: Option<&Self>,
        ) -> Result<Self, PrepareAssetError<Self::SourceAsset>>;
    }

    // crates/bevy_render/src/render_asset.rs:205
    pub struct RenderAssets<A: RenderAsset>(bevy_platform::collections::HashMap<AssetId<A::SourceAsset>, A>);

    impl<A: RenderAsset> Resource for RenderAssets<A> {}

    // crates/bevy_render/src/render_asset.rs:207
    impl<A: RenderAsset> Default for RenderAssets<A> {
        fn default() -> Self {
            todo!()
        }
    }

    // crates/bevy_render/src/render_asset.rs:213
    impl<A: RenderAsset> RenderAssets<A> {
        pub fn get(&self, id: impl Into<AssetId<A::SourceAsset>>) -> Option<&A> {
            todo!()
        }
        pub fn get_mut(&mut self, id: impl Into<AssetId<A::SourceAsset>>) -> Option<&mut A> {
            todo!()
        }
        pub fn insert(&mut self, id: impl Into<AssetId<A::SourceAsset>>, value: A) -> Option<A> {
            todo!()
        }
        pub fn remove(&mut self, id: impl Into<AssetId<A::SourceAsset>>) -> Option<A> {
            todo!()
        }
        pub fn iter(&self) -> impl Iterator<Item = (AssetId<A::SourceAsset>, &A)> {
            let value: std::vec::IntoIter<(AssetId<A::SourceAsset>, &A)> = todo!();
            value
        }
    }

    // crates/bevy_render/src/render_asset.rs:118
    pub struct RenderAssetPlugin<A: RenderAsset> {
        phantom: PhantomData<fn() -> A>,
    }

    impl<A: RenderAsset> Default for RenderAssetPlugin<A> {
        fn default() -> Self {
            todo!()
        }
    }

    impl<A: RenderAsset> Plugin for RenderAssetPlugin<A> {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}

pub mod texture {
    use super::*;
    use crate::render_resource::{Sampler, Texture, TextureView};
    use wgpu::{Extent3d, TextureFormat};

    // crates/bevy_render/src/texture/gpu_image.rs:16
    #[derive(Debug, Clone)]
    pub struct GpuImage {
        pub texture: Texture,
        pub texture_view: TextureView,
        pub texture_format: TextureFormat,
        pub texture_view_format: Option<TextureFormat>,
        pub sampler: Sampler,
        pub size: Extent3d,
        pub mip_level_count: u32,
        pub had_data: bool,
    }

    // crates/bevy_render/src/texture/gpu_image.rs:27
    impl crate::render_asset::RenderAsset for GpuImage {
        type SourceAsset = Image;
        type Param = ();
        fn prepare_asset(
            source_asset: Self::SourceAsset,
            asset_id: AssetId<Self::SourceAsset>,
            param: &mut SystemParamItem<Self::Param>,
            previous_asset: Option<&Self>,
        ) -> Result<Self, crate::render_asset::PrepareAssetError<Self::SourceAsset>> {
            todo!()
        }
    }

    // crates/bevy_render/src/texture/manual_texture_view.rs: texture views provided by hand.
    #[derive(Default, Clone, Resource)]
    pub struct ManualTextureViews {
        _private: (),
    }
}

pub mod view {
    use super::*;

    // crates/bevy_render/src/view/mod.rs:2 (of `window`, the screenshots only)
    pub mod window {
        pub mod screenshot;
    }
    // crates/bevy_render/src/view/mod.rs:10
    pub use window::*;

    // crates/bevy_render/src/view/mod.rs: multisample anti-aliasing of a camera.
    #[derive(Component, Default, Clone, Copy, Reflect, PartialEq, PartialOrd, Eq, Hash, Debug)]
    pub enum Msaa {
        Off = 1,
        Sample2 = 2,
        #[default]
        Sample4 = 4,
        Sample8 = 8,
    }

    impl Msaa {
        pub fn samples(&self) -> u32 {
            todo!()
        }
    }
}

pub mod camera {
    // crates/bevy_render/src/camera.rs: render targets resolved against windows.
    pub trait NormalizedRenderTargetExt {}
}

// crates/bevy_render/src/lib.rs:53
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        alpha::AlphaMode, camera::NormalizedRenderTargetExt as _, texture::ManualTextureViews,
        view::Msaa, ExtractSchedule,
    };
}
