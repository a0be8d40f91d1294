// Mesh and StandardMaterial of a built-in primitive.
#include <cmath>
#include <string_view>

#include "generator/entity_parts.hpp"
#include "generator/lines.hpp"

namespace vorn::codegen {
namespace {

// Any other shape string, empty included, gives the default cuboid.
std::string_view primitive_mesh(std::string_view shape) {
  if (shape == "Cone") return "Cone::default()";
  if (shape == "Cylinder") return "Cylinder::default()";
  if (shape == "Sphere") return "Sphere::default()";
  if (shape == "Capsule") return "Capsule3d::default()";
  if (shape == "Plane") return "Plane3d::default()";
  return "Cuboid::default()";
}

// Mask uses a fixed cutoff of 0.5; any other string means Opaque.
std::string_view alpha_mode(std::string_view mode) {
  if (mode == "Mask") return "AlphaMode::Mask(0.5)";
  if (mode == "Blend") return "AlphaMode::Blend";
  return "AlphaMode::Opaque";
}

// `!=` is true for NaN, so a NaN component counts as a change.
bool has_uv_transform(const motor::MaterialData& material) {
  // A scale of (1, 1) with an offset of (0, 0) is the identity, so no uv_transform line is written
  // and the field keeps its default.
  return material.uv_scale[0] != 1.0f || material.uv_scale[1] != 1.0f || material.uv_offset[0] != 0.0f ||
         material.uv_offset[1] != 0.0f;
}

void gen_base_color(std::string_view ind, const std::array<float, 4>& c, std::string& out) {
  line(out, "{}        base_color: Color::srgba({:.6}, {:.6}, {:.6}, {:.6}),", ind, F32{c[0]}, F32{c[1]},
       F32{c[2]}, F32{c[3]});
}

// The emissive colour is multiplied by its strength before it is written: colour (1, 0.5, 0) at
// strength 2 gives LinearRgba::new(2, 1, 0, 1.0). Its alpha is always 1.0.
void gen_material_fields(std::string_view ind, const motor::MaterialData& material, std::string& out) {
  gen_base_color(ind, material.base_color, out);
  line(out, "{}        metallic: {:.6},", ind, F32{material.metallic});
  line(out, "{}        perceptual_roughness: {:.6},", ind, F32{material.roughness});
  const float strength = material.emissive_strength;
  line(out, "{}        emissive: LinearRgba::new({:.6}, {:.6}, {:.6}, 1.0),", ind,
       F32{material.emissive_color[0] * strength}, F32{material.emissive_color[1] * strength},
       F32{material.emissive_color[2] * strength});
  line(out, "{}        reflectance: {:.6},", ind, F32{material.reflectance});
  line(out, "{}        alpha_mode: {},", ind, alpha_mode(material.alpha_mode));
  if (material.custom_shader_path) {
    line(out, "{}        // TODO: custom shader — charger et appliquer '{}'", ind,
         LineText{*material.custom_shader_path});
  }
  if (has_uv_transform(material)) {
    // An Affine2 built from the scale, an angle of zero and the offset as the translation.
    line(out, "{}        uv_transform: bevy::math::Affine2::from_scale_angle_translation(", ind);
    line(out, "{}            bevy::math::Vec2::new({:.6}, {:.6}), 0.0_f32,", ind, F32{material.uv_scale[0]},
         F32{material.uv_scale[1]});
    line(out, "{}            bevy::math::Vec2::new({:.6}, {:.6}),", ind, F32{material.uv_offset[0]},
         F32{material.uv_offset[1]});
    line(out, "{}        ),", ind);
  }
}

// An absent path writes nothing. A present one is first made relative to the assets folder. With
// repeat set, the image loads with a sampler that repeats on both axes, so UVs beyond 0..1 (for
// example a scale of 4) tile instead of following the default sampler.
void gen_texture(std::string_view ind, std::string_view field, const std::optional<std::string>& path, bool repeat,
                 std::string& out) {
  if (!path) return;
  const std::string relative = to_asset_relative(*path);
  if (repeat) {
    line(out,
         "{}        {}: Some(asset_server.load_with_settings::<bevy::prelude::Image, "
         "bevy::image::ImageLoaderSettings>(\"{}\", |s| {{ s.sampler = "
         "bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor {{ address_mode_u: "
         "bevy::image::ImageAddressMode::Repeat, address_mode_v: bevy::image::ImageAddressMode::Repeat, "
         "..Default::default() }}); }})),",
         ind, field, StrLit{relative});
  } else {
    line(out, "{}        {}: Some(asset_server.load(\"{}\")),", ind, field, StrLit{relative});
  }
}

}  // namespace

void gen_primitive_mesh(std::string_view ind, const motor::SavedEntity& entity, std::string& out) {
  // The caller must have checked mesh_primitive: it is dereferenced without a test, and gen_mesh
  // calls this only when the primitive is set.
  const auto& primitive = *entity.mesh_primitive;
  line(out, "{}    Mesh3d(meshes.add({})),", ind, primitive_mesh(primitive.shape));
  line(out, "{}    MeshMaterial3d(materials.add(StandardMaterial {{", ind);
  // A material replaces the primitive's own colour; without one, only base_color from
  // primitive.color is written.
  if (entity.material) {
    gen_material_fields(ind, *entity.material, out);
  } else {
    gen_base_color(ind, primitive.color, out);
  }
  // Repeat comes only from a material, so a primitive without one loads every texture with the
  // default sampler; the one flag covers all five textures.
  const bool repeat = entity.material && entity.material->texture_repeat;
  gen_texture(ind, "base_color_texture", primitive.base_color_texture, repeat, out);
  gen_texture(ind, "emissive_texture", primitive.emissive_texture, repeat, out);
  gen_texture(ind, "normal_map_texture", primitive.normal_map_texture, repeat, out);
  gen_texture(ind, "metallic_roughness_texture", primitive.metallic_roughness_texture, repeat, out);
  gen_texture(ind, "occlusion_texture", primitive.occlusion_texture, repeat, out);
  // ..default() fills every StandardMaterial field that was not written.
  line(out, "{}        ..default()", ind);
  line(out, "{}    }})),", ind);
}

}  // namespace vorn::codegen
