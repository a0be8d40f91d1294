# The fixed blocks of the generated project, embedded in vorn_codegen at build time as
# std::string_view constants (codegen_templates.hpp, namespace vorn::codegen::templates).
set(VORN_CODEGEN_TEMPLATES
  i18n/en/banner_generated.rs i18n/en/banner_generated.toml i18n/en/README.md
  i18n/en/hooks.rs i18n/en/user_plugins.rs i18n/en/Cargo.user.toml
  i18n/fr/banner_generated.rs i18n/fr/banner_generated.toml i18n/fr/README.md
  i18n/fr/hooks.rs i18n/fr/user_plugins.rs i18n/fr/Cargo.user.toml
  i18n/vi/banner_generated.rs i18n/vi/banner_generated.toml i18n/vi/README.md
  i18n/vi/hooks.rs i18n/vi/user_plugins.rs i18n/vi/Cargo.user.toml
  i18n/ja/banner_generated.rs i18n/ja/banner_generated.toml i18n/ja/README.md
  i18n/ja/hooks.rs i18n/ja/user_plugins.rs i18n/ja/Cargo.user.toml
  project/Cargo.toml
  project/user_dependencies.toml
  project/lib.rs
  project/lib_state_enum.rs
  project/lib_ocean.rs
  project/lib_splat_compute.rs
  project/lib_android_joystick.rs
  project/desktop.rs
  project/build.rs
  project/registrations/player.rs
  project/registrations/gltf_animations.rs
  project/registrations/hud.rs
  project/registrations/triggers.rs
  project/registrations/paths.rs
  project/registrations/particles.rs
  project/registrations/save_load.rs
  project/registrations/navigation.rs
  project/registrations/raw_asset_bytes.rs
  project/registrations/terrain.rs
  project/registrations/splats.rs
  project/registrations/game_states.rs
  project/registrations/custom_shader.rs
  gameplay/raw_asset_bytes.rs
  gameplay/header.rs
  gameplay/physics/vertical.rs
  gameplay/physics/movement_desktop.rs
  gameplay/physics/movement_android.rs
  gameplay/physics/camera_follow.rs
  gameplay/kinematic/vertical.rs
  gameplay/kinematic/movement_desktop.rs
  gameplay/kinematic/movement_android.rs
  gameplay/kinematic/camera_follow.rs
  gameplay/touch_orbit.rs
  gameplay/animation.rs
  gameplay/custom_shader.rs
  gameplay/custom_shader_group.rs
  gameplay/hud.rs
  gameplay/hud_label_update.rs
  gameplay/hud_bar_update.rs
  gameplay/trigger.rs
  gameplay/path.rs
  gameplay/particle.rs
  gameplay/save_load.rs
  gameplay/navigation.rs
  gameplay/terrain.rs
  gameplay/splat.rs
  gameplay/splat.wgsl
  gameplay/splat_prepass.wgsl
  gameplay/splat_compute.rs
  gameplay/splat_compute.wgsl
)

set(_templates_dir "${CMAKE_CURRENT_LIST_DIR}")
set(_templates_out "${CMAKE_CURRENT_BINARY_DIR}/generated")
list(TRANSFORM VORN_CODEGEN_TEMPLATES PREPEND "${_templates_dir}/" OUTPUT_VARIABLE _template_paths)
list(JOIN VORN_CODEGEN_TEMPLATES "," _template_list)

add_custom_command(
  OUTPUT "${_templates_out}/codegen_templates.hpp" "${_templates_out}/codegen_templates.cpp"
  COMMAND "${CMAKE_COMMAND}"
          "-DSOURCE_DIR=${_templates_dir}"
          "-DFILES=${_template_list}"
          "-DNAMESPACE=vorn::codegen::templates"
          "-DHEADER=${_templates_out}/codegen_templates.hpp"
          "-DSOURCE=${_templates_out}/codegen_templates.cpp"
          -P "${PROJECT_SOURCE_DIR}/cmake/EmbedTextFiles.cmake"
  DEPENDS ${_template_paths} "${PROJECT_SOURCE_DIR}/cmake/EmbedTextFiles.cmake"
  COMMENT "Embedding the project templates"
  VERBATIM)

set(VORN_CODEGEN_TEMPLATE_SOURCES "${_templates_out}/codegen_templates.cpp")
set(VORN_CODEGEN_TEMPLATE_INCLUDE_DIR "${_templates_out}")
