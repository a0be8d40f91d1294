// The export request through the real binary: where vorn-debug is found, the closing answer,
// the console lines and the files written.
#include <filesystem>
#include <fstream>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "harness.hpp"
#include "text_pattern.hpp"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// Creates any missing parent folders first, so fixtures can name nested paths such as
// crates/vorn-debug/Cargo.toml, and writes in binary mode so the text lands byte for byte.
void write(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Scene fixture with three entities; the export summary in the first test expects "3 entités",
// which is this count.
constexpr std::string_view three_entities = R"((entities: [
  (name: Some("Camera"), kind: Camera3d),
  (name: Some("Sun"), kind: DirectionalLight),
  (name: Some("Cube"), mesh_primitive: Some((shape: "Cube", color: (1.0, 0.5, 0.2, 1.0)))),
]))";

// A copy of the binary alone in a folder: nothing beside it, so that the request's path and the
// working directory are what the export finds (the build keeps vendor/vorn-debug beside the
// binary it makes).
struct LoneBinary {
  // Only the executable is copied, so the vendor/vorn-debug folder that the build keeps beside the
  // real binary is absent here; adding owner_exec makes sure the copy can be spawned.
  LoneBinary() {
    fs::copy_file(bridge_executable(), path);
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
  }
  TempDir dir;
  // Members are initialised in declaration order, so dir already exists when this initialiser
  // calls dir.path().
  fs::path path = dir.path() / "vorn-bridge";
};

class CodegenExport : public ::testing::Test {
 protected:
  // One bridge process serves every test of the suite, and it runs the lone copy, so vendor lookup
  // can only succeed through the request's path, the working directory or the fixed places listed
  // in the not-found message.
  static void SetUpTestSuite() {
    binary_ = new LoneBinary();
    bridge_ = new Bridge(Bridge::Options{}, binary_->path);
  }
  // The bridge is deleted first so its process is killed before LoneBinary's TempDir removes the
  // folder holding the executable it was started from.
  static void TearDownTestSuite() {
    delete bridge_;
    bridge_ = nullptr;
    delete binary_;
    binary_ = nullptr;
  }
  static LineLog& out() { return bridge_->process().out(); }
  static LineLog& err() { return bridge_->process().err(); }

  // Each test gets a fresh dir with the scene and a stub crate whose Cargo.toml names vorn-debug;
  // removing vendor from the shared working directory undoes the fallback folder that one test
  // writes there, so no other test finds it.
  CodegenExport() {
    write(dir.path() / "scene.ron", three_entities);
    write(dir.path() / "crates/vorn-debug/Cargo.toml", "[package]\nname = \"vorn-debug\"\n");
    fs::remove_all(bridge_->cwd() / "vendor");
  }

  // vorn_debug is sent exactly as given, so tests can pass a real folder, an empty string or a
  // path naming a plain file; output always goes to dir/game.
  json::object request(const std::string& vorn_debug) const {
    return {{"type", "CodegenExport"},
            {"scene_path", (dir.path() / "scene.ron").string()},
            {"output_dir", (dir.path() / "game").string()},
            {"project_name", "My Game"},
            {"vorn_debug_path", vorn_debug},
            {"lang", "fr"}};
  }

  // Opens a new WebSocket connection for each request, waits up to 30s for the single text answer
  // and requires it to be a JSON object.
  json::object send(const json::object& request) const {
    WsClient client(bridge_->ws_port());
    return json::parse(client.request(json::serialize(request), 30s)).as_object();
  }

  static LoneBinary* binary_;
  static Bridge* bridge_;
  TempDir dir;
};
LoneBinary* CodegenExport::binary_ = nullptr;
Bridge* CodegenExport::bridge_ = nullptr;

TEST_F(CodegenExport, WritesTheProjectAndAnswersAClosingBuildOutput) {
  const fs::path vorn_debug = dir.path() / "crates/vorn-debug";
  const auto answer = send(request(vorn_debug.string()));
  EXPECT_EQ(answer.at("type"), "BuildOutput");
  EXPECT_EQ(answer.at("stdout"), "");
  EXPECT_EQ(answer.at("finished"), true);
  EXPECT_EQ(answer.at("success"), true);
  const std::string summary(answer.at("stderr").as_string());
  // The elapsed time varies, so only its digits are matched; the entity count comes from the
  // fixture and no assets are copied. The same summary must then appear on stdout after the ✓
  // mark.
  EXPECT_TRUE(test_support::full_match(summary, "Codegen OK en [0-9]+ ms — 3 entités, 0 assets copiés")) << summary;

  EXPECT_TRUE(out().wait_for("[Codegen] scene=" + (dir.path() / "scene.ron").string() + " output=" +
                                 (dir.path() / "game").string() + " name=My Game",
                             5s));
  EXPECT_TRUE(out().wait_for("[Codegen] vorn-debug found: " + vorn_debug.string(), 5s));
  EXPECT_TRUE(out().wait_for("[Codegen] → generating…", 5s));
  EXPECT_TRUE(out().wait_for("[Codegen] ✓ " + summary, 5s));
  // The bridge logs the type of each answer it sends.
  EXPECT_TRUE(out().wait_for("] → BuildOutput", 5s));
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "game/src/gen/scene.rs"));
  // The stub crate's Cargo.toml is copied under the project's own vendor folder.
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "game/vendor/vorn-debug/Cargo.toml"));
}

TEST_F(CodegenExport, FallsBackToTheWorkingDirectorysVendorFolder) {
  // Two requests share this fallback: an empty path and a path that names a regular file instead
  // of a crate folder. The expected log names the relative vendor/vorn-debug, i.e. the one in the
  // working directory.
  write(bridge_->cwd() / "vendor/vorn-debug/Cargo.toml", "[package]\nname = \"vorn-debug\"\n");
  write(dir.path() / "a-file", "");
  for (const std::string& requested : {std::string(), (dir.path() / "a-file").string()}) {
    const auto answer = send(request(requested));
    EXPECT_EQ(answer.at("type"), "BuildOutput") << requested;
  }
  EXPECT_TRUE(out().wait_for("[Codegen] vorn-debug found: vendor/vorn-debug", 5s));
}

TEST_F(CodegenExport, WithoutVornDebugNothingIsWritten) {
  // The requested path holds double quotes; the expected message shows them escaped with
  // backslashes inside the quoted first candidate, while the other candidates stay unquoted.
  const std::string requested = (dir.path() / "no \"such\" crate").string();
  const auto answer = send(request(requested));
  // The message lists candidates relative to the resolved folder of the binary: beside it, then
  // the working directory's vendor, then ../share/vorn-bridge/vendor.
  const fs::path exe_dir = fs::canonical(binary_->path).parent_path();
  const std::string message = "vorn-debug not found (tried: \"" + (dir.path() / "no \\\"such\\\" crate").string() +
                              "\", " + (exe_dir / "vendor/vorn-debug").string() + ", vendor/vorn-debug, " +
                              (exe_dir.parent_path() / "share/vorn-bridge/vendor/vorn-debug").string() +
                              "). Place `vendor/vorn-debug` next to `vorn-bridge.exe` or in CWD.";
  EXPECT_EQ(answer, (json::object{{"type", "Error"}, {"message", message}}));
  EXPECT_TRUE(err().wait_for("[Codegen] " + message, 5s));
  EXPECT_FALSE(fs::exists(dir.path() / "game"));
}

TEST_F(CodegenExport, ASceneThatDoesNotParseIsAnError) {
  write(dir.path() / "scene.ron", "(entities: [(kind: Nope)])");
  const auto answer = send(request((dir.path() / "crates/vorn-debug").string()));
  EXPECT_EQ(answer.at("type"), "Error");
  const std::string message(answer.at("message").as_string());
  EXPECT_TRUE(test_support::full_match(message, "Codegen error after [0-9]+ ms: Erreur de parsing : line 1, column [0-9]+: .+"))
      << message;
  EXPECT_TRUE(err().wait_for("[Codegen] ❌ " + message, 5s));
}

// The binary as the build leaves it: the plugin crate beside it serves a request that names none.
TEST(CodegenExportAsBuilt, FindsTheDebugPluginBesideTheBinary) {
  TempDir dir;
  write(dir.path() / "scene.ron", three_entities);
  Bridge bridge;
  WsClient client(bridge.ws_port());
  // Uses the unmodified binary with an empty vorn_debug_path and no lang field, so the crate
  // beside the built binary is the one found.
  const json::object request = {{"type", "CodegenExport"},
                                {"scene_path", (dir.path() / "scene.ron").string()},
                                {"output_dir", (dir.path() / "game").string()},
                                {"project_name", "My Game"},
                                {"vorn_debug_path", ""}};
  const auto answer = json::parse(client.request(json::serialize(request), 30s)).as_object();
  EXPECT_EQ(answer.at("type"), "BuildOutput") << json::serialize(answer);
  const fs::path beside_exe = fs::canonical(bridge_executable()).parent_path() / "vendor" / "vorn-debug";
  EXPECT_TRUE(bridge.process().out().wait_for("[Codegen] vorn-debug found: " + beside_exe.string(), 5s));
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "game/vendor/vorn-debug/src/lib.rs"));
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "game/vendor/vorn-debug/link/src/protocol.rs"));
  // Only the debug plugin crate, with its nested link crate, is vendored into the project;
  // vorn-motor must not appear.
  EXPECT_FALSE(fs::exists(dir.path() / "game/vendor/vorn-motor"));
}

}  // namespace
}  // namespace vorn::e2e
