/*
 * Builds the text of the generated Rust project's Cargo.toml, lib.rs, desktop main and build
 * script by filling embedded templates with strings computed here from the project name, the scene
 * features and the options. Each public entry point computes its pieces independently and passes
 * them to fill, which aborts on any mismatch between slots and values. The project name is turned
 * into three names by separate rules: the package and binary names keep Unicode letters and use
 * hyphens, while the crate identifier keeps only ASCII and uses underscores. state_variants is
 * called by both state_enum and registrations, and it gives the same result for the same config,
 * so the #[default] variant and the registered initial state are the same identifier.
 */
#include "vorn/codegen/template.hpp"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <vorn/base/unicode.hpp>
#include <vorn/base/utf8.hpp>

#include "codegen_templates.hpp"
#include "rust_ident.hpp"
#include "template_render.hpp"
#include "vorn/codegen/rust_format.hpp"
#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

namespace t = templates;

// Works byte by byte, which is correct for the ASCII sets passed here (" _" and " -"), because no
// byte of a multi-byte UTF-8 sequence is ASCII.
std::string replace_chars(std::string text, std::string_view from, char to) {
  for (char& c : text) {
    if (from.find(c) != std::string_view::npos) c = to;
  }
  return text;
}

// Body of a TOML basic string: backslash, quote and control characters escaped.
std::string toml_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          out += fmt::format("\\u{:04X}", static_cast<unsigned>(static_cast<unsigned char>(c)));
        } else {
          out += c;
        }
    }
  }
  return out;
}

// The name a project gets when its own name leaves nothing usable.
constexpr std::string_view fallback_name = "game";

// Crates that the generated project names in its code.
constexpr std::string_view used_crates[] = {
    "alloc", "avian3d", "bevy", "bevy_water", "bytemuck", "core", "image",
    "proc_macro", "serde", "serde_json", "std", "test", "vorn_debug", "winresource",
};

// Compared against the whole mapped binary name, so only an exact match such as "deps" is changed;
// "deps2" is left alone.
constexpr std::string_view cargo_build_folders[] = {"build", "deps", "examples", "incremental"};

// Decodes one code point at a time and stops at the first alphanumeric one. After the name
// mapping, an input such as "  " or "!!" becomes "--" or "!!", gives false, and leads to the
// fallback name.
bool has_alphanumeric(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (base::unicode::is_alphanumeric(base::utf8::next_code_point(text, pos))) return true;
  }
  return false;
}

// Only ASCII white space; trim_end and is_blank leave Unicode spaces in place.
constexpr std::string_view white_space = " \t\r\n\f\v";

// Returns a view into `text`, and an empty view when the text is all white space.
std::string_view trim_end(std::string_view text) {
  const auto end = text.find_last_not_of(white_space);
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Each line without its trailing white space, the whole without trailing blank lines.
std::string trim_line_ends(std::string_view text) {
  // Example: "a  \r\n\n  \n" gives the lines "a", "" and "", which build "a\n\n\n"; the final
  // trim_end then leaves "a". Because '\r' counts as white space, CRLF line ends come out as LF.
  std::string out;
  while (!text.empty()) {
    const auto end = text.find('\n');
    out.append(trim_end(text.substr(0, end)));
    out += '\n';
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return std::string(trim_end(out));
}

// Also true for empty text.
bool is_blank(std::string_view text) { return text.find_first_not_of(white_space) == std::string_view::npos; }

// One line per crate, in a fixed order. avian3d is written once even when both physics and terrain
// need it, and its source is either the vendored path or the registry version in
// avian_registry_version.
std::string optional_dependencies(const CargoOptions& options) {
  std::string lines;
  if (options.has_ocean) lines += "bevy_water = \"0.18\"\n";
  if (options.needs_physics || options.has_terrain) {
    lines += options.avian_vendored
                 ? std::string("avian3d = { path = \"vendor/avian3d\", features = [\"3d\"] }\n")
                 : fmt::format("avian3d = {{ version = \"{}\", features = [\"3d\"] }}\n", avian_registry_version);
  }
  if (options.save_load) lines += "serde = { version = \"1\", features = [\"derive\"] }\nserde_json = \"1\"\n";
  if (options.has_terrain) {
    lines += "image = { version = \"0.25\", default-features = false, features = [\"png\"] }\n";
  }
  return lines;
}

// A config that exists but lists no states counts as having none. This also keeps state_variants
// away from an empty list, where names[initial] would be out of range.
bool has_game_states(const SceneFeatures& features) {
  return features.game_states && !features.game_states->states.empty();
}

std::string imports(const SceneFeatures& features) {
  std::string lines;
  if (features.has_ocean) lines += "use bevy_water::{WaterPlugin, WaterSettings};\n";
  if (!features.shader_groups.empty()) lines += "use bevy::pbr::ExtendedMaterial;\n";
  if (has_game_states(features)) lines += "use bevy::state::app::AppExtStates;\n";
  return lines;
}

// The enum's variants in the scene's order: each state name as a Rust identifier, made unique.
// The initial state is the first one named `initial`, else the first state, so that the enum
// always has its one default.
struct StateVariants {
  // Same order and length as config.states.
  std::vector<std::string> names;
  // Index into names of the variant marked #[default].
  std::size_t initial = 0;
};

// Each name goes through rust_identifier, with "State" as the fallback, and then through
// UniqueNames. For example, the states ["Play", "Play", ""] give Play, Play_2 and State. The
// initial state is matched against the original text, not against the identifier made from it.
StateVariants state_variants(const motor::GameStatesConfig& config) {
  StateVariants variants;
  UniqueNames taken;
  std::optional<std::size_t> initial;
  for (std::size_t i = 0; i < config.states.size(); ++i) {
    variants.names.push_back(taken.take(rust_identifier(config.states[i], "State")));
    // Checking `!initial` keeps the first match when the initial name appears more than once.
    if (!initial && config.states[i] == config.initial) initial = i;
  }
  variants.initial = initial.value_or(0);
  return variants;
}

// Exactly one variant line gets the #[default] line above it. Every variant line is indented four
// spaces and ends with a comma.
std::string state_enum(const SceneFeatures& features) {
  if (!has_game_states(features)) return {};
  const StateVariants variants = state_variants(*features.game_states);
  std::string lines;
  for (std::size_t i = 0; i < variants.names.size(); ++i) {
    if (i == variants.initial) lines += "    #[default]\n";
    lines += fmt::format("    {},\n", variants.names[i]);
  }
  return fill(t::project_lib_state_enum_rs, {{"variants", lines}});
}

std::string modules(const SceneFeatures& features) {
  std::string lines;
  if (needs_gameplay_module(features)) lines += "    pub mod gameplay;\n";
  if (features.has_splats) lines += "    pub mod splat_compute;\n";
  return lines;
}

// The four components, in array order and separated by commas, each formatted through rust::F32
// with six decimals.
std::string srgba(const std::array<float, 4>& c) {
  return fmt::format("{:.6}, {:.6}, {:.6}, {:.6}", rust::F32{c[0]}, rust::F32{c[1]}, rust::F32{c[2]}, rust::F32{c[3]});
}

std::string ocean_section(const SceneFeatures& features, const OceanSettings& settings) {
  if (!features.has_ocean) return {};
  motor::OceanData ocean;
  // When the scene has an ocean but the settings carry no ocean data, the fixed values below are
  // used instead.
  if (settings.ocean) {
    ocean = *settings.ocean;
  } else {
    ocean.amplitude = 0.5f;
    ocean.spawn_tiles = {6, 6};
    ocean.deep_color = {0.2f, 0.41f, 0.54f, 1.0f};
    ocean.shallow_color = {0.45f, 0.78f, 0.81f, 1.0f};
    ocean.clarity = 0.25f;
  }
  // Only the height is written with the `_f32` suffix; the other floats get an empty suffix.
  const std::string height = rust::f32_expr(settings.height, 3, "_f32");
  const std::string amplitude = rust::f32_expr(ocean.amplitude, 3, "");
  const std::string tiles_x = std::to_string(ocean.spawn_tiles[0]);
  const std::string tiles_z = std::to_string(ocean.spawn_tiles[1]);
  const std::string deep = srgba(ocean.deep_color);
  const std::string shallow = srgba(ocean.shallow_color);
  const std::string clarity = rust::f32_expr(ocean.clarity, 3, "");
  return fill(t::project_lib_ocean_rs, {{"height", height},
                                        {"amplitude", amplitude},
                                        {"tiles_x", tiles_x},
                                        {"tiles_z", tiles_z},
                                        {"deep_color", deep},
                                        {"shallow_color", shallow},
                                        {"clarity", clarity}});
}

// The optional systems and resources chained on the app, in their fixed order.
std::string registrations(const SceneFeatures& features) {
  // The order of this array is the order of the generated chain. raw_asset_bytes is registered
  // once when terrain, splats or both are present, and it comes before both of their own groups.
  const std::pair<bool, std::string_view> groups[] = {
      {features.has_player, t::project_registrations_player_rs},
      {features.has_gltf_animations, t::project_registrations_gltf_animations_rs},
      {features.has_hud, t::project_registrations_hud_rs},
      {features.has_triggers, t::project_registrations_triggers_rs},
      {features.has_paths, t::project_registrations_paths_rs},
      {features.has_particles, t::project_registrations_particles_rs},
      {features.save_load, t::project_registrations_save_load_rs},
      {features.has_navigation, t::project_registrations_navigation_rs},
      {features.has_terrain || features.has_splats, t::project_registrations_raw_asset_bytes_rs},
      {features.has_terrain, t::project_registrations_terrain_rs},
      {features.has_splats, t::project_registrations_splats_rs},
  };
  std::string lines;
  for (const auto& [wanted, text] : groups) {
    if (wanted) lines += fill(text);
  }
  // Uses the same variants as state_enum, so the initial state named here is the enum's #[default]
  // variant.
  if (has_game_states(features)) {
    const StateVariants variants = state_variants(*features.game_states);
    lines += fill(t::project_registrations_game_states_rs, {{"initial", variants.names[variants.initial]}});
  }
  // One registration per shader group; index i matches the CustomShader{i} plugin that after_chain
  // adds.
  for (std::size_t i = 0; i < features.shader_groups.size(); ++i) {
    lines += fill(t::project_registrations_custom_shader_rs, {{"index", std::to_string(i)}});
  }
  return lines;
}

// Statements on `app` between the chain and the user plugins.
std::string after_chain(const SceneFeatures& features) {
  // Plugin lines come in a fixed order: physics, then the splat plugin, then one MaterialPlugin
  // per shader group (CustomShader0, CustomShader1, …). The splat compute template and the Android
  // joystick template are appended after them.
  std::string lines;
  if (features.needs_physics) lines += "    app.add_plugins(avian3d::prelude::PhysicsPlugins::default());\n";
  if (features.has_splats) lines += "    app.add_plugins(gen::gameplay::SplatPlugin);\n";
  for (std::size_t i = 0; i < features.shader_groups.size(); ++i) {
    lines += fmt::format(
        "    app.add_plugins(MaterialPlugin::<ExtendedMaterial<StandardMaterial, gen::gameplay::CustomShader{}>>::default());\n",
        i);
  }
  if (features.has_splats) lines += fill(t::project_lib_splat_compute_rs);
  if (features.has_player) lines += fill(t::project_lib_android_joystick_rs);
  return lines;
}

// When both are present, HooksPlugin takes precedence over the build function; neither gives an
// empty string. The French comments are emitted exactly as written, whatever the language.
std::string hooks_wiring(const HooksExtensions& hooks) {
  if (hooks.has_hooks_plugin) {
    return "\n    // hooks.rs expose un `HooksPlugin` — enregistrement idiomatique Bevy.\n"
           "    app.add_plugins(gen::hooks::HooksPlugin);\n";
  }
  if (hooks.has_build_fn) {
    return "\n    // hooks.rs expose `pub fn build(app: &mut App)` — point d'extension.\n"
           "    gen::hooks::build(&mut app);\n";
  }
  return {};
}

}  // namespace

// Example: "3D Game" becomes "3d-game", and because '3' can continue an identifier but not start
// one, the result is "_3d-game". A first '-' also gets the '_' prefix, so "-x" gives "_-x".
// Non-ASCII letters are kept.
std::string package_name(std::string_view project_name) {
  // Cargo takes letters, digits, '-' and '_', starting with a letter or '_'.
  const std::string lower = replace_chars(base::unicode::to_lower(project_name), " _", '-');
  if (!has_alphanumeric(lower)) return std::string(fallback_name);
  std::string name;
  std::size_t pos = 0;
  while (pos < lower.size()) {
    const std::size_t start = pos;
    const char32_t c = base::utf8::next_code_point(lower, pos);
    // '-' is allowed even though it is not XID_Continue. Any other disallowed code point, such as
    // '!' or '.', becomes '-'.
    const bool allowed = c == U'-' || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_CONTINUE);
    if (name.empty() && !(c == U'_' || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_START))) name += '_';
    if (allowed) {
      name.append(lower, start, pos - start);
    } else {
      name += '-';
    }
  }
  return name;
}

// Same string as crate_identifier, so the [lib] name written by cargo_toml is the identifier that
// the desktop binary uses.
std::string library_name(std::string_view project_name) { return crate_identifier(project_name); }

// Examples: "My Game!" gives "my_game_", "2048" gives "_2048", "Std" gives "std_game", "Match"
// gives "match_game", and "!!" gives "__" and then "game". A code point is kept only if its ASCII
// base is a lower-case letter, a digit or '_'.
std::string crate_identifier(std::string_view project_name) {
  // rustc takes only ASCII identifiers as the names of dependencies (the desktop binary depends on
  // the library): accents fall away (é gives e), anything else becomes '_'.
  const std::string lower = replace_chars(base::unicode::to_lower(project_name), " -", '_');
  std::string name;
  std::size_t pos = 0;
  while (pos < lower.size()) {
    const char c = base::unicode::ascii_base(base::utf8::next_code_point(lower, pos));
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    name += allowed ? c : '_';
  }
  // Empty input or an all-underscore result gives the fallback. This check runs before the digit
  // rule, so the fallback never gets a prefix.
  if (name.find_first_not_of('_') == std::string::npos) return std::string(fallback_name);
  // A Rust identifier cannot start with a digit.
  if (name[0] >= '0' && name[0] <= '9') name.insert(name.begin(), '_');
  // A keyword, or the name of a crate the project uses, would be ambiguous where the binary calls it.
  if (is_rust_keyword(name) || std::ranges::find(used_crates, name) != std::end(used_crates)) name += "_game";
  return name;
}

// Differs from package_name in two ways: a first character that cannot start an identifier gets no
// '_' prefix, and characters are kept by is_alphanumeric rather than by XID_Continue. So "3D Game"
// gives "3d-game" here but "_3d-game" as the package name. "Deps" gives "deps-game".
std::string binary_name(std::string_view project_name) {
  // The package name's first rule, which the play route follows to find the executable; characters
  // that a crate or file name cannot hold become '-'.
  const std::string lower = replace_chars(base::unicode::to_lower(project_name), " _", '-');
  if (!has_alphanumeric(lower)) return std::string(fallback_name);
  std::string name;
  std::size_t pos = 0;
  while (pos < lower.size()) {
    const std::size_t start = pos;
    const char32_t c = base::utf8::next_code_point(lower, pos);
    if (c == U'-' || c == U'_' || base::unicode::is_alphanumeric(c)) {
      name.append(lower, start, pos - start);
    } else {
      name += '-';
    }
  }
  // Cargo refuses binaries named like the folders of its build directory.
  if (std::ranges::find(cargo_build_folders, name) != std::end(cargo_build_folders)) name += "-game";
  return name;
}

// Every name is escaped for a TOML basic string, and the display name is the raw project name
// escaped. Blank user dependencies leave the user_dependencies slot empty, so that whole template,
// header included, is left out.
std::string cargo_toml(std::string_view project_name, const CargoOptions& options, std::string_view user_deps,
                       std::string_view lang) {
  const std::string banner = banner_generated_toml(lang);
  const std::string package = toml_escape(package_name(project_name));
  const std::string library = toml_escape(library_name(project_name));
  const std::string binary = toml_escape(binary_name(project_name));
  const std::string display = toml_escape(project_name);
  const std::string optional = optional_dependencies(options);
  const std::string user =
      is_blank(user_deps) ? std::string() : fill(t::project_user_dependencies_toml, {{"lines", trim_line_ends(user_deps)}});
  return fill(t::project_Cargo_toml, {{"banner", banner},
                                      {"package_name", package},
                                      {"library_name", library},
                                      {"binary_name", binary},
                                      {"display_name", display},
                                      {"optional_dependencies", optional},
                                      {"user_dependencies", user}});
}

// True for each feature in the group list of registrations and for any shader group. Game states
// alone do not need the module.
bool needs_gameplay_module(const SceneFeatures& f) {
  return f.has_player || f.has_gltf_animations || f.has_hud || f.has_triggers || f.has_paths || f.has_particles ||
         f.save_load || f.has_navigation || f.has_terrain || f.has_splats || !f.shader_groups.empty();
}

// Each piece is built separately. A feature that is absent yields an empty string, which leaves
// its slot in lib.rs empty.
std::string lib_rs(std::string_view project_name, const SceneFeatures& features, const OceanSettings& ocean,
                   const HooksExtensions& hooks, std::string_view lang) {
  const std::string banner = banner_generated(lang);
  const std::string display = rust::one_line(project_name);
  const std::string import_lines = imports(features);
  const std::string states = state_enum(features);
  const std::string module_lines = modules(features);
  const std::string ocean_lines = ocean_section(features, ocean);
  const std::string registration_lines = registrations(features);
  const std::string after = after_chain(features);
  const std::string wiring = hooks_wiring(hooks);
  return fill(t::project_lib_rs, {{"banner", banner},
                                  {"display_name", display},
                                  {"imports", import_lines},
                                  {"state_enum", states},
                                  {"modules", module_lines},
                                  {"ocean", ocean_lines},
                                  {"registrations", registration_lines},
                                  {"after_chain", after},
                                  {"hooks_wiring", wiring}});
}

// crate_ident is inserted unchecked, so it has to be the name that library_name gives the [lib] in
// Cargo.toml.
std::string main_rs_thin(std::string_view crate_ident, std::string_view lang) {
  return fill(t::project_desktop_rs, {{"banner", banner_generated(lang)}, {"crate_ident", crate_ident}});
}

// The template has no slots; fill aborts if it ever gains one.
std::string build_rs() { return fill(t::project_build_rs); }

}  // namespace vorn::codegen
