// Particle section: CPU emitters on the entities tagged with an emitter's name.
#include <array>
#include <string>

#include "codegen_templates.hpp"
#include "generator/lines.hpp"
#include "generator/section_util.hpp"
#include "template_render.hpp"
#include "vorn/codegen/feature_sections.hpp"

namespace vorn::codegen {
namespace {

// Writes one LinearRgba field at the emitter struct's field indentation.
void colour_line(std::string_view field, const std::array<float, 4>& c, std::string& out) {
  line(out, "            {}: LinearRgba::new({:.4}, {:.4}, {:.4}, {:.4}),", field, F32{c[0]}, F32{c[1]},
       F32{c[2]}, F32{c[3]});
}

}  // namespace

std::string gen_particle_section(const std::vector<std::pair<std::string, motor::ParticleData>>& particles,
                                 bool declare_when_empty) {
  // Returns nothing for an empty list unless declare_when_empty is set; in that case the template
  // is filled with no blocks.
  if (particles.empty() && !declare_when_empty) return {};
  std::string blocks;
  for (const auto& [name, p] : particles) {
    // The emitter's name is compared with tag.0, the string that scene.rs writes into
    // ParticleEmitterTag on Particle entities.
    open_tagged_block("Émetteur", "tag.0", name, blocks);
    line(blocks, "        commands.entity(entity).insert(ParticleEmitter {{");
    line(blocks, "            rate: {:.4},", F32{p.rate});
    line(blocks, "            lifetime: {:.4},", F32{p.lifetime});
    line(blocks, "            speed: {:.4},", F32{p.speed});
    // The spread is stored in degrees; the generated code converts it with to_radians.
    line(blocks, "            spread_rad: {:.4}.to_radians(),", F32{p.spread});
    colour_line("color_start", p.color_start, blocks);
    colour_line("color_end", p.color_end, blocks);
    line(blocks, "            size_start: {:.4},", F32{p.size_start});
    line(blocks, "            size_end: {:.4},", F32{p.size_end});
    line(blocks, "            gravity: {:.4},", F32{p.gravity});
    // Each tagged entity gets its own emitter, with timer and counter starting at zero.
    line(blocks, "            timer: 0.0,");
    line(blocks, "            counter: 0,");
    line(blocks, "        }});");
    close_tagged_block(blocks);
  }
  return fill(templates::gameplay_particle_rs, {{"blocks", blocks}});
}

}  // namespace vorn::codegen
