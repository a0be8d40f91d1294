// Custom shader section: one material extension per shader file, applied at start-up to the named
// entities that use it.
#include <string>

#include "codegen_templates.hpp"
#include "generator/lines.hpp"
#include "template_render.hpp"
#include "vorn/codegen/feature_sections.hpp"
#include "vorn/codegen/scene_gen.hpp"

namespace vorn::codegen {

std::string gen_custom_shader_section(const std::vector<ShaderGroup>& groups) {
  if (groups.empty()) return {};
  std::string out(templates::gameplay_custom_shader_rs);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const ShaderGroup& group = groups[i];
    std::string names;
    // Escaped so that any entity name gives a valid literal; ordinary names read as they are.
    for (const auto& name : group.entity_names) line(names, "        \"{}\",", StrLit{name});
    out += fill(templates::gameplay_custom_shader_group_rs,
                {{"index", std::to_string(i)},
                 {"shader_path_doc", rust::one_line(group.shader_path)},
                 {"shader_path", rust::escape_str(to_asset_relative(group.shader_path))},
                 {"target_names", names}});
  }
  return out;
}

}  // namespace vorn::codegen
