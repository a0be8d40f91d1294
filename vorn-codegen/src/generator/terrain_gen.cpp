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

// Bounds for the subdivision count written into TerrainShape: 2 becomes 4 and 1000 becomes 512.
constexpr std::uint32_t min_subdivisions = 4;
constexpr std::uint32_t max_subdivisions = 512;

// Writes the TerrainShape literal that both branches of terrain_block use. Floats pass through F32
// with four decimals, and the subdivisions are clamped here rather than by the caller.
void shape_fields(const motor::TerrainData& terrain, std::string& out) {
  const std::uint32_t subdivisions = std::clamp(terrain.subdivisions, min_subdivisions, max_subdivisions);
  line(out, "        let shape = TerrainShape {{");
  line(out, "            size_x: {:.4},", F32{terrain.size_x});
  line(out, "            size_z: {:.4},", F32{terrain.size_z});
  line(out, "            height_scale: {:.4},", F32{terrain.height_scale});
  line(out, "            subdivisions: {},", subdivisions);
  line(out, "            texture_scale: {:.4},", F32{terrain.texture_scale});
  line(out, "        }};");
}

// Terrain blocks test tag.0, where splat blocks test tag.name. The optional texture is resolved
// through terrain_asset_path before the heightmap branch picks deferred or immediate insertion.
void terrain_block(const std::string& name, const motor::TerrainData& terrain, std::string& out) {
  open_tagged_block("Terrain", "tag.0", name, out);
  shape_fields(terrain, out);
  if (terrain.texture_path) {
    line(out, "        let texture = Some(terrain_texture(&asset_server, \"{}\"));",
         StrLit{terrain_asset_path(*terrain.texture_path)});
  } else {
    line(out, "        let texture: Option<Handle<Image>> = None;");
  }
  if (terrain.heightmap_path) {
    // Read at run time from the asset folder (the APK's on Android): a project exported without
    // its assets still builds.
    line(out, "        commands.entity(entity).insert(TerrainPending {{");
    line(out, "            heightmap: asset_server.load::<RawAssetBytes>(\"{}\"),",
         StrLit{terrain_asset_path(*terrain.heightmap_path)});
    line(out, "            shape,");
    line(out, "            texture,");
    line(out, "        }});");
  } else {
    // A flat image gives the same heights whatever its side: past the largest grid, a bigger one
    // would only cost memory in the game.
    const std::uint64_t wanted = std::min<std::uint64_t>(terrain.subdivisions, max_subdivisions) + 1;
    // Traced: 0 subdivisions gives wanted 1, raised to side 3. 64 gives 65. 1000 is first capped
    // to 512 and gives 513. The floor of 3 keeps the image at least 3 by 3.
    const std::uint64_t side = std::max<std::uint64_t>(wanted, 3);
    line(out, "        // Sans heightmap : image grise uniforme.");
    line(out, "        let pixels = flat_heightmap({});", side);
    line(out, "        insert_terrain(");
    line(out, "            &mut commands,");
    line(out, "            &mut meshes,");
    line(out, "            &mut materials,");
    line(out, "            entity,");
    line(out, "            &pixels,");
    // The same side is passed as width and height, so the flat image is square.
    line(out, "            {},", side);
    line(out, "            {},", side);
    line(out, "            shape,");
    line(out, "            texture,");
    line(out, "        );");
  }
  close_tagged_block(out);
}

}  // namespace

// Backslashes become slashes first, so Windows paths match the prefix test. "assets\maps\h.png"
// gives "maps/h.png" directly; any path without the "assets/" prefix goes to to_asset_relative.
std::string terrain_asset_path(std::string_view path) {
  std::string normalised(path);
  std::ranges::replace(normalised, '\\', '/');
  constexpr std::string_view assets = "assets/";
  if (normalised.starts_with(assets)) return normalised.substr(assets.size());
  return to_asset_relative(normalised);
}

std::string gen_terrain_section(const std::vector<std::pair<std::string, motor::TerrainData>>& terrains,
                                bool declare_when_empty) {
  // Same rule as the splat section: an empty list yields nothing unless declare_when_empty keeps
  // the template with an empty blocks slot.
  if (terrains.empty() && !declare_when_empty) return {};
  std::string blocks;
  for (const auto& [name, terrain] : terrains) terrain_block(name, terrain, blocks);
  return fill(templates::gameplay_terrain_rs, {{"blocks", blocks}});
}

}  // namespace vorn::codegen
