// Rendu des splats par compute shader : un thread par pixel parcourt les splats triés de l'avant
// vers l'arrière et compose leurs gaussiennes jusqu'à saturation.
struct Splat {
    center: vec2<f32>,
    radius: f32,
    depth: f32,
    conic: vec4<f32>,
    color: vec4<f32>,
};

struct Params {
    size: vec2<u32>,
    count: u32,
    padding: u32,
};

@group(0) @binding(0) var output: texture_storage_2d<rgba8unorm, write>;
@group(0) @binding(1) var<storage, read> splats: array<Splat>;
@group(0) @binding(2) var<uniform> params: Params;

@compute @workgroup_size(8, 8, 1)
fn rasterize(@builtin(global_invocation_id) id: vec3<u32>) {
    if (id.x >= params.size.x || id.y >= params.size.y) {
        return;
    }
    let pixel = vec2<f32>(f32(id.x) + 0.5, f32(id.y) + 0.5);
    var color = vec3<f32>(0.0, 0.0, 0.0);
    var transmittance = 1.0;
    for (var i = 0u; i < params.count; i = i + 1u) {
        let splat = splats[i];
        let d = pixel - splat.center;
        if (abs(d.x) > splat.radius || abs(d.y) > splat.radius) {
            continue;
        }
        let sigma = 0.5 * (splat.conic.x * d.x * d.x + 2.0 * splat.conic.y * d.x * d.y + splat.conic.z * d.y * d.y);
        if (sigma > 4.5) {
            continue;
        }
        let alpha = min(0.99, splat.color.a * exp(-sigma));
        if (alpha < 0.004) {
            continue;
        }
        color = color + splat.color.rgb * alpha * transmittance;
        transmittance = transmittance * (1.0 - alpha);
        if (transmittance < 0.004) {
            break;
        }
    }
    let coverage = 1.0 - transmittance;
    // Couleur non prémultipliée : l'image est affichée par l'UI avec un mélange alpha ordinaire.
    textureStore(output, vec2<i32>(id.xy), vec4<f32>(color / max(coverage, 0.0001), coverage));
}
