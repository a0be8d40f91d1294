// src/gen/gameplay.rs: the fixed player and camera blocks in the variant the scene needs, then the
// sections of its features, in a fixed order.
#include "vorn/codegen/gameplay.hpp"

#include <string>

#include "codegen_templates.hpp"
#include "vorn/codegen/feature_sections.hpp"
#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

namespace t = templates;

// apply_vertical_physics, the desktop and Android player_movement_system, the touch controls with
// the camera orbit (one variant for both), camera_follow_system.
void player_and_camera_blocks(bool physics, std::string& out) {
  out += physics ? t::gameplay_physics_vertical_rs : t::gameplay_kinematic_vertical_rs;
  out += physics ? t::gameplay_physics_movement_desktop_rs : t::gameplay_kinematic_movement_desktop_rs;
  out += physics ? t::gameplay_physics_movement_android_rs : t::gameplay_kinematic_movement_android_rs;
  out += t::gameplay_touch_orbit_rs;
  out += physics ? t::gameplay_physics_camera_follow_rs : t::gameplay_kinematic_camera_follow_rs;
}

}  // namespace

// A kind's flag also holds for entities of that kind without their record; scene.rs tags them and
// lib.rs registers the section's systems all the same, so each section is declared whenever its
// flag or its list says so.
std::string gen_gameplay_rs(const motor::SavedScene& scene, const SceneFeatures& f, std::string_view lang) {
  std::string out = banner_generated(lang);
  out.reserve(out.size() + 96 * 1024);
  out += t::gameplay_header_rs;
  player_and_camera_blocks(f.needs_physics, out);
  out += gen_gltf_animation_section(scene.entities, f.has_gltf_animations);
  out += gen_custom_shader_section(f.shader_groups);
  out += gen_hud_section(f.hud_elements, f.has_hud);
  if (f.has_triggers || !f.triggers.empty()) out += t::gameplay_trigger_rs;
  out += gen_path_section(f.paths, f.has_paths);
  out += gen_particle_section(f.particles, f.has_particles);
  if (f.save_load) out += t::gameplay_save_load_rs;
  if (f.has_navigation || !f.navigators.empty()) out += t::gameplay_navigation_rs;
  if (f.has_terrain || f.has_splats || !f.terrains.empty() || !f.splats.empty()) out += t::gameplay_raw_asset_bytes_rs;
  out += gen_terrain_section(f.terrains, f.has_terrain);
  out += gen_splat_section(f.splats, f.has_splats);
  return out;
}

}  // namespace vorn::codegen
