// `vorn-codegen export`: the same lines and summary as the editor's export request, and the
// places where vorn-debug is looked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/export_command.hpp"
#include "support/run_program.hpp"
#include "test_dir.hpp"
#include "vorn/codegen/export.hpp"
#include "text_pattern.hpp"

namespace vorn::codegen::cli {
namespace {

using testing::TestDir;
using testing::write_file;
namespace fs = std::filesystem;

// Each test gets a fresh folder holding a three-entity scene, a vorn-debug folder with a
// Cargo.toml, and two art files, one of them in a subfolder; the folder is made the working
// directory for the test's whole run.
class ExportCommand : public ::testing::Test {
 protected:
  ExportCommand() {
    // Three entities, which the summary line reports as "3 entités".
    write_file(dir / "scene.ron", "(entities: [(name: Some(\"A\")), (), (kind: PointLight)])");
    write_file(dir / "crates/vorn-debug/Cargo.toml", "[package]\n");
    // Together with the file at the next step, the two art files give the "2 assets copiés" in the
    // summary; the nested one checks that subfolders are kept.
    write_file(dir / "art/a.png", "png");
    write_file(dir / "art/sub/b.ogg", "ogg");
    // The export also looks in the working directory; the test's own folder has no vendor/.
    fs::current_path(dir.path());
  }
  // The error_code overload reports a failure through ignored instead of throwing, so restoring
  // the old directory cannot throw from a destructor.
  ~ExportCommand() override {
    std::error_code ignored;
    fs::current_path(previous_cwd, ignored);
  }

  // The options every test starts from: no icon, and vorn-debug pointing at the fixture's crate
  // folder.
  ExportOptions options() const {
    return {.scene = (dir / "scene.ron").string(),
            .out = (dir / "game").string(),
            .name = "Demo",
            .lang = "en",
            .assets = (dir / "art").string(),
            .icon = std::nullopt,
            .vorn_debug = (dir / "crates/vorn-debug").string()};
  }

  TestDir dir;
  // Members start in the order they are declared, and before the constructor body runs, so this
  // captures the working directory as it was before the switch to dir.
  fs::path previous_cwd = fs::current_path();
};

TEST_F(ExportCommand, PrintsTheExportRequestsLines) {
  std::ostringstream out, err;
  // dir/bin stands for the executable's folder, which decides the candidate places where
  // vorn-debug is looked for.
  EXPECT_EQ(run_export_command(options(), dir / "bin", out, err), 0);
  EXPECT_EQ(err.str(), "");
  // A regular expression: brackets are escaped, the elapsed time matches [0-9]+, and the paths go
  // in as they are.
  const std::string expected = "\\[Codegen\\] scene=" + (dir / "scene.ron").string() + " output=" +
                               (dir / "game").string() + " name=Demo\n" +
                               "\\[Codegen\\] vorn-debug found: " + (dir / "crates/vorn-debug").string() + "\n" +
                               "\\[Codegen\\] → generating…\n" +
                               "\\[Codegen\\] ✓ Codegen OK en [0-9]+ ms — 3 entités, 2 assets copiés\n";
  // full_match needs the whole output to match, so an extra or missing line fails the test.
  EXPECT_TRUE(test_support::full_match(out.str(), expected)) << out.str();
  // Copied assets keep their folder layout under game/assets.
  EXPECT_TRUE(fs::is_regular_file(dir / "game/assets/sub/b.ogg"));
}

TEST_F(ExportCommand, AFolderGivenAsIconOnlyCostsTheIcon) {
  auto o = options();
  o.icon = (dir / "art").string();
  std::ostringstream out, err;
  ::testing::internal::CaptureStderr();  // the icon notice is written straight to standard error
  EXPECT_EQ(run_export_command(o, dir / "bin", out, err), 0) << err.str();
  const std::string notice = ::testing::internal::GetCapturedStderr();
  // The notice gives the icon path as passed and follows it with the reason, so only its start is
  // compared.
  EXPECT_TRUE(notice.starts_with("[codegen] Icône ignorée (Erreur image : impossible d'ouvrir " + *o.icon)) << notice;
  EXPECT_NE(out.str().find("[Codegen] ✓ Codegen OK en "), std::string::npos) << out.str();
  // Even with an icon that cannot be read, the export still writes app_icon.ico.
  EXPECT_TRUE(fs::is_regular_file(dir / "game/assets/app_icon.ico"));
}

TEST_F(ExportCommand, SaysWhereThePhysicsCrateComesFrom) {
  // A scene made of one Trigger needs the physics engine, which is when the export prints the
  // avian3d line.
  write_file(dir / "scene.ron", "(entities: [(kind: Trigger)])");
  // Runs a full export and returns the avian3d line, or "" when there is none, so a missing line
  // shows up as a plain mismatch.
  const auto avian_line = [&] {
    std::ostringstream out, err;
    EXPECT_EQ(run_export_command(options(), dir / "bin", out, err), 0) << err.str();
    const std::string text = out.str();
    const auto line = test_support::TextPattern("\\[Codegen\\] avian3d : [^\n]*\n").search(text);
    return line ? (*line)[0] : "";
  };
  EXPECT_EQ(avian_line(),
            "[Codegen] avian3d : version publiée 0.5.0-rc.1 (crates.io) — aucun dossier avian3d à côté de vorn-debug\n");
  // A crates/avian3d folder beside crates/vorn-debug switches the export to a local copy under
  // vendor/avian3d.
  write_file(dir / "crates/avian3d/Cargo.toml", "[package]\n");
  EXPECT_EQ(avian_line(), "[Codegen] avian3d : copie locale (vendor/avian3d)\n");
}

TEST_F(ExportCommand, LooksBesideTheExecutableThenInTheWorkingDirectoryThenInTheInstalledDataFolder) {
  // The order is the given option, then the executable's folder's vendor, then vendor in the
  // working directory, then <parent of the executable's folder>/share/vorn-bridge/vendor; for
  // example /opt/bin gives /opt/share/vorn-bridge/vendor/vorn-debug.
  EXPECT_EQ(vorn_debug_candidates("x/y", "/opt/bin"),
            (std::vector<fs::path>{"x/y", "/opt/bin/vendor/vorn-debug", "vendor/vorn-debug",
                                   "/opt/share/vorn-bridge/vendor/vorn-debug"}));
  // An executable whose folder is unknown runs from ".".
  EXPECT_EQ(vorn_debug_candidates("", ".").back(), fs::path("../share/vorn-bridge/vendor/vorn-debug"));
  write_file(dir / "bin/vendor/vorn-debug/Cargo.toml", "[package]\n");
  auto o = options();
  // The option names a regular file, so that candidate is passed over and the one beside the
  // executable is used.
  o.vorn_debug = (dir / "scene.ron").string();  // a file does not qualify
  std::ostringstream out, err;
  EXPECT_EQ(run_export_command(o, dir / "bin", out, err), 0);
  EXPECT_NE(out.str().find("[Codegen] vorn-debug found: " + (dir / "bin/vendor/vorn-debug").string() + "\n"),
            std::string::npos)
      << out.str();
}

// An installation: the executables in <prefix>/bin, the crate in <prefix>/share/vorn-bridge/vendor.
TEST_F(ExportCommand, FindsTheInstalledCrateLastOfAll) {
  // At first only the installed-data candidate exists: the executable folder is usr/bin, so its
  // parent is usr.
  write_file(dir / "usr/share/vorn-bridge/vendor/vorn-debug/Cargo.toml", "[package]\n");
  const auto found_line = [&] {
    auto o = options();
    // An empty option still fills the first place in the list, but never matches.
    o.vorn_debug.clear();
    std::ostringstream out, err;
    EXPECT_EQ(run_export_command(o, dir / "usr/bin", out, err), 0) << err.str();
    // The pattern stops before the newline, so the returned text carries none.
    const auto line = test_support::TextPattern("\\[Codegen\\] vorn-debug found: [^\n]*").search(out.str());
    return line ? (*line)[0] : "";
  };
  EXPECT_EQ(found_line(), "[Codegen] vorn-debug found: " + (dir / "usr/share/vorn-bridge/vendor/vorn-debug").string());
  // A crate in the working directory comes first.
  write_file(dir / "vendor/vorn-debug/Cargo.toml", "[package]\n");
  // This candidate is printed as the relative path in the list; it resolves against dir, which the
  // fixture made the working directory.
  EXPECT_EQ(found_line(), "[Codegen] vorn-debug found: vendor/vorn-debug");
  // And one beside the executable before both.
  write_file(dir / "usr/bin/vendor/vorn-debug/Cargo.toml", "[package]\n");
  // The same files stay in place, so only the order of the search can explain which crate is
  // reported.
  EXPECT_EQ(found_line(), "[Codegen] vorn-debug found: " + (dir / "usr/bin/vendor/vorn-debug").string());
}

TEST_F(ExportCommand, FailuresGoToStandardErrorWithStatusOne) {
  auto o = options();
  o.vorn_debug.clear();
  std::ostringstream out, err;
  EXPECT_EQ(run_export_command(o, dir / "bin", out, err), 1);
  // The empty option shows as "", and the installed-data candidate is dir/share because the
  // executable folder dir/bin has dir as its parent.
  EXPECT_EQ(err.str(), "[Codegen] vorn-debug not found (tried: \"\", " + (dir / "bin/vendor/vorn-debug").string() +
                           ", vendor/vorn-debug, " + (dir / "share/vorn-bridge/vendor/vorn-debug").string() +
                           "). Place `vendor/vorn-debug` next to `vorn-bridge.exe` or in CWD.\n");
  // The search fails before anything is written, so no output folder is created.
  EXPECT_FALSE(fs::exists(dir / "game"));

  // "(entities: [" is 12 characters long, so the reported column 13 is the end of the input, where
  // the list stops unclosed.
  write_file(dir / "scene.ron", "(entities: [");
  std::ostringstream out2, err2;
  EXPECT_EQ(run_export_command(options(), dir / "bin", out2, err2), 1);
  EXPECT_TRUE(test_support::full_match(err2.str(), "\\[Codegen\\] ❌ Codegen error after [0-9]+ ms: Erreur de "
                                                   "parsing : line 1, column 13: .+\n"))
      << err2.str();
}

TEST_F(ExportCommand, BinaryExitStatuses) {
  // Runs the built program itself, checking its exit status: 0 on success, here with the lang set
  // to "ja".
  const auto ok = testing::run_program({VORN_CODEGEN_EXE, "export", "--scene", (dir / "scene.ron").string(), "--out",
                                     (dir / "game").string(), "--name", "Demo", "--lang", "ja", "--vorn-debug",
                                     (dir / "crates/vorn-debug").string()});
  EXPECT_EQ(ok.exit_status, 0) << ok.output;
  EXPECT_NE(ok.output.find("[Codegen] ✓ Codegen OK en "), std::string::npos) << ok.output;
  // Without --scene the status is 2, which sets a usage error apart from a failed export (status
  // 1).
  EXPECT_EQ(testing::run_program({VORN_CODEGEN_EXE, "export", "--out", "x", "--name", "y"}).exit_status, 2);
  EXPECT_EQ(testing::run_program({VORN_CODEGEN_EXE, "export", "--scene", (dir / "missing.ron").string(), "--out",
                               (dir / "game").string(), "--name", "Demo", "--vorn-debug",
                               (dir / "crates/vorn-debug").string()})
                .exit_status,
            1);
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The build places the repository's crate beside the executable, so an export needs no option.
TEST_F(ExportCommand, WithoutTheOptionTheCrateBesideTheExecutableIsCopiedWhole) {
  const auto result = testing::run_program({VORN_CODEGEN_EXE, "export", "--scene", (dir / "scene.ron").string(),
                                            "--out", (dir / "game").string(), "--name", "Demo"});
  ASSERT_EQ(result.exit_status, 0) << result.output;
  // The found line must name the vendor/vorn-debug folder beside the canonical executable path.
  const fs::path beside = fs::canonical(VORN_CODEGEN_EXE).parent_path() / "vendor" / "vorn-debug";
  EXPECT_NE(result.output.find("[Codegen] vorn-debug found: " + beside.string() + "\n"), std::string::npos)
      << result.output;

  // Every regular file of the repository's crate must come out byte for byte the same under
  // game/vendor/vorn-debug.
  const fs::path crate = VORN_DEBUG_CRATE_DIR;
  std::size_t compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(crate)) {
    const auto relative = fs::relative(entry.path(), crate);
    // Cargo's output, had the crate been built in place, is not part of it.
    const bool cargo_output = relative.filename() == "Cargo.lock" ||
                              std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == "target"; });
    if (cargo_output || !entry.is_regular_file()) continue;
    const fs::path copied = dir / "game/vendor/vorn-debug" / relative;
    ASSERT_TRUE(fs::is_regular_file(copied)) << copied;
    EXPECT_EQ(file_bytes(copied), file_bytes(entry.path())) << relative;
    ++compared;
  }
  // A named file deep in the crate, so that the copy is known to reach nested folders.
  EXPECT_TRUE(fs::is_regular_file(dir / "game/vendor/vorn-debug/link/tests/wire_cases.txt"));
  // Makes sure the loop compared something, so an empty crate folder cannot pass.
  EXPECT_GT(compared, 0u);
  // The repository keeps no sibling of the crate that the export would carry along.
  EXPECT_FALSE(fs::exists(dir / "game/vendor/vorn-motor"));
  // The generated manifest points at the copied crate by a relative path, so the game folder can
  // be moved as a whole.
  EXPECT_NE(file_bytes(dir / "game/Cargo.toml").find("vorn-debug = { path = \"vendor/vorn-debug\" }"),
            std::string::npos);
}

}  // namespace
}  // namespace vorn::codegen::cli
