// Terrain section: a heightmap mesh, its material and a static triangle-mesh collider per terrain.
#include <algorithm>
#include <cstdint>
#include <string>

#include "codegen_templates.hpp"
#include "generator/lines.hpp"
#include "generator/section_util.hpp"
#include "template_render.hpp"
#include "vorn/codegen/feature_sections.hpp"
#include "vorn/codegen/scene_gen.hpp"

namespace vorn::codegen {
namespace {

constexpr std::uint32_t min_subdivisions = 4;
constexpr std::uint32_t max_subdivisions = 512;

void heightmap_pixels(const motor::TerrainData& terrain, std::string& out) {
  if (terrain.heightmap_path) {
    line(out, "        let heightmap = image::load_from_memory(include_bytes!(\"../../assets/{}\"))",
         StrLit{terrain_asset_path(*terrain.heightmap_path)});
    line(out, "            .expect(\"Terrain PNG invalide\")");
    line(out, "            .to_luma8();");
    line(out, "        let (img_w, img_h) = heightmap.dimensions();");
    line(out, "        let pixels = heightmap.into_raw();");
    return;
  }
  // A flat image gives the same heights whatever its side: past the largest grid, a bigger one
  // would only cost memory in the game.
  const std::uint64_t wanted = std::min<std::uint64_t>(terrain.subdivisions, max_subdivisions) + 1;
  const std::uint64_t side = std::max<std::uint64_t>(wanted, 3);
  line(out, "        // Sans heightmap : image grise uniforme.");
  line(out, "        let (img_w, img_h) = ({}_u32, {}_u32);", side, side);
  line(out, "        let pixels = vec![128_u8; {}];", side * side);
}

void terrain_block(const std::string& name, const motor::TerrainData& terrain, std::string& out) {
  open_tagged_block("Terrain", "tag.0", name, out);
  heightmap_pixels(terrain, out);
  const std::uint32_t subdivisions = std::clamp(terrain.subdivisions, min_subdivisions, max_subdivisions);
  line(out, "        let mesh = gen_heightmap_mesh(");
  line(out, "            &pixels,");
  line(out, "            img_w,");
  line(out, "            img_h,");
  line(out, "            {:.4},", F32{terrain.size_x});
  line(out, "            {:.4},", F32{terrain.size_z});
  line(out, "            {:.4},", F32{terrain.height_scale});
  line(out, "            {},", subdivisions);
  line(out, "            {:.4},", F32{terrain.texture_scale});
  line(out, "        );");
  line(out, "        let collider = avian3d::prelude::Collider::trimesh_from_mesh_with_config(");
  line(out, "            &mesh,");
  line(out, "            avian3d::prelude::TrimeshFlags::FIX_INTERNAL_EDGES,");
  line(out, "        )");
  line(out, "        .expect(\"Collider terrain invalide\");");
  if (terrain.texture_path) {
    line(out, "        let texture = Some(terrain_texture(&asset_server, \"{}\"));",
         StrLit{terrain_asset_path(*terrain.texture_path)});
  } else {
    line(out, "        let texture: Option<Handle<Image>> = None;");
  }
  line(out, "        commands.entity(entity).insert((");
  line(out, "            Mesh3d(meshes.add(mesh)),");
  line(out, "            MeshMaterial3d(materials.add(StandardMaterial {{");
  line(out, "                base_color_texture: texture,");
  line(out, "                ..default()");
  line(out, "            }})),");
  line(out, "            avian3d::prelude::RigidBody::Static,");
  line(out, "            avian3d::prelude::Restitution::ZERO,");
  line(out, "            collider,");
  line(out, "        ));");
  close_tagged_block(out);
}

}  // namespace

std::string terrain_asset_path(std::string_view path) {
  std::string normalised(path);
  std::ranges::replace(normalised, '\\', '/');
  constexpr std::string_view assets = "assets/";
  if (normalised.starts_with(assets)) return normalised.substr(assets.size());
  return to_asset_relative(normalised);
}

std::string gen_terrain_section(const std::vector<std::pair<std::string, motor::TerrainData>>& terrains,
                                bool declare_when_empty) {
  if (terrains.empty() && !declare_when_empty) return {};
  std::string blocks;
  for (const auto& [name, terrain] : terrains) terrain_block(name, terrain, blocks);
  return fill(templates::gameplay_terrain_rs, {{"blocks", blocks}});
}

}  // namespace vorn::codegen
