// Path section: followers that move along the waypoints of a named path.
#include <string>

#include "codegen_templates.hpp"
#include "generator/lines.hpp"
#include "generator/section_util.hpp"
#include "template_render.hpp"
#include "vorn/codegen/feature_sections.hpp"

namespace vorn::codegen {

std::string gen_path_section(const std::vector<std::pair<std::string, motor::PathData>>& paths,
                             bool declare_when_empty) {
  // Returns nothing for an empty list unless declare_when_empty is set, in which case the template
  // gets no blocks.
  if (paths.empty() && !declare_when_empty) return {};
  std::string blocks;
  for (const auto& [name, path] : paths) {
    // The path's name is compared with tag.0, the string that scene.rs writes into PathFollowerTag
    // on Path entities.
    open_tagged_block("Chemin", "tag.0", name, blocks);
    line(blocks, "        commands.entity(entity).insert(PathFollower {{");
    line(blocks, "            points: vec![");
    // The waypoints are written in their stored order; an empty list gives an empty vec![].
    for (const auto& p : path.points) {
      line(blocks, "                bevy::prelude::Vec3::new({:.4}, {:.4}, {:.4}),", F32{p[0]}, F32{p[1]},
           F32{p[2]});
    }
    line(blocks, "            ],");
    line(blocks, "            speed: {:.4},", F32{path.speed});
    // fmt writes a bool as true or false, which is valid Rust.
    line(blocks, "            closed: {},", path.closed);
    // A follower starts at the first waypoint, with t at zero.
    line(blocks, "            current: 0,");
    line(blocks, "            t: 0.0,");
    line(blocks, "        }});");
    close_tagged_block(blocks);
  }
  return fill(templates::gameplay_path_rs, {{"blocks", blocks}});
}

}  // namespace vorn::codegen
