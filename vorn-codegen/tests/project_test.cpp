// The export driver on real folders: layout, the developer's files, vendor and asset copies,
// failures. The golden projects pin the generated text itself.
#include <gtest/gtest.h>

#include <set>

#include "test_dir.hpp"
#include "vorn/codegen/project.hpp"
#include "vorn/codegen/template.hpp"
#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

using testing::read_file;
using testing::TestDir;
using testing::write_file;
namespace fs = std::filesystem;

// The smallest valid scene: with no entities there is no gameplay module, splat renderer or
// physics dependency.
constexpr std::string_view empty_scene = "(entities: [])";
// Entities of three different kinds, used to check that every entity is counted and not only
// meshes.
constexpr std::string_view three_entities = R"((entities: [
  (name: Some("Camera"), kind: Camera3d),
  (name: Some("Sun"), kind: DirectionalLight),
  (name: Some("Cube"), mesh_primitive: Some((shape: "Cube", color: (1.0, 0.5, 0.2, 1.0)))),
]))";

// Each test gets a fresh TestDir holding a minimal vorn-debug crate and an empty scene. The
// generated project goes to dir/game, which does not exist until the first export.
class Export : public ::testing::Test {
 protected:
  Export() {
    // Export copies this crate into vendor; without it, export fails with an Io error, as
    // FailuresAreErrorValues shows.
    write_file(dir / "crates/vorn-debug/Cargo.toml", "[package]\nname = \"vorn-debug\"\n");
    write_file(dir / "crates/vorn-debug/src/lib.rs", "pub struct VornDebugPlugin;\n");
    scene(empty_scene);
  }

  void scene(std::string_view text) const { write_file(dir / "scene.ron", text); }

  // Assets and icon are off unless a test sets them on the returned config.
  ProjectConfig config(std::string lang = "en") const {
    return {.scene_path = (dir / "scene.ron").string(),
            .output_dir = out.string(),
            .project_name = "My Game",
            .vorn_debug_path = (dir / "crates/vorn-debug").string(),
            .lang = std::move(lang),
            .assets_source = std::nullopt,
            .icon_path = std::nullopt};
  }

  // On failure, records the error's display text and returns an empty ProjectFiles, so the test
  // keeps running and its later checks fail too.
  ProjectFiles run(const ProjectConfig& c) const {
    auto files = generate_project(c);
    EXPECT_TRUE(files) << files.error().display();
    return files ? *files : ProjectFiles{};
  }

  // dir must be declared before out, because members are initialised in declaration order and out
  // is built from dir.
  TestDir dir;
  fs::path out = dir / "game";
};

// Written only when missing and never overwritten, as the tests below check.
const char* const developer_files[] = {"README.md", "Cargo.user.toml", "src/gen/hooks.rs", "src/gen/user_plugins.rs"};
// Rewritten on every export.
const char* const generated_files[] = {"Cargo.toml", "build.rs", "src/lib.rs", "examples/desktop.rs",
                                       "src/gen/scene.rs"};

TEST_F(Export, FirstExportWritesTheWholeProject) {
  const ProjectFiles files = run(config());
  for (const char* path : developer_files) EXPECT_TRUE(fs::is_regular_file(out / path)) << path;
  for (const char* path : generated_files) EXPECT_TRUE(fs::is_regular_file(out / path)) << path;
  EXPECT_EQ(read_file(out / "vendor/vorn-debug/src/lib.rs"), "pub struct VornDebugPlugin;\n");
  EXPECT_EQ(read_file(out / "README.md"), readme_stub("My Game", "en"));
  // The crate name is derived from the project name, so "My Game" becomes my_game.
  EXPECT_EQ(read_file(out / "examples/desktop.rs"), main_rs_thin("my_game", "en"));
  // An empty scene needs no gameplay module.
  EXPECT_FALSE(fs::exists(out / "src/gen/gameplay.rs"));
  EXPECT_FALSE(fs::exists(out / "src/gen/splat_compute.rs"));
  EXPECT_FALSE(fs::exists(out / "assets/textures"));

  EXPECT_EQ(files.root, out);
  EXPECT_EQ(files.lib_rs, out / "src/lib.rs");
  EXPECT_EQ(files.desktop_rs, out / "examples/desktop.rs");
  EXPECT_EQ(files.scene_rs, out / "src/gen/scene.rs");
  EXPECT_EQ(files.hooks_rs, out / "src/gen/hooks.rs");
  EXPECT_EQ(files.build_rs, out / "build.rs");
  EXPECT_EQ(files.entity_count, 0u);
  EXPECT_EQ(files.assets_copied, 0u);
  // Both flags report whether this run wrote those files from their stubs.
  EXPECT_TRUE(files.lib_rs_created);
  EXPECT_TRUE(files.hooks_created);
}

TEST_F(Export, SecondExportKeepsTheDevelopersFilesAndRewritesTheRest) {
  run(config("en"));
  // The developer edits their files, and someone edits generated ones.
  for (const char* path : developer_files) write_file(out / path, read_file(out / path) + "// mine\n");
  for (const char* path : generated_files) write_file(out / path, "edited\n");
  std::map<std::string, std::string> before;
  for (const char* path : developer_files) before[path] = read_file(out / path);

  // Switching to French between runs shows that kept files do not follow the language.
  const ProjectFiles files = run(config("fr"));  // another language changes nothing of theirs
  for (const char* path : developer_files) EXPECT_EQ(read_file(out / path), before[path]) << path;
  for (const char* path : generated_files) EXPECT_NE(read_file(out / path), "edited\n") << path;
  // Generated files do follow the language: Cargo.toml now opens with the French banner.
  EXPECT_TRUE(read_file(out / "Cargo.toml").starts_with(banner_generated_toml("fr")));
  EXPECT_FALSE(files.lib_rs_created);
  EXPECT_FALSE(files.hooks_created);
}

TEST_F(Export, ADeletedDeveloperFileGetsItsStubBack) {
  run(config());
  fs::remove(out / "Cargo.user.toml");
  fs::remove(out / "src/gen/hooks.rs");
  const ProjectFiles files = run(config("ja"));
  // Recreated stubs use this run's language, ja, while user_plugins.rs was never deleted and keeps
  // the English text from the first run.
  EXPECT_EQ(read_file(out / "Cargo.user.toml"), cargo_user_toml_stub("ja"));
  EXPECT_EQ(read_file(out / "src/gen/hooks.rs"), hooks_stub("ja"));
  EXPECT_EQ(read_file(out / "src/gen/user_plugins.rs"), user_plugins_stub("en"));
  EXPECT_TRUE(files.hooks_created);
}

// Cargo.user.toml and hooks.rs are parsed anew on every export, so both additions and removals
// show up in the generated Cargo.toml and lib.rs.
TEST_F(Export, ReadsTheDevelopersDependenciesAndHooksAgainEachTime) {
  run(config());
  write_file(out / "Cargo.user.toml", "[dependencies]\nrand = \"0.8\"\n");
  write_file(out / "src/gen/hooks.rs", "pub struct HooksPlugin;\npub fn build(app: &mut App) { let _ = app; }\n");
  run(config());
  EXPECT_NE(read_file(out / "Cargo.toml").find("# === Dépendances utilisateur (depuis Cargo.user.toml) ===\nrand = \"0.8\"\n"),
            std::string::npos);
  const std::string lib = read_file(out / "src/lib.rs");
  // With HooksPlugin declared, lib.rs adds the plugin and emits no direct build call, even though
  // hooks.rs also defines build.
  EXPECT_NE(lib.find("    app.add_plugins(gen::hooks::HooksPlugin);\n"), std::string::npos);
  EXPECT_EQ(lib.find("gen::hooks::build(&mut app);"), std::string::npos);

  // A dev-dependencies table is not read, and a commented-out struct no longer counts, so both
  // traces disappear.
  write_file(out / "Cargo.user.toml", "[dev-dependencies]\nrand = \"0.8\"\n");
  write_file(out / "src/gen/hooks.rs", "// pub struct HooksPlugin;\n");
  run(config());
  EXPECT_EQ(read_file(out / "Cargo.toml").find("rand"), std::string::npos);
  EXPECT_EQ(read_file(out / "src/lib.rs").find("HooksPlugin"), std::string::npos);
}

TEST_F(Export, RemovesMainRs) {
  write_file(out / "src/main.rs", "fn main() {}\n");
  run(config());
  EXPECT_FALSE(fs::exists(out / "src/main.rs"));
}

// An ocean and colliders change only Cargo.toml, while a Path entity needs gameplay.rs.
TEST_F(Export, GameplayModuleFollowsTheScene) {
  // An ocean and colliders alone need no gameplay module.
  scene(R"((entities: [
    (name: Some("Sea"), kind: Ocean),
    (name: Some("Rock"), collider: Some((shape: Sphere(radius: 1.0), body_type: Static, is_sensor: false,
                                          memberships: 1, filters: 4294967295))),
  ]))");
  run(config());
  EXPECT_FALSE(fs::exists(out / "src/gen/gameplay.rs"));
  const std::string cargo = read_file(out / "Cargo.toml");
  // Ocean brings bevy_water and the collider brings avian3d, written on adjacent lines in that
  // order.
  EXPECT_NE(cargo.find("bevy_water = \"0.18\"\navian3d = "), std::string::npos);

  scene(R"((entities: [(name: Some("Route"), kind: Path)]))");
  run(config());
  EXPECT_TRUE(fs::exists(out / "src/gen/gameplay.rs"));
  EXPECT_NE(read_file(out / "src/lib.rs").find("    pub mod gameplay;\n"), std::string::npos);

  // A module the scene no longer needs stays on disk, but lib.rs stops declaring it.
  scene(empty_scene);
  run(config());
  EXPECT_TRUE(fs::exists(out / "src/gen/gameplay.rs"));
  EXPECT_EQ(read_file(out / "src/lib.rs").find("pub mod gameplay;"), std::string::npos);
}

// A GaussianSplat needs both the gameplay module and splat_compute.rs.
TEST_F(Export, SplatsAddTheFixedRenderer) {
  scene(R"((entities: [(name: Some("Cloud"), kind: GaussianSplat)]))");
  run(config());
  EXPECT_TRUE(fs::exists(out / "src/gen/gameplay.rs"));
  EXPECT_TRUE(fs::exists(out / "src/gen/splat_compute.rs"));
}

TEST_F(Export, CopiesTheAssetsAndCountsThem) {
  // i % 3 and i % 2 spread the twelve files over six folders, two per folder: f0 and f6 both land
  // in d0/n0.
  for (int i = 0; i < 12; ++i) write_file(dir / "art" / ("d" + std::to_string(i % 3)) / ("n" + std::to_string(i % 2)) / ("f" + std::to_string(i)), "x");
  write_file(out / "assets/kept.txt", "mine");
  write_file(out / "assets/d0/n0/f0", "old");
  auto c = config();
  c.assets_source = (dir / "art").string();
  const ProjectFiles files = run(c);
  // The count is of files copied, not folders.
  EXPECT_EQ(files.assets_copied, 12u);
  EXPECT_EQ(read_file(out / "assets/d0/n0/f0"), "x");       // replaced
  EXPECT_EQ(read_file(out / "assets/kept.txt"), "mine");    // never removed

  // A missing assets folder is not an error; the count is simply 0.
  c.assets_source = (dir / "no-such-folder").string();
  EXPECT_EQ(run(c).assets_copied, 0u);
}

// Crates beside vorn-debug are copied into vendor. crates/vendor is searched second, so its
// avian3d loses to crates/avian3d while avian_derive, found only there, is copied.
TEST_F(Export, CopiesTheCratesFoundBesideVornDebug) {
  write_file(dir / "crates/vorn-motor/src/lib.rs", "motor");
  write_file(dir / "crates/avian3d/src/lib.rs", "avian");
  write_file(dir / "crates/vendor/avian_derive/src/lib.rs", "derive");  // second place looked at
  write_file(dir / "crates/vendor/avian3d/src/lib.rs", "shadowed");
  run(config());
  EXPECT_EQ(read_file(out / "vendor/vorn-motor/src/lib.rs"), "motor");
  EXPECT_EQ(read_file(out / "vendor/avian3d/src/lib.rs"), "avian");
  EXPECT_EQ(read_file(out / "vendor/avian_derive/src/lib.rs"), "derive");

  // A trailing separator names the same folder.
  auto c = config();
  // With the trailing slash, crates must still be taken as vorn-debug's parent, so vorn-motor is
  // copied again after vendor is cleared.
  c.vorn_debug_path += "/";
  fs::remove_all(out / "vendor");
  run(c);
  EXPECT_EQ(read_file(out / "vendor/vorn-motor/src/lib.rs"), "motor");
}

// Every failure comes back as a CodegenError value, and the first two stop before the output
// folder is created.
TEST_F(Export, FailuresAreErrorValues) {
  auto c = config();
  c.scene_path = (dir / "missing.ron").string();
  auto result = generate_project(c);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().display(),
            "Erreur I/O : " + (dir / "missing.ron").string() + ": No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(out));  // nothing written

  // Parse errors carry one-based positions: column 20 is where Nope starts in this text.
  scene("(entities: [(kind: Nope)])");
  result = generate_project(config());
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, CodegenError::Kind::Parse);
  EXPECT_TRUE(result.error().display().starts_with("Erreur de parsing : line 1, column 20: unknown variant `Nope`"))
      << result.error().display();
  EXPECT_FALSE(fs::exists(out));

  scene(empty_scene);
  c = config();
  // A missing vorn-debug crate fails with Io.
  c.vorn_debug_path = (dir / "no-vorn-debug").string();
  result = generate_project(c);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, CodegenError::Kind::Io);

  write_file(dir / "a-file", "");
  c = config();
  // An output path that is a file cannot hold the project, so this also fails with Io.
  c.output_dir = (dir / "a-file").string();
  result = generate_project(c);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, CodegenError::Kind::Io);
}

TEST_F(Export, CountsEveryEntity) {
  // Three entities of different kinds give a count of 3.
  scene(three_entities);
  EXPECT_EQ(run(config()).entity_count, 3u);
}

// A bad icon_path is not an error: export goes on with placeholder icons and prints one notice
// line to stderr.
TEST_F(Export, AMissingIconFallsBackToPlaceholders) {
  auto c = config();
  c.icon_path = (dir / "no-icon.png").string();
  ::testing::internal::CaptureStderr();
  run(c);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "[codegen] Icône introuvable : " + *c.icon_path + " — placeholders utilisés\n");
  EXPECT_TRUE(fs::is_regular_file(out / "assets/app_icon.ico"));
  EXPECT_TRUE(fs::is_regular_file(out / "android_res/res/mipmap-mdpi/ic_launcher.png"));

  // Sources that exist but are no image, a folder included, are ignored the same way.
  write_file(dir / "not-an-image.png", "hello");
  fs::create_directories(dir / "icon-folder");
  // For sources that exist, the notice wraps the image error's display text in parentheses. Only
  // its start and end are pinned, since the reason in between comes from the OS or the decoder.
  for (const char* source : {"not-an-image.png", "icon-folder"}) {
    c.icon_path = (dir / source).string();
    ::testing::internal::CaptureStderr();
    run(c);
    const std::string notice = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(notice.starts_with("[codegen] Icône ignorée (Erreur image : impossible d'ouvrir " + *c.icon_path +
                                   " : "))
        << notice;
    EXPECT_TRUE(notice.ends_with(") — placeholders utilisés\n")) << notice;
  }
}

// Physics appears only when the scene needs it, and its source depends on whether crates/avian3d
// has a Cargo.toml.
TEST_F(Export, PhysicsComesFromTheCopyOrFromTheRegistry) {
  scene(R"((entities: [(collider: Some((shape: Sphere(radius: 1.0), body_type: Static, is_sensor: false,
                                          memberships: 1, filters: 4294967295)))]))");
  ProjectFiles files = run(config());
  // With no local crate, avian3d comes from the registry at a fixed version and nothing is copied
  // to vendor.
  EXPECT_EQ(files.avian, AvianSource::Registry);
  EXPECT_NE(read_file(out / "Cargo.toml").find("\navian3d = { version = \"0.5.0-rc.1\", features = [\"3d\"] }\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(out / "vendor/avian3d"));

  // Adding a Cargo.toml to crates/avian3d switches the dependency to Vendored with a path into
  // vendor.
  write_file(dir / "crates/avian3d/Cargo.toml", "[package]\nname = \"avian3d\"\n");
  files = run(config());
  EXPECT_EQ(files.avian, AvianSource::Vendored);
  EXPECT_NE(read_file(out / "Cargo.toml").find("\navian3d = { path = \"vendor/avian3d\", features = [\"3d\"] }\n"),
            std::string::npos);

  // With no collider in the scene, avian3d disappears from Cargo.toml entirely.
  scene(empty_scene);
  EXPECT_EQ(run(config()).avian, AvianSource::None);
  EXPECT_EQ(read_file(out / "Cargo.toml").find("avian3d"), std::string::npos);
}

// copy_dir_all merges into dst: files present in both are overwritten, other files in dst stay,
// empty folders are recreated, and hidden files and build folders are not skipped.
TEST(CopyDirAll, CopiesEveryFileAndFolder) {
  TestDir dir;
  write_file(dir / "src/.hidden", "h");
  write_file(dir / "src/target/debug/x", "build folders too");
  write_file(dir / "src/a/b/c/d.txt", "deep");
  fs::create_directories(dir / "src/empty");
  write_file(dir / "dst/a/b/c/d.txt", "old");
  write_file(dir / "dst/other", "kept");
  const auto copied = copy_dir_all(dir / "src", dir / "dst");
  ASSERT_TRUE(copied);
  // Three files: .hidden, target/debug/x and a/b/c/d.txt; the empty folder adds nothing to the
  // count.
  EXPECT_EQ(*copied, 3u);
  EXPECT_EQ(read_file(dir / "dst/.hidden"), "h");
  EXPECT_EQ(read_file(dir / "dst/a/b/c/d.txt"), "deep");
  EXPECT_EQ(read_file(dir / "dst/other"), "kept");
  EXPECT_TRUE(fs::is_directory(dir / "dst/empty"));

  // Outside the listing's tree, a link to a file is copied as that file.
  write_file(dir / "shared/logo.png", "logo");
  fs::create_symlink(dir / "shared/logo.png", dir / "src/logo.png");
  const auto with_link = copy_dir_all(dir / "src", dir / "dst3");
  ASSERT_TRUE(with_link);
  // The linked file raises the count to 4 and arrives as a regular file holding the target's
  // bytes.
  EXPECT_EQ(*with_link, 4u);
  EXPECT_FALSE(fs::is_symlink(dir / "dst3/logo.png"));
  EXPECT_EQ(read_file(dir / "dst3/logo.png"), "logo");

  // A missing source fails with Io, and its detail carries the OS message.
  const auto missing = copy_dir_all(dir / "nothing", dir / "dst2");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, CodegenError::Kind::Io);
  EXPECT_NE(missing.error().detail.find("No such file or directory (os error 2)"), std::string::npos);
}

// A link to a folder is followed and copied as a real folder. Links back up the tree, to
// themselves or to nothing are skipped without an error.
TEST(CopyDirAll, FollowsLinksToFoldersButNotIntoALoop) {
  TestDir dir;
  write_file(dir / "library/textures/stone.png", "stone");
  write_file(dir / "assets/models/hero.glb", "hero");
  fs::create_directory_symlink(dir / "library/textures", dir / "assets/textures");  // a shared folder
  fs::create_directory_symlink(dir / "assets", dir / "assets/models/back");          // back up the tree
  fs::create_directory_symlink(dir / "assets/models", dir / "assets/models/self");   // to itself
  fs::create_symlink(dir / "gone", dir / "assets/dangling");                         // to nothing
  const auto copied = copy_dir_all(dir / "assets", dir / "game/assets");
  ASSERT_TRUE(copied) << copied.error().display();
  // Only stone.png and hero.glb count; the three skipped links add nothing.
  EXPECT_EQ(*copied, 2u);
  // symlink_status shows the copy is a real directory, not a link.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "game/assets/textures")));
  EXPECT_EQ(read_file(dir / "game/assets/textures/stone.png"), "stone");
  EXPECT_EQ(read_file(dir / "game/assets/models/hero.glb"), "hero");
  EXPECT_FALSE(fs::exists(dir / "game/assets/models/back"));
  EXPECT_FALSE(fs::exists(dir / "game/assets/models/self"));
  EXPECT_FALSE(fs::exists(dir / "game/assets/dangling"));
}

// Only lines inside [dependencies] tables are kept. Blank and comment lines are dropped, kept
// lines keep their indentation and trailing spaces, CR before LF is stripped, an indented or
// repeated header still counts, and a line starting with [ that is not a header does not end the
// table. Kept lines are joined with LF and have no final newline.
TEST(ExtractUserDeps, KeepsTheDependencyLinesOnly) {
  const struct {
    const char* file;
    const char* lines;
  } cases[] = {
      {"[dependencies]\nrand = \"0.8\"\n", "rand = \"0.8\""},
      {"[dev-dependencies]\nrand = \"0.8\"\n", ""},
      {"# top\n[dependencies]\n\n  # comment\n  rand = \"0.8\"  \r\n\ttokio = \"1\"\n[features]\nx = []\n",
       "  rand = \"0.8\"  \n\ttokio = \"1\""},
      {"[dependencies]\na = 1\n[dev-dependencies]\nb = 2\n  [dependencies]  \nc = 3\n", "a = 1\nc = 3"},
      {"[dependencies]\nfoo = { version = \"1\", features = [\n[\"x\"],\n", "foo = { version = \"1\", features = [\n[\"x\"],"},
      {"a = 1\n", ""},
      {"[dependencies]\r\nx = 1\r\n", "x = 1"},
      {"[dependencies]\nlast = 1", "last = 1"},
  };
  TestDir dir;
  for (const auto& c : cases) {
    write_file(dir / "Cargo.user.toml", c.file);
    EXPECT_EQ(extract_user_deps(dir / "Cargo.user.toml"), c.lines) << c.file;
  }
  // A missing file gives an empty string, not an error.
  EXPECT_EQ(extract_user_deps(dir / "missing.toml"), "");
}

// Matching goes by tokens in code only: spacing, newlines or a block comment between tokens change
// nothing, while text inside comments and string literals is ignored. A char literal holding a
// double quote does not open a string, and HooksPlugins does not match HooksPlugin.
TEST(DetectHooksExtensions, FindsTheTwoFormsInCodeOnly) {
  const struct {
    const char* source;
    bool build;
    bool plugin;
  } cases[] = {
      // Nine tokens from `pub`: the signature's six and three more, from the body or what follows.
      {"pub fn build(app: &mut App) { app.add_systems(Update, f); }", true, false},
      {"pub fn build(app: &mut App) {}\npub fn on_start() {}", true, false},
      {"pub  fn\nbuild ( app : & mut App ) { a b c }", true, false},
      {"pub fn build(app: &mut App) {}", false, false},
      {"pub fn build(app: &mut App) { x }", false, false},
      {"pub struct HooksPlugin;", false, true},
      {"pub struct HooksPlugin; pub fn build(app: &mut App) { app.add_plugins(P); }", true, true},
      {"// pub fn build(app: &mut App) { app.add_systems(Update, f); }\n// pub struct HooksPlugin;", false, false},
      {"/* pub fn build(app: &mut App) { app.add_systems(Update, f); } */ pub fn x() {}", false, false},
      {"let s = \"pub fn build(app: &mut App) { app.add_systems(Update, f); }\";", false, false},
      {"let s = \"// not a comment\"; pub struct HooksPlugin;", false, true},
      {"let q = '\"'; pub struct HooksPlugin; let r = '\"';", false, true},
      {"pub fn build(world: &mut World) { world.spawn(()); a b }", false, false},
      {"pub fn build(app: &mut Ap) { app.add_systems(Update, f); }", false, false},
      {"fn build(app: &mut App) { app.add_systems(Update, f); }", false, false},  // not public
      {"pub struct HooksPlugins;", false, false},
      {"pub/**/fn build(app: &mut App) { app.add_systems(Update, f); }", true, false},  // a comment separates
      {"pub fn build(app: &mut App) { let é = 1; }", true, false},
      {"pub fn build(é: &mut App) { let app = 1; }", true, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    const HooksExtensions found = detect_hooks_extensions(c.source);
    EXPECT_EQ(found.has_build_fn, c.build) << c.source;
    EXPECT_EQ(found.has_hooks_plugin, c.plugin) << c.source;
  }
}

}  // namespace
}  // namespace vorn::codegen
