//! wgpu 27: the resources and encoders Bevy 0.18.1's renderer wraps or re-exports
//! (wgpu/src/api/*.rs, wgpu/src/util/*.rs), and the re-exported `wgpu-types` items.
#![allow(unused_variables)]

pub use wgpu_types::{
    AddressMode, AstcBlock, AstcChannel, BindGroupLayoutEntry, BindingType, BlendComponent, BlendFactor,
    BlendOperation, BlendState, BufferAddress, BufferBindingType, BufferSize, BufferUsages, Color,
    ColorTargetState, ColorWrites, CompareFunction, DepthBiasState, DepthStencilState, DynamicOffset,
    Extent3d, Face, FilterMode, FrontFace, ImageSubresourceRange, IndexFormat, Label, MultisampleState,
    Origin3d, PolygonMode, PrimitiveState, PrimitiveTopology, SamplerBindingType, SamplerBorderColor,
    PushConstantRange, ShaderLocation, ShaderStages, StencilFaceState, StencilOperation, StencilState, StorageTextureAccess,
    TextureAspect, TextureDimension, TextureFormat, TextureSampleType, TextureUsages, TextureViewDimension,
    VertexAttribute, VertexFormat, VertexStepMode,
};

// wgpu/src/lib.rs: the descriptors with this crate's label and view-format types.
pub type TextureDescriptor<'a> = wgpu_types::TextureDescriptor<Label<'a>, &'a [TextureFormat]>;
pub type TextureViewDescriptor<'a> = wgpu_types::TextureViewDescriptor<Label<'a>>;
pub type BufferDescriptor<'a> = wgpu_types::BufferDescriptor<Label<'a>>;

macro_rules! opaque {
    ($($(#[$m:meta])* $name:ident),*) => {
        $(
            $(#[$m])*
            #[derive(Debug, Clone, PartialEq, Eq, Hash)]
            pub struct $name {
                _private: (),
            }
        )*
    };
}

// wgpu/src/api/buffer.rs, texture.rs, texture_view.rs, sampler.rs, bind_group.rs,
// bind_group_layout.rs, compute_pipeline.rs, render_pipeline.rs, shader_module.rs,
// pipeline_layout.rs, command_buffer.rs
opaque!(Buffer, Texture, TextureView, Sampler, BindGroup, BindGroupLayout, ComputePipeline, RenderPipeline, ShaderModule, PipelineLayout, CommandBuffer);

impl Buffer {
    // wgpu/src/api/buffer.rs: `Buffer::as_entire_binding`
    pub fn as_entire_binding(&self) -> BindingResource<'_> {
        todo!()
    }

    // wgpu/src/api/buffer.rs: `Buffer::as_entire_buffer_binding`
    pub fn as_entire_buffer_binding(&self) -> BufferBinding<'_> {
        todo!()
    }

    // wgpu/src/api/buffer.rs: `Buffer::size`
    pub fn size(&self) -> BufferAddress {
        todo!()
    }

    // wgpu/src/api/buffer.rs: `Buffer::usage`
    pub fn usage(&self) -> BufferUsages {
        todo!()
    }
}

impl Texture {
    // wgpu/src/api/texture.rs: `Texture::create_view`
    pub fn create_view(&self, desc: &TextureViewDescriptor<'_>) -> TextureView {
        todo!()
    }

    // wgpu/src/api/texture.rs: `Texture::size`, `format`, `width`, `height`
    pub fn size(&self) -> Extent3d {
        todo!()
    }
    pub fn format(&self) -> TextureFormat {
        todo!()
    }
    pub fn width(&self) -> u32 {
        todo!()
    }
    pub fn height(&self) -> u32 {
        todo!()
    }
}

// wgpu/src/api/bind_group.rs: `BindingResource`
#[non_exhaustive]
#[derive(Clone, Debug)]
pub enum BindingResource<'a> {
    Buffer(BufferBinding<'a>),
    BufferArray(&'a [BufferBinding<'a>]),
    Sampler(&'a Sampler),
    SamplerArray(&'a [&'a Sampler]),
    TextureView(&'a TextureView),
    TextureViewArray(&'a [&'a TextureView]),
}

// wgpu/src/api/buffer.rs: `BufferBinding`
#[derive(Clone, Debug)]
pub struct BufferBinding<'a> {
    pub buffer: &'a Buffer,
    pub offset: BufferAddress,
    pub size: Option<BufferSize>,
}

// wgpu/src/api/bind_group.rs: `BindGroupEntry`, `BindGroupDescriptor`
#[derive(Clone, Debug)]
pub struct BindGroupEntry<'a> {
    pub binding: u32,
    pub resource: BindingResource<'a>,
}

#[derive(Clone, Debug)]
pub struct BindGroupDescriptor<'a> {
    pub label: Label<'a>,
    pub layout: &'a BindGroupLayout,
    pub entries: &'a [BindGroupEntry<'a>],
}

// wgpu/src/api/command_encoder.rs: `CommandEncoder`
#[derive(Debug)]
pub struct CommandEncoder {
    _private: (),
}

impl CommandEncoder {
    // wgpu/src/api/command_encoder.rs: `CommandEncoder::begin_compute_pass`
    pub fn begin_compute_pass<'encoder>(&'encoder mut self, desc: &ComputePassDescriptor<'_>) -> ComputePass<'encoder> {
        todo!()
    }

    // wgpu/src/api/command_encoder.rs: `CommandEncoder::copy_buffer_to_buffer`
    pub fn copy_buffer_to_buffer(
        &mut self,
        source: &Buffer,
        source_offset: BufferAddress,
        destination: &Buffer,
        destination_offset: BufferAddress,
        copy_size: impl Into<Option<BufferAddress>>,
    ) {
        todo!()
    }
}

// wgpu/src/api/compute_pass.rs: `ComputePass`
#[derive(Debug)]
pub struct ComputePass<'encoder> {
    _encoder: core::marker::PhantomData<&'encoder ()>,
}

impl ComputePass<'_> {
    // wgpu/src/api/compute_pass.rs: `set_bind_group`
    pub fn set_bind_group<'a, BG>(&mut self, index: u32, bind_group: BG, offsets: &[DynamicOffset])
    where
        Option<&'a BindGroup>: From<BG>,
    {
        todo!()
    }

    // wgpu/src/api/compute_pass.rs: `set_pipeline`
    pub fn set_pipeline(&mut self, pipeline: &ComputePipeline) {
        todo!()
    }

    // wgpu/src/api/compute_pass.rs: `dispatch_workgroups`
    pub fn dispatch_workgroups(&mut self, x: u32, y: u32, z: u32) {
        todo!()
    }

    // wgpu/src/api/compute_pass.rs: `dispatch_workgroups_indirect`
    pub fn dispatch_workgroups_indirect(&mut self, indirect_buffer: &Buffer, indirect_offset: BufferAddress) {
        todo!()
    }

    // wgpu/src/api/compute_pass.rs: `insert_debug_marker`, `push_debug_group`, `pop_debug_group`
    pub fn insert_debug_marker(&mut self, label: &str) {
        todo!()
    }
    pub fn push_debug_group(&mut self, label: &str) {
        todo!()
    }
    pub fn pop_debug_group(&mut self) {
        todo!()
    }
}

// wgpu/src/api/compute_pass.rs: `ComputePassTimestampWrites`
#[derive(Clone, Debug)]
pub struct ComputePassTimestampWrites<'a> {
    pub query_set: &'a QuerySet,
    pub beginning_of_pass_write_index: Option<u32>,
    pub end_of_pass_write_index: Option<u32>,
}

opaque!(QuerySet);

// wgpu/src/api/compute_pass.rs: `ComputePassDescriptor`
#[derive(Clone, Default, Debug)]
pub struct ComputePassDescriptor<'a> {
    pub label: Label<'a>,
    pub timestamp_writes: Option<ComputePassTimestampWrites<'a>>,
}

// wgpu/src/api/queue.rs: `Queue`
#[derive(Debug)]
pub struct Queue {
    _private: (),
}

impl Queue {
    // wgpu/src/api/queue.rs: `Queue::write_buffer`
    pub fn write_buffer(&self, buffer: &Buffer, offset: BufferAddress, data: &[u8]) {
        todo!()
    }
}

pub mod util {
    use super::*;

    // wgpu/src/util/device.rs: `BufferInitDescriptor`
    #[derive(Clone, Debug, PartialEq, Eq, Hash)]
    pub struct BufferInitDescriptor<'a> {
        pub label: Label<'a>,
        pub contents: &'a [u8],
        pub usage: BufferUsages,
    }

    // wgpu/src/util/mod.rs: re-exported from wgpu-types
    pub use wgpu_types::TextureDataOrder;

    // wgpu/src/util/mod.rs: the indirect-dispatch arguments.
    #[repr(C)]
    #[derive(Copy, Clone, Debug, Default)]
    pub struct DispatchIndirectArgs {
        pub x: u32,
        pub y: u32,
        pub z: u32,
    }
}
