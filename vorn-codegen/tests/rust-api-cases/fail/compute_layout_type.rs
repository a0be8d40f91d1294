// ComputePipelineDescriptor::layout holds BindGroupLayoutDescriptors in Bevy 0.18.
// expect: expected `BindGroupLayoutDescriptor`, found `BindGroupLayout`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;
use bevy::render::render_resource::*;
use bevy::render::renderer::RenderDevice;

pub fn queue(world: &mut World, shader: Handle<Shader>) -> CachedComputePipelineId {
    let layout = world.resource::<RenderDevice>().create_bind_group_layout("layout", &[]);
    world.resource::<PipelineCache>().queue_compute_pipeline(ComputePipelineDescriptor {
        label: Some("pipeline".into()),
        layout: vec![layout.clone()],
        shader,
        entry_point: Some("main".into()),
        ..default()
    })
}
