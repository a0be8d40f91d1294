// Splats gaussiens en billboards : chaque quad porte la couleur et la conique du splat.
#import bevy_pbr::mesh_view_bindings::view

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) uv: vec2<f32>,
    @location(2) color: vec4<f32>,
    @location(3) conic: vec3<f32>,
};

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) uv: vec2<f32>,
    @location(1) color: vec4<f32>,
    @location(2) conic: vec3<f32>,
};

@vertex
fn vertex(in: VertexInput) -> VertexOutput {
    var out: VertexOutput;
    // Les sommets sont déjà en coordonnées monde.
    out.clip_position = view.clip_from_world * vec4<f32>(in.position, 1.0);
    out.uv = in.uv;
    out.color = in.color;
    out.conic = in.conic;
    return out;
}

@fragment
fn fragment(in: VertexOutput) -> @location(0) vec4<f32> {
    let u = in.uv.x;
    let v = in.uv.y;
    let sigma = 0.5 * (in.conic.x * u * u + 2.0 * in.conic.y * u * v + in.conic.z * v * v);
    if (sigma > 4.5) {
        discard;
    }
    let alpha = in.color.a * exp(-sigma);
    if (alpha < 0.004) {
        discard;
    }
    return vec4<f32>(in.color.rgb, alpha);
}
