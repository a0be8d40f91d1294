// src/gen/gameplay.rs of scenes that switch on one gameplay feature at a time, and all of them, in
// the kinematic and the physics variant, compared with reviewed files (refreshed by
// scripts/refresh-golden). Every text must parse as Rust, and the whole exported project must
// declare every gameplay item that lib.rs, scene.rs and splat_compute.rs name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/run_program.hpp"
#include "test_dir.hpp"
#include "vorn/codegen/features.hpp"
#include "vorn/codegen/gameplay.hpp"
#include "vorn/codegen/project.hpp"
#include "vorn/codegen/template_i18n.hpp"
#include "text_pattern.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::run_program;
using testing::TestDir;
using testing::write_file;

const fs::path fixtures = fs::path(VORN_CODEGEN_FIXTURES) / "gameplay";
const fs::path goldens = fs::path(VORN_CODEGEN_GOLDEN) / "gameplay";

struct Variant {
  const char* fixture;
  bool physics;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.fixture << (v.physics ? " (physics)" : " (kinematic)"); }

std::string case_name(const Variant& v) { return std::string(v.fixture) + (v.physics ? "_physics" : "_kinematic"); }

// The physics variant of a scene that does not need the engine gets a static floor collider (as
// RON text, so that the driver can read it from a file too); the kinematic variant of one that
// does loses its trigger zones, which always need the engine.
const std::string floor_entity =
    "(name: Some(\"Physics Floor\"), collider: Some((shape: Cuboid(half_x: 10.0, half_y: 0.5, half_z: 10.0), "
    "body_type: Static, is_sensor: false, memberships: 1, filters: 4294967295))),";

std::string scene_text(const Variant& v) {
  std::string text = read_file(fixtures / (std::string(v.fixture) + ".ron"));
  const auto scene = motor::parse_scene(text);
  if (v.physics && scene && !detect_scene_features(*scene).needs_physics) {
    const std::string list = "entities: [";
    text.insert(text.find(list) + list.size(), floor_entity);
  }
  return text;
}

// The fixtures have no parent links, so removing entities keeps the scene whole.
motor::SavedScene scene_of(const Variant& v) {
  auto scene = motor::parse_scene(scene_text(v));
  EXPECT_TRUE(scene.has_value()) << v.fixture << ": " << (scene ? "" : scene.error().message);
  if (!scene) return {};
  if (!v.physics) std::erase_if(scene->entities, [](const auto& e) { return e.kind == motor::EntityKind::Trigger; });
  return *scene;
}

void expect_rust_parses(const fs::path& file) {
  const auto result = run_program({"rustfmt", "--edition", "2021", "--emit", "stdout", file.string()});
  ASSERT_NE(result.exit_status, -1) << "rustfmt is not on PATH (scripts/install-deps installs it)";
  EXPECT_EQ(result.exit_status, 0) << "rustfmt rejected " << file << ":\n" << result.output;
}

const Variant variants[] = {
    {"player", false},     {"player", true},       {"animations", false}, {"animations", true},
    {"shaders", false},    {"shaders", true},      {"hud", false},        {"hud", true},
    {"triggers", true},    {"paths", false},       {"paths", true},       {"particles", false},
    {"particles", true},   {"save_load", false},   {"save_load", true},   {"navigation", false},
    {"navigation", true},  {"terrain", false},     {"terrain", true},     {"splats", false},
    {"splats", true},      {"everything", false},  {"everything", true},
};

class GameplayGolden : public ::testing::TestWithParam<Variant> {};

TEST_P(GameplayGolden, MatchesTheReviewedTextAndParses) {
  const Variant& v = GetParam();
  const motor::SavedScene scene = scene_of(v);
  const SceneFeatures features = detect_scene_features(scene);
  ASSERT_EQ(features.needs_physics, v.physics);

  const std::string text = gen_gameplay_rs(scene, features, "en");
  const std::string banner = banner_generated("en");
  ASSERT_TRUE(text.starts_with(banner));
  const std::string body = text.substr(banner.size());
  const fs::path golden = goldens / (case_name(v) + ".rs");
  if (std::getenv("VORN_REFRESH_GOLDEN") != nullptr) {
    fs::create_directories(goldens);
    write_file(golden, body);
  } else {
    EXPECT_TRUE(body == read_file(golden)) << golden << " differs: run scripts/refresh-golden and review the diff";
  }

  TestDir dir;
  write_file(dir / "gameplay.rs", text);
  expect_rust_parses(dir / "gameplay.rs");
}

INSTANTIATE_TEST_SUITE_P(Features, GameplayGolden, ::testing::ValuesIn(variants),
                         [](const auto& param_info) { return case_name(param_info.param); });

// Names of `<prefix>NAME` occurrences in a text.
std::set<std::string> referenced(const std::string& text, const std::string& prefix) {
  std::set<std::string> names;
  const test_support::TextPattern pattern(prefix + "([A-Za-z_][A-Za-z0-9_]*)");
  for (const auto& groups : pattern.search_all(text)) names.insert(groups[1]);
  return names;
}

std::set<std::string> declared(const std::string& text) {
  std::set<std::string> names;
  const test_support::TextPattern pattern(R"(\bpub (?:fn|struct|enum|const|static) ([A-Za-z_][A-Za-z0-9_]*))");
  for (const auto& groups : pattern.search_all(text)) names.insert(groups[1]);
  return names;
}

// The names that splat_compute.rs imports with `use super::gameplay::{...};`.
std::set<std::string> imported_from_gameplay(const std::string& text) {
  std::set<std::string> names;
  const auto group = test_support::TextPattern(R"(use super::gameplay::\{([^}]*)\};)").search(text);
  if (!group) return names;
  const test_support::TextPattern word("[A-Za-z_][A-Za-z0-9_]*");
  for (const auto& groups : word.search_all((*group)[1])) names.insert(groups[0]);
  return names;
}

void expect_declared(const std::set<std::string>& names, const std::set<std::string>& declarations, const char* where) {
  for (const auto& name : names) EXPECT_TRUE(declarations.contains(name)) << where << " names " << name;
}

class GameplayProject : public ::testing::TestWithParam<Variant> {};

TEST_P(GameplayProject, DeclaresEveryItemThatTheProjectNamesAndParses) {
  const Variant& v = GetParam();
  TestDir dir;
  const fs::path scene_file = dir / "scene.ron";
  write_file(scene_file, scene_text(v));
  const auto scene = motor::parse_scene(read_file(scene_file));
  ASSERT_TRUE(scene.has_value());
  ASSERT_EQ(detect_scene_features(*scene).needs_physics, v.physics) << "a variant that removes triggers is golden-only";
  write_file(dir / "vorn-debug/Cargo.toml", "[package]\nname = \"vorn-debug\"\n");
  const ProjectConfig config{.scene_path = scene_file.string(),
                             .output_dir = (dir / "game").string(),
                             .project_name = "Gameplay Test",
                             .vorn_debug_path = (dir / "vorn-debug").string(),
                             .lang = "en",
                             .assets_source = std::nullopt,
                             .icon_path = std::nullopt};
  const auto files = generate_project(config);
  ASSERT_TRUE(files.has_value()) << files.error().display();

  const fs::path gen = dir / "game/src/gen";
  const std::string lib = read_file(dir / "game/src/lib.rs");
  const std::string gameplay = read_file(gen / "gameplay.rs");
  ASSERT_FALSE(gameplay.empty());
  const std::set<std::string> gameplay_items = declared(gameplay);
  expect_declared(referenced(lib, "gen::gameplay::"), gameplay_items, "lib.rs");
  expect_declared(referenced(read_file(gen / "scene.rs"), "super::gameplay::"), gameplay_items, "scene.rs");
  if (fs::exists(gen / "splat_compute.rs")) {
    const std::string compute = read_file(gen / "splat_compute.rs");
    expect_declared(imported_from_gameplay(compute), gameplay_items, "splat_compute.rs");
    expect_declared(referenced(lib, "gen::splat_compute::"), declared(compute), "lib.rs");
  }

  // From lib.rs rustfmt follows the module tree into every generated module.
  expect_rust_parses(dir / "game/src/lib.rs");
}

// Every fixture in its own variant and, where that differs, with a floor collider; plus a scene
// whose only animated entity has no model.
const Variant project_variants[] = {
    {"player", false},     {"player", true},     {"animations", false}, {"animations_without_model", false},
    {"shaders", false},    {"hud", false},       {"triggers", true},    {"paths", false},
    {"particles", false},  {"save_load", false}, {"navigation", false}, {"terrain", false},
    {"splats", false},     {"everything", true},
};

INSTANTIATE_TEST_SUITE_P(Features, GameplayProject, ::testing::ValuesIn(project_variants),
                         [](const auto& param_info) { return case_name(param_info.param); });

}  // namespace
}  // namespace vorn::codegen
