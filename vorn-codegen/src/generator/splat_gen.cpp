// Gaussian splat section: the billboard pipeline with its shaders, the .splat and .ply readers,
// and one loading block per splat cloud of the scene.
#include <algorithm>
#include <filesystem>
#include <string>

#include <vorn/base/unicode.hpp>

#include "codegen_templates.hpp"
#include "generator/lines.hpp"
#include "generator/section_util.hpp"
#include "template_render.hpp"
#include "vorn/codegen/feature_sections.hpp"
#include "vorn/codegen/gameplay.hpp"
#include "vorn/codegen/scene_gen.hpp"

namespace vorn::codegen {
namespace {

// Compares the extension without its dot, lowercased, so "a.SPLAT" matches. The empty check keeps
// substr(1) off a path with no extension, which yields false.
bool is_splat_file(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return !extension.empty() && base::unicode::to_lower(extension.substr(1)) == "splat";
}

// A splat with no file gets a placeholder component straight away. One with a file gets a
// SplatPending that names its asset-relative path and the format chosen from that path.
void splat_block(const std::string& name, const motor::GaussianSplatData& splat, std::string& out) {
  open_tagged_block("Splats", "tag.name", name, out);
  if (!splat.splat_path) {
    line(out, "        commands.entity(entity).insert(splat_placeholder());");
  } else {
    // Read at run time from the asset folder, then parsed by load_pending_splats.
    const std::string path = to_asset_relative(*splat.splat_path);
    line(out, "        commands.entity(entity).insert(SplatPending {{");
    line(out, "            file: asset_server.load::<RawAssetBytes>(\"{}\"),", StrLit{path});
    // Any extension other than .splat, including none, selects the Ply reader.
    line(out, "            format: SplatFileFormat::{},", is_splat_file(path) ? "Splat" : "Ply");
    line(out, "        }});");
  }
  close_tagged_block(out);
}

}  // namespace

std::string gen_splat_section(const std::vector<std::pair<std::string, motor::GaussianSplatData>>& splats,
                              bool declare_when_empty) {
  // With no clouds the section is left out, unless the caller asks for it anyway. Then the
  // pipeline, shaders and readers are still emitted around an empty blocks slot.
  if (splats.empty() && !declare_when_empty) return {};
  std::string blocks;
  for (const auto& [name, splat] : splats) splat_block(name, splat, blocks);
  return fill(templates::gameplay_splat_rs, {{"splat_shader", templates::gameplay_splat_wgsl},
                                              {"splat_prepass", templates::gameplay_splat_prepass_wgsl},
                                              {"blocks", blocks}});
}

// The compute variant is a separate template, filled only with its own WGSL shader; it takes no
// scene data.
std::string splat_compute_rs() {
  return fill(templates::gameplay_splat_compute_rs, {{"compute_shader", templates::gameplay_splat_compute_wgsl}});
}

}  // namespace vorn::codegen
