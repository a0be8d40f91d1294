// Cargo.toml, src/lib.rs, examples/desktop.rs and the names derived from the project name: the
// parts that vary with the scene. The golden projects pin the whole text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorn/codegen/template.hpp"
#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

// The text between the first line equal to `from` and the next line equal to `to`, exclusive.
std::string between(const std::string& text, std::string_view from, std::string_view to) {
  // Finds from followed by a newline; body is the first character after that newline.
  const auto start = text.find(std::string(from) + "\n");
  EXPECT_NE(start, std::string::npos) << from;
  // Returns early after recording the failure, so substr below never receives npos.
  if (start == std::string::npos) return {};
  const auto body = start + from.size() + 1;
  // The search starts at body - 1, the newline that ends from, so a to line right after from is
  // found and the result is empty. For "A\nB\nC\n" with from "A" and to "C": body is 2, "\nC\n" is
  // found at 3, and the substring taken from offset 2 with length 2 is "B\n", which keeps the last
  // line's newline.
  const auto end = text.find("\n" + std::string(to) + "\n", body - 1);
  EXPECT_NE(end, std::string::npos) << to;
  if (end == std::string::npos) return {};
  return text.substr(body, end + 1 - body);
}

// The package and binary names are lower case with separators turned into '-', and the crate name
// uses '_'. Each case traces a rule: "3D Game" gets a leading '_' in package and crate but not in
// the binary. Names with nothing usable ("", "!!!") become game. "Bevy" and "Fn" get a _game
// suffix on the crate, and "Build" gets a -game suffix on the binary.
TEST(ProjectNames, FollowTheirOwnRules) {
  const struct {
    const char* project;
    const char* package;
    const char* crate;  // the library name too
    const char* binary;
  } cases[] = {
      {"My Cool_Game", "my-cool-game", "my_cool_game", "my-cool-game"},
      {"My Cool-Game", "my-cool-game", "my_cool_game", "my-cool-game"},
      {"My Game", "my-game", "my_game", "my-game"},
      {"game", "game", "game", "game"},
      // Unicode lower case keeps non-ASCII letters in the package name; final sigma and dotted I
      // follow Unicode. The crate identifier is ASCII: rustc refuses other names for dependencies.
      {"ÉTÉ ΟΔΟΣ", "été-οδος", "ete_____", "été-οδος"},
      {"İ", "i\u0307", "i_", "i-"},
      {"日本", "日本", "game", "日本"},
      // Cargo refuses a leading digit and punctuation; the binary keeps the name the play route
      // looks for where a file name can hold it.
      {"a.b", "a-b", "a_b", "a-b"},
      {"3D Game", "_3d-game", "_3d_game", "3d-game"},
      {"Say \"Hi\"", "say--hi-", "say__hi_", "say--hi-"},
      {"", "game", "game", "game"},
      {"!!!", "game", "game", "game"},
      // Names the binary could not call unambiguously.
      {"Bevy", "bevy", "bevy_game", "bevy"},
      {"Fn", "fn", "fn_game", "fn"},
      {"Build", "build", "build", "build-game"},
  };
  // The crate column is checked against both library_name and crate_identifier, so the two must
  // agree for every case.
  for (const auto& c : cases) {
    EXPECT_EQ(package_name(c.project), c.package) << c.project;
    EXPECT_EQ(library_name(c.project), c.crate) << c.project;
    EXPECT_EQ(crate_identifier(c.project), c.crate) << c.project;
    EXPECT_EQ(binary_name(c.project), c.binary) << c.project;
  }
}

// The line that follows the optional dependency block in the generated Cargo.toml; between uses it
// as the closing marker.
constexpr std::string_view dependencies_end = "# Icône Windows : build.rs intègre assets/app_icon.ico dans l'exécutable (Windows uniquement).";

// Renders an English Cargo.toml for "Game" and keeps only what lies between the always-present
// bytemuck line and the icon comment. That is the optional dependencies, the developer's lines and
// a blank line.
std::string optional_dependencies(const CargoOptions& options, std::string_view user = {}) {
  const std::string toml = cargo_toml("Game", options, user, "en");
  return between(toml, "bytemuck = { version = \"1\", features = [\"derive\"] }", dependencies_end);
}

// Each dependency group keeps one fixed place (water, avian3d, serde, image) whatever combination
// of flags is set.
TEST(CargoToml, OptionalDependenciesInTheirOrder) {
  const std::string water = "bevy_water = \"0.18\"\n";
  const std::string avian = "avian3d = { path = \"vendor/avian3d\", features = [\"3d\"] }\n";
  const std::string serde = "serde = { version = \"1\", features = [\"derive\"] }\nserde_json = \"1\"\n";
  const std::string image = "image = { version = \"0.25\", default-features = false, features = [\"png\"] }\n";
  const struct {
    CargoOptions options;
    std::string lines;
  } cases[] = {
      {{}, ""},
      {{.has_ocean = true}, water},
      {{.needs_physics = true}, avian},
      {{.has_terrain = true}, avian + image},  // terrain needs avian3d even without colliders
      {{.needs_physics = true, .has_terrain = true}, avian + image},
      {{.save_load = true}, serde},
      {{.needs_physics = true, .has_ocean = true, .save_load = true, .has_terrain = true}, water + avian + serde + image},
  };
  // The extra "\n" is the blank line before the end marker, so no flags at all yields just "\n".
  for (const auto& c : cases) EXPECT_EQ(optional_dependencies(c.options), c.lines + "\n");
}

TEST(CargoToml, DeveloperDependencies) {
  // Nothing but blank space: no section comment at all.
  EXPECT_EQ(optional_dependencies({}, " \n\t\n"), "\n");
  // Trailing spaces and tabs are trimmed from each developer line while leading indentation stays.
  // "  tokio ...\t" keeps its two leading spaces and loses the tab. The block follows the built-in
  // dependencies under a header, then ends with a blank line.
  EXPECT_EQ(optional_dependencies({.has_ocean = true}, "rand = \"0.8\"  \n  tokio = { version = \"1\" }\t"),
            "bevy_water = \"0.18\"\n"
            "\n# === Dépendances utilisateur (depuis Cargo.user.toml) ===\n"
            "rand = \"0.8\"\n  tokio = { version = \"1\" }\n\n");
}

TEST(CargoToml, NamesAndLanguage) {
  const std::string toml = cargo_toml("My Cool_Game", {}, "", "fr");
  // The French banner comes first, and the package takes the hyphenated name.
  EXPECT_TRUE(toml.starts_with(banner_generated_toml("fr") + "[package]\nname = \"my-cool-game\"\n")) << toml;
  EXPECT_NE(toml.find("[lib]\nname = \"my_cool_game\"\n"), std::string::npos);
  // The library takes the underscore name, and the binary takes the hyphenated name and points at
  // the desktop entry file.
  EXPECT_NE(toml.find("[[bin]]\nname = \"my-cool-game\"\npath = \"examples/desktop.rs\"\n"), std::string::npos);
  // The label keeps the display name unchanged.
  EXPECT_NE(toml.find("label = \"My Cool_Game\"\nicon = \"@mipmap/ic_launcher\"\n"), std::string::npos);
  // Only the banner follows the language.
  EXPECT_EQ(toml.substr(banner_generated_toml("fr").size()),
            cargo_toml("My Cool_Game", {}, "", "en").substr(banner_generated_toml("en").size()));
  // Quotes and backslashes in a name cannot end the TOML strings early.
  const std::string odd = cargo_toml("A \"B\" \\ C", {}, "", "en");
  EXPECT_NE(odd.find("label = \"A \\\"B\\\" \\\\ C\"\n"), std::string::npos) << odd;
}

// Turns on every feature flag, adds two shader groups (the second with two names) and game states
// starting in Play. The registration-order and language tests reuse this set.
SceneFeatures all_features() {
  SceneFeatures f;
  f.needs_physics = f.has_player = f.has_gltf_animations = f.has_ocean = f.has_hud = f.has_triggers = true;
  f.has_paths = f.has_particles = f.save_load = f.has_navigation = f.has_terrain = f.has_splats = true;
  f.shader_groups = {{"shaders/a.wgsl", {"A"}}, {"shaders/b.wgsl", {"B", "C"}}};
  f.game_states = motor::GameStatesConfig{{"Menu", "Play"}, "Play"};
  return f;
}

// The last fixed registration in the app builder chain; every optional registration is written
// after it and before the lone ";" line.
constexpr std::string_view chain_start = "        .add_systems(Update, toggle_fullscreen)";

// With no features, no gameplay module, state enum or water import is generated, and the user
// plugins run just before app.run().
TEST(LibRs, WithoutOptionalFeatures) {
  const std::string lib = lib_rs("Game", {}, {}, {}, "en");
  EXPECT_EQ(between(lib, "pub mod gen {", "}"), "    pub mod hooks;\n    pub mod scene;\n    pub mod user_plugins;\n");
  // The chain ends with a lone ";" line right after the fixed systems.
  EXPECT_NE(lib.find(std::string(chain_start) + "\n;\n\n    // Plugins utilisateur"), std::string::npos) << lib;
  EXPECT_EQ(lib.find("gen::gameplay"), std::string::npos);
  EXPECT_EQ(lib.find("pub mod gameplay"), std::string::npos);
  EXPECT_EQ(lib.find("AppState"), std::string::npos);
  EXPECT_EQ(lib.find("use bevy_water"), std::string::npos);
  EXPECT_NE(lib.find("    gen::user_plugins::register(&mut app);\n\n    app.run();\n}\n"), std::string::npos);
}

TEST(LibRs, EveryRegistrationInOrder) {
  const std::string lib = lib_rs("Game", all_features(), {}, {}, "en");
  // The order of this list is the order the generator writes registrations. Two shader groups give
  // apply_custom_shader_0 and _1, one per group rather than one per shader name.
  EXPECT_EQ(between(lib, chain_start, ";"),
            "        // Systèmes de gameplay (déplacement joueur, suivi caméra)\n"
            "        .init_resource::<gen::gameplay::TouchControls>()\n"
            "        .init_resource::<gen::gameplay::CameraOrbit>()\n"
            "        .add_systems(Update, gen::gameplay::player_movement_system)\n"
            "        .add_systems(Update, (gen::gameplay::camera_orbit_system, gen::gameplay::camera_follow_system).chain().after(gen::gameplay::player_movement_system))\n"
            "        .add_systems(Update, gen::gameplay::gltf_animation_setup)\n"
            "        .add_systems(Update, gen::gameplay::player_anim_system.after(gen::gameplay::gltf_animation_setup))\n"
            "        .init_resource::<gen::gameplay::HudState>()\n"
            "        .add_systems(Startup, gen::gameplay::setup_hud)\n"
            "        .add_systems(Update, gen::gameplay::trigger_detection_system)\n"
            "        .add_systems(Startup, gen::gameplay::setup_path_followers)\n"
            "        .add_systems(Update, gen::gameplay::follow_path_system)\n"
            "        .add_systems(Startup, gen::gameplay::setup_particle_emitters)\n"
            "        .add_systems(Update, gen::gameplay::particle_system)\n"
            "        .add_systems(Startup, gen::gameplay::auto_load_startup.before(gen::scene::setup_scene))\n"
            "        .add_systems(Update, gen::gameplay::navigation_system)\n"
            "        .add_plugins(gen::gameplay::RawAssetBytesPlugin)\n"
            "        .add_systems(Startup, gen::gameplay::setup_terrain.after(gen::scene::setup_scene))\n"
            "        .add_systems(Update, gen::gameplay::build_pending_terrains)\n"
            "        .add_systems(Startup, gen::gameplay::setup_splat.after(gen::scene::setup_scene))\n"
            "        .add_systems(bevy::app::Update, gen::gameplay::update_splat_billboards)\n"
            "        .add_systems(Update, gen::gameplay::load_pending_splats)\n"
            "        .init_state::<AppState>()\n"
            "        .insert_state(AppState::Play)\n"
            "        .add_systems(Startup, gen::gameplay::apply_custom_shader_0.after(gen::scene::setup_scene))\n"
            "        .add_systems(Startup, gen::gameplay::apply_custom_shader_1.after(gen::scene::setup_scene))\n");
  // gameplay and splat_compute are added after the three modules that are always declared.
  EXPECT_EQ(between(lib, "pub mod gen {", "}"),
            "    pub mod hooks;\n    pub mod scene;\n    pub mod user_plugins;\n    pub mod gameplay;\n    pub mod splat_compute;\n");
  EXPECT_NE(lib.find("use vorn_debug::VornDebugPlugin;\n"
                     "use bevy_water::{WaterPlugin, WaterSettings};\n"
                     "use bevy::pbr::ExtendedMaterial;\n"
                     "use bevy::state::app::AppExtStates;\n\n"),
            std::string::npos);
  // After the chain: physics, splat plugin, one material plugin per shader group, then the blocks.
  const auto physics = lib.find(";\n    app.add_plugins(avian3d::prelude::PhysicsPlugins::default());\n"
                                "    app.add_plugins(gen::gameplay::SplatPlugin);\n"
                                "    app.add_plugins(MaterialPlugin::<ExtendedMaterial<StandardMaterial, gen::gameplay::CustomShader0>>::default());\n"
                                "    app.add_plugins(MaterialPlugin::<ExtendedMaterial<StandardMaterial, gen::gameplay::CustomShader1>>::default());\n"
                                "    // Compute shader splat renderer (toutes plateformes — F9 pour toggle)\n");
  EXPECT_NE(physics, std::string::npos) << lib;
  const auto joystick = lib.find("    // Joystick virtuel Android\n    #[cfg(target_os = \"android\")]\n");
  // The Android joystick block must come after the physics block and before the user plugins are
  // registered.
  EXPECT_GT(joystick, physics);
  EXPECT_LT(joystick, lib.find("    gen::user_plugins::register(&mut app);"));
}

TEST(LibRs, GameStates) {
  SceneFeatures f;
  f.game_states = motor::GameStatesConfig{{"Menu", "Play", "Over"}, "Play"};
  const std::string lib = lib_rs("Game", f, {}, {}, "en");
  // Variants keep the listed order, and #[default] marks the initial state.
  EXPECT_NE(lib.find("#[derive(States, Debug, Clone, PartialEq, Eq, Hash, Default)]\npub enum AppState {\n"
                     "    Menu,\n    #[default]\n    Play,\n    Over,\n}\n\npub mod gen {"),
            std::string::npos)
      << lib;
  EXPECT_NE(lib.find("        .init_state::<AppState>()\n        .insert_state(AppState::Play)\n;\n"), std::string::npos);
  // A configuration without states declares no enum.
  f.game_states = motor::GameStatesConfig{{}, "Play"};
  EXPECT_EQ(lib_rs("Game", f, {}, {}, "en").find("AppState"), std::string::npos);
}

TEST(LibRs, StateNamesBecomeDistinctVariants) {
  // Traced cases: spaces and quotes become '_' ("Game \"Over\"" gives Game__Over_), and a leading
  // digit gets a '_' prefix. A repeated or colliding name gets _2, so "a b" and "a-b" give a_b and
  // a_b_2. An unlisted initial state falls back to the first state. Empty or '_'-only names become
  // State, and the initial "_" resolves to State_2.
  const struct {
    std::vector<std::string> states;
    std::string initial;
    std::string variants;  // the enum's body
    std::string start;     // the insert_state argument
  } cases[] = {
      // Spaces, quotes and a leading digit; a keyword is written raw, `self` cannot be.
      {{"Main Menu", "Game \"Over\"", "2nd Level", "match", "self"},
       "2nd Level",
       "    Main_Menu,\n    Game__Over_,\n    #[default]\n    _2nd_Level,\n    r#match,\n    self_,\n",
       "_2nd_Level"},
      // The same name twice, and names that clean to the same identifier: one default only.
      {{"Play", "Play", "a b", "a-b"}, "Play", "    #[default]\n    Play,\n    Play_2,\n    a_b,\n    a_b_2,\n", "Play"},
      // An initial state that is not listed: the first state starts.
      {{"Menu", "Play"}, "Credits", "    #[default]\n    Menu,\n    Play,\n", "Menu"},
      // A name with nothing usable.
      {{"", "_"}, "_", "    State,\n    #[default]\n    State_2,\n", "State_2"},
  };
  for (const auto& c : cases) {
    SceneFeatures f;
    f.game_states = motor::GameStatesConfig{c.states, c.initial};
    const std::string lib = lib_rs("Game", f, {}, {}, "en");
    EXPECT_NE(lib.find("pub enum AppState {\n" + c.variants + "}\n"), std::string::npos) << lib;
    EXPECT_NE(lib.find("        .insert_state(AppState::" + c.start + ")\n"), std::string::npos) << lib;
  }
}

// A HooksPlugin takes precedence over a build function whenever both are present. Without either,
// register is followed directly by app.run().
TEST(LibRs, HookWiring) {
  const std::string plugin =
      "\n    // hooks.rs expose un `HooksPlugin` — enregistrement idiomatique Bevy.\n"
      "    app.add_plugins(gen::hooks::HooksPlugin);\n\n    app.run();";
  const std::string build =
      "\n    // hooks.rs expose `pub fn build(app: &mut App)` — point d'extension.\n"
      "    gen::hooks::build(&mut app);\n\n    app.run();";
  const std::string none = "register(&mut app);\n\n    app.run();";
  const struct {
    HooksExtensions hooks;
    const std::string& expected;
  } cases[] = {
      {{.has_build_fn = true, .has_hooks_plugin = true}, plugin},
      {{.has_build_fn = false, .has_hooks_plugin = true}, plugin},
      {{.has_build_fn = true, .has_hooks_plugin = false}, build},
      {{}, none},
  };
  for (const auto& c : cases) {
    const std::string lib = lib_rs("Game", {}, {}, c.hooks, "en");
    EXPECT_NE(lib.find(c.expected), std::string::npos) << lib;
    // Comparing addresses tells which expected text this case uses, so the other wiring must be
    // absent, not just the expected one present.
    EXPECT_EQ(lib.find("gen::hooks::build") != std::string::npos, &c.expected == &build);
    EXPECT_EQ(lib.find("HooksPlugin") != std::string::npos, &c.expected == &plugin);
  }
}

TEST(LibRs, Ocean) {
  SceneFeatures f;
  f.has_ocean = true;
  // Without ocean data the settings use fixed defaults. The height is printed with three decimals
  // and an _f32 suffix, amplitude and clarity with three decimals, and colour channels with six.
  const std::string defaults = lib_rs("Game", f, {.ocean = std::nullopt, .height = 0.0f}, {}, "en");
  EXPECT_NE(defaults.find("        .add_plugins(VornDebugPlugin::default())\n"
                          "        // Océan (bevy_water)\n"
                          "        .add_plugins(WaterPlugin)\n"
                          "        .insert_resource(WaterSettings {\n"
                          "            height: 0.000_f32,\n"
                          "            amplitude: 0.500,\n"
                          "            spawn_tiles: Some(bevy::math::UVec2::new(6, 6)),\n"
                          "            alpha_mode: bevy::render::alpha::AlphaMode::Opaque,\n"
                          "            deep_color: bevy::prelude::Color::srgba(0.200000_f32, 0.410000_f32, 0.540000_f32, 1.000000_f32),\n"
                          "            shallow_color: bevy::prelude::Color::srgba(0.450000_f32, 0.780000_f32, 0.810000_f32, 1.000000_f32),\n"
                          "            clarity: 0.250,\n"
                          "            ..default()\n"
                          "        })\n"
                          "        .add_systems(Startup, setup_world)\n"),
            std::string::npos)
      << defaults;
  const motor::OceanData ocean{.amplitude = 1.25f,
                               .spawn_tiles = {3, 12},
                               .deep_color = {0.0f, 0.1f, 0.2f, 0.5f},
                               .shallow_color = {1.0f, 0.9f, 0.8f, 1.0f},
                               .clarity = 0.0625f};
  // Given values replace every default, and the height comes from the separate height argument,
  // not from OceanData.
  const std::string set = lib_rs("Game", f, {.ocean = ocean, .height = -2.5f}, {}, "en");
  for (const char* line : {"            height: -2.500_f32,\n", "            amplitude: 1.250,\n",
                           "            spawn_tiles: Some(bevy::math::UVec2::new(3, 12)),\n",
                           "            deep_color: bevy::prelude::Color::srgba(0.000000_f32, 0.100000_f32, 0.200000_f32, 0.500000_f32),\n",
                           "            shallow_color: bevy::prelude::Color::srgba(1.000000_f32, 0.900000_f32, 0.800000_f32, 1.000000_f32),\n",
                           "            clarity: 0.062,\n"}) {  // 0.0625 is a tie: to even
    EXPECT_NE(set.find(line), std::string::npos) << line;
  }
}

// With every feature on, the text after the banner is identical in all four languages, so only the
// banner is translated.
TEST(LibRs, OnlyTheBannerFollowsTheLanguage) {
  const SceneFeatures f = all_features();
  const std::string en = lib_rs("Game", f, {}, {}, "en");
  for (const char* lang : {"fr", "vi", "ja"}) {
    const std::string other = lib_rs("Game", f, {}, {}, lang);
    ASSERT_TRUE(other.starts_with(banner_generated(lang)));
    EXPECT_EQ(other.substr(banner_generated(lang).size()), en.substr(banner_generated("en").size())) << lang;
  }
  // The thin desktop entry obeys the same rule.
  EXPECT_EQ(main_rs_thin("g", "fr").substr(banner_generated("fr").size()),
            main_rs_thin("g", "en").substr(banner_generated("en").size()));
}

TEST(LibRs, DisplayNameStaysOnItsCommentLine) {
  const std::string lib = lib_rs("Two\nLines", {}, {}, {}, "en");
  // A newline in the display name becomes a space, so the name cannot break out of its doc comment
  // line.
  EXPECT_NE(lib.find("\n//! Two Lines — logique principale (desktop + Android).\n"), std::string::npos) << lib;
}

TEST(DesktopRs, CallsTheLibraryThroughTheCrateIdentifier) {
  // main_rs_thin receives the crate identifier and writes a main that calls that crate's main
  // function.
  const std::string desktop = main_rs_thin("my_cool_game", "en");
  EXPECT_EQ(desktop, banner_generated("en") +
                         "//! Point d'entrée desktop. Sur Android, c'est #[bevy_main] dans lib.rs qui prend le relais.\n"
                         "\nfn main() {\n    my_cool_game::main();\n}\n");
}

TEST(BuildRs, EmbedsTheWindowsIcon) {
  const std::string build = build_rs();
  // Checks that the build script reruns when the icon changes, embeds it through winresource, and
  // reports both a failed embed and a missing icon file.
  for (const char* piece : {"println!(\"cargo:rerun-if-changed=assets/app_icon.ico\");",
                            "winresource::WindowsResource::new()",
                            "eprintln!(\"build.rs: impossible d'intégrer l'icône Windows : {e}\");",
                            "cargo:warning=Icône Windows absente ({icon}) — place un fichier .ico pour l'intégrer à "
                            "l'exécutable."}) {
    EXPECT_NE(build.find(piece), std::string::npos) << piece;
  }
}

}  // namespace
}  // namespace vorn::codegen
