// Whole generated projects for a few representative scenes, compared byte for byte with the
// committed files under golden/projects/<case>/expected. To refresh them after an intended change,
// run scripts/refresh-golden and review every diff before committing.
//
// Every generated Rust file must also parse (rustfmt), and the manifests must be valid TOML.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "support/run_program.hpp"
#include "test_dir.hpp"
#include "vorn/codegen/project.hpp"

namespace vorn::codegen {
namespace {

using testing::read_file;
using testing::run_program;
using testing::TestDir;
using testing::write_file;
namespace fs = std::filesystem;

// VORN_CODEGEN_GOLDEN is a compile-time path. Each case folder holds scene.ron and an expected/
// tree.
const fs::path golden_root = fs::path(VORN_CODEGEN_GOLDEN) / "projects";

struct GoldenCase {
  const char* name;     // folder under golden/projects
  const char* project;  // project name
  const char* lang;
};

// gtest uses PrintTo to show the parameter in failure output, e.g. "awkward_input (fr)".
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name << " (" << c.lang << ")"; }

// Each name is both a folder and the test-name suffix given by the instantiation below, so names
// must be unique.
const GoldenCase golden_cases[] = {
    {"empty", "Empty Scene", "en"},
    {"three_entities", "My Cool_Game", "fr"},
    {"every_branch", "Every Branch", "en"},
    // A name that is no crate identifier: a leading digit, quotes, an accent.
    {"awkward_input", "3D \"Quoted\" Été", "fr"},
};

// Binary icons and copied crates are checked elsewhere; everything else is pinned.
bool is_pinned(const fs::path& relative) {
  const std::string text = relative.generic_string();
  // The generic form uses forward slashes, so the prefix checks behave the same on every platform.
  return !text.starts_with("vendor/") && !text.starts_with("android_res/") && text != "assets/app_icon.ico";
}

std::set<fs::path> files_under(const fs::path& root) {
  std::set<fs::path> files;
  // A missing directory gives an empty set, which MatchesTheCommittedFiles reports with its
  // refresh hint.
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // Relative paths let the generated and expected trees be compared as plain sets.
    const fs::path relative = fs::relative(entry.path(), root);
    if (is_pinned(relative)) files.insert(relative);
  }
  return files;
}

// "line N: expected … / actual …" for the first differing line.
std::string first_difference(const std::string& expected, const std::string& actual) {
  std::size_t line = 1, start = 0;
  while (true) {
    // Both texts are cut at the same offset. That holds because every earlier line was equal, so
    // the prefixes have the same length.
    const auto e_end = expected.find('\n', start), a_end = actual.find('\n', start);
    const auto e = expected.substr(start, e_end == std::string::npos ? std::string::npos : e_end - start);
    const auto a = actual.substr(start, a_end == std::string::npos ? std::string::npos : a_end - start);
    if (e != a || e_end != a_end) return "line " + std::to_string(line) + ":\n  expected: " + e + "\n  actual:   " + a;
    // Reached only when both texts matched through their last line.
    if (e_end == std::string::npos) return "no difference";
    start = e_end + 1;
    ++line;
  }
}

// Exports `scene` into `out` with a minimal vorn-debug crate.
ProjectFiles export_scene(const TestDir& dir, const fs::path& scene, const fs::path& out, std::string project,
                          std::string lang) {
  // A Cargo.toml with just a package name is all this writes for the vorn-debug crate given to
  // generate_project.
  write_file(dir / "vorn-debug/Cargo.toml", "[package]\nname = \"vorn-debug\"\n");
  const ProjectConfig config{.scene_path = scene.string(),
                             .output_dir = out.string(),
                             .project_name = std::move(project),
                             .vorn_debug_path = (dir / "vorn-debug").string(),
                             .lang = std::move(lang),
                             .assets_source = std::nullopt,
                             .icon_path = std::nullopt};
  const auto files = generate_project(config);
  // On error the message is shown and an empty ProjectFiles is returned, so later checks fail on
  // missing files instead of the test stopping here.
  EXPECT_TRUE(files) << files.error().display();
  return files ? *files : ProjectFiles{};
}

class GoldenProject : public ::testing::TestWithParam<GoldenCase> {};

// The whole expected tree is deleted first so files the generator no longer writes disappear. Only
// pinned files are copied back.
void refresh(const fs::path& generated, const fs::path& expected) {
  fs::remove_all(expected);
  for (const auto& relative : files_under(generated)) {
    fs::create_directories((expected / relative).parent_path());
    fs::copy_file(generated / relative, expected / relative);
  }
}

TEST_P(GoldenProject, MatchesTheCommittedFiles) {
  const GoldenCase& c = GetParam();
  TestDir dir;
  const fs::path out = dir / "game";
  export_scene(dir, golden_root / c.name / "scene.ron", out, c.project, c.lang);
  const fs::path expected = golden_root / c.name / "expected";
  // When VORN_REFRESH_GOLDEN is set to any value, the golden files are rewritten and the test is
  // skipped instead of compared.
  if (std::getenv("VORN_REFRESH_GOLDEN") != nullptr) {
    refresh(out, expected);
    GTEST_SKIP() << "refreshed " << expected;
  }

  const auto generated_files = files_under(out);
  const auto expected_files = files_under(expected);
  // Stops with the refresh hint instead of listing every generated file as unexpected.
  ASSERT_FALSE(expected_files.empty()) << "no golden files in " << expected << ": run scripts/refresh-golden";
  EXPECT_EQ(generated_files, expected_files);
  for (const auto& relative : expected_files) {
    // Missing files were already reported by the set comparison, so they are not read here.
    if (!generated_files.contains(relative)) continue;
    const std::string want = read_file(expected / relative), got = read_file(out / relative);
    // EXPECT_TRUE on the equality keeps the full file texts out of the message; only the first
    // differing line is printed.
    EXPECT_TRUE(want == got) << relative << " differs at " << first_difference(want, got);
  }
}

TEST_P(GoldenProject, ASecondExportChangesNothing) {
  const GoldenCase& c = GetParam();
  TestDir dir;
  const fs::path out = dir / "game";
  export_scene(dir, golden_root / c.name / "scene.ron", out, c.project, c.lang);
  // The snapshot covers every regular file, including vendor/ and icons, so the second export must
  // leave even unpinned files unchanged.
  std::map<fs::path, std::string> first;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (entry.is_regular_file()) first[entry.path()] = read_file(entry.path());
  }
  // This export goes into the same directory, and it must report lib.rs and the hooks file as
  // already present rather than created.
  const ProjectFiles again = export_scene(dir, golden_root / c.name / "scene.ron", out, c.project, c.lang);
  EXPECT_FALSE(again.lib_rs_created);
  EXPECT_FALSE(again.hooks_created);
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_TRUE(first.contains(entry.path()) && first[entry.path()] == read_file(entry.path())) << entry.path();
  }
  // Every file present now was in `first`, and the counts are equal, so no file was added or
  // removed.
  EXPECT_EQ(files, first.size());
}

// Each instance is named after its case folder, e.g.
// Scenes/GoldenProject.MatchesTheCommittedFiles/empty.
INSTANTIATE_TEST_SUITE_P(Scenes, GoldenProject, ::testing::ValuesIn(golden_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// rustfmt parses without compiling; from src/lib.rs it also follows the module tree, so a
// declared module without its file fails. One run takes every file.
void expect_rust_parses(const std::vector<fs::path>& files) {
  // `--emit stdout` prints the formatted code instead of rewriting the files, so the generated
  // tree stays as exported.
  std::vector<std::string> args{"rustfmt", "--edition", "2021", "--emit", "stdout"};
  for (const auto& file : files) args.push_back(file.string());
  const auto result = run_program(args);
  ASSERT_NE(result.exit_status, -1) << "rustfmt is not on PATH (scripts/install-deps installs it)";
  EXPECT_EQ(result.exit_status, 0) << result.output;
}

void expect_toml_parses(const fs::path& first, const fs::path& second) {
  // The inline script loads each path argument. An invalid file raises, which gives a nonzero exit
  // with the traceback in the output.
  const auto result = run_program({"python3", "-c", "import sys, tomllib\nfor f in sys.argv[1:]: tomllib.load(open(f, 'rb'))",
                                first.string(), second.string()});
  ASSERT_NE(result.exit_status, -1) << "python3 is not on PATH";
  EXPECT_EQ(result.exit_status, 0) << result.output;
}

void expect_project_parses(const fs::path& out) {
  // lib.rs is put first explicitly and is found again by the walk, and the count below includes
  // both entries.
  std::vector<fs::path> sources{out / "src/lib.rs"};
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    const fs::path relative = fs::relative(entry.path(), out);
    if (entry.is_regular_file() && entry.path().extension() == ".rs" && !relative.generic_string().starts_with("vendor/")) {
      sources.push_back(entry.path());
    }
  }
  // Fewer than seven sources means one of the listed files was not generated.
  EXPECT_GE(sources.size(), 7u);  // lib.rs twice, desktop.rs, build.rs, scene.rs, hooks.rs, user_plugins.rs
  expect_rust_parses(sources);
  expect_toml_parses(out / "Cargo.toml", out / "Cargo.user.toml");
}

class GeneratedRust : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GeneratedRust, EveryFileParses) {
  const GoldenCase& c = GetParam();
  TestDir dir;
  // No golden comparison here; only parsing is checked, so extra languages need no committed
  // files.
  export_scene(dir, golden_root / c.name / "scene.ron", dir / "game", c.project, c.lang);
  expect_project_parses(dir / "game");
}

// The golden scenes as committed, and the richest scene with the stubs of every language.
const GoldenCase parse_cases[] = {
    golden_cases[0],
    golden_cases[1],
    golden_cases[2],
    golden_cases[3],
    {"every_branch", "Every Branch", "fr"},
    {"every_branch", "Every Branch", "vi"},
    {"every_branch", "Every Branch", "ja"},
};

// every_branch appears in four languages, so the folder name alone would repeat. Appending the
// language gives names such as every_branch_ja.
INSTANTIATE_TEST_SUITE_P(Scenes, GeneratedRust, ::testing::ValuesIn(parse_cases), [](const auto& param_info) {
  return std::string(param_info.param.name) + "_" + param_info.param.lang;
});

}  // namespace
}  // namespace vorn::codegen
