// Prépassage des splats : rien n'est écrit (les splats transparents ne touchent pas la profondeur).
#import bevy_pbr::mesh_view_bindings::view

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) uv: vec2<f32>,
    @location(2) color: vec4<f32>,
    @location(3) conic: vec3<f32>,
};

@vertex
fn vertex(in: VertexInput) -> @builtin(position) vec4<f32> {
    return view.clip_from_world * vec4<f32>(in.position, 1.0);
}

@fragment
fn fragment() {
    discard;
}
