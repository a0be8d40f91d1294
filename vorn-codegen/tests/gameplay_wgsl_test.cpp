// The WGSL shaders carried inside the generated Rust: read back from the generated files, their
// entry points must be the ones the Rust side uses, and naga must accept them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/run_program.hpp"
#include "test_dir.hpp"
#include "text_pattern.hpp"
#include "vorn/codegen/features.hpp"
#include "vorn/codegen/gameplay.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;
using testing::run_program;
using testing::TestDir;
using testing::write_file;

// The body of `const NAME: &str = r#"..."#;` in a Rust text.
std::string raw_string_constant(const std::string& rust, const std::string& name) {
  // The search matches only this exact spacing of `const NAME: &str = r#"`. A constant written any
  // other way gives an empty string rather than a failure here, and NagaAcceptsEveryShader then
  // catches that with its non-empty check.
  const std::string open = "const " + name + ": &str = r#\"";
  const auto start = rust.find(open);
  if (start == std::string::npos) return {};
  const auto body = start + open.size();
  // The body ends at the first `"#;` after the opening quote. An unterminated constant also gives
  // an empty string.
  const auto end = rust.find("\"#;", body);
  return end == std::string::npos ? std::string{} : rust.substr(body, end - body);
}

// "@vertex fn vertex" -> {"vertex vertex"}, one entry per stage and function.
std::set<std::string> entry_points(const std::string& wgsl) {
  std::set<std::string> found;
  // Group 1 is the stage and group 2 the function name. Other attributes may follow the stage, and
  // `fn` may sit on the next line: "@compute @workgroup_size(64)\nfn rasterize" gives "compute
  // rasterize".
  const test_support::TextPattern entry(R"(@(vertex|fragment|compute)\b[^\n]*\n?\s*fn\s+([A-Za-z_][A-Za-z0-9_]*))");
  // Using a set makes duplicate entry points collapse into one and makes the comparisons below
  // ignore order.
  for (const auto& groups : entry.search_all(wgsl)) found.insert(groups[1] + " " + groups[2]);
  return found;
}

// The name labels failure messages and becomes the file name handed to the validator.
struct Shader {
  std::string name;
  std::string source;
};

std::vector<Shader> generated_shaders() {
  // The scene holds a single Gaussian-splat entity, and the tests expect gen_gameplay_rs to emit
  // both splat shader constants for it.
  const auto scene = motor::parse_scene(R"((entities: [(name: Some("Cloud"), kind: GaussianSplat, splat: Some(()))]))");
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only appear in functions
  // returning void.
  EXPECT_TRUE(scene.has_value());
  const std::string gameplay = gen_gameplay_rs(*scene, detect_scene_features(*scene), "en");
  const std::string compute = splat_compute_rs();
  // The order is relied on by index in the tests: 0 is the main billboard shader, 1 the prepass, 2
  // the compute shader.
  return {{"splat", raw_string_constant(gameplay, "SPLAT_SHADER_SRC")},
          {"splat_prepass", raw_string_constant(gameplay, "SPLAT_PREPASS_SRC")},
          {"splat_compute", raw_string_constant(compute, "SPLAT_COMPUTE_SRC")}};
}

TEST(GeneratedWgsl, EntryPointsAreTheOnesTheRustSideUses) {
  const auto shaders = generated_shaders();
  // Materials use the default entry points "vertex" and "fragment"; the compute pipeline names
  // "rasterize".
  const std::set<std::string> billboard{"vertex vertex", "fragment fragment"};
  EXPECT_EQ(entry_points(shaders[0].source), billboard);
  EXPECT_EQ(entry_points(shaders[1].source), billboard);
  EXPECT_EQ(entry_points(shaders[2].source), std::set<std::string>{"compute rasterize"});
  // The Rust pipeline descriptor must name "rasterize" as well, so renaming the entry point on
  // only one side fails this test.
  EXPECT_NE(splat_compute_rs().find("entry_point: Some(\"rasterize\".into()),"), std::string::npos);
}

TEST(GeneratedWgsl, BillboardShaderDiscardsOutsideTheGaussian) {
  const std::string main = generated_shaders()[0].source;
  // These checks pin exact source text, including the newline and eight-space indent before each
  // `discard`, so reformatting the generator's output breaks them even when the behaviour is
  // unchanged.
  EXPECT_NE(main.find("out.clip_position = view.clip_from_world * vec4<f32>(in.position, 1.0);"), std::string::npos);
  EXPECT_NE(main.find("let sigma = 0.5 * (in.conic.x * u * u + 2.0 * in.conic.y * u * v + in.conic.z * v * v);"),
            std::string::npos);
  EXPECT_NE(main.find("if (sigma > 4.5) {\n        discard;"), std::string::npos);
  EXPECT_NE(main.find("let alpha = in.color.a * exp(-sigma);"), std::string::npos);
  EXPECT_NE(main.find("if (alpha < 0.004) {\n        discard;"), std::string::npos);
  const std::string prepass = generated_shaders()[1].source;
  // The prepass fragment stage discards unconditionally.
  EXPECT_NE(prepass.find("fn fragment() {\n    discard;\n}"), std::string::npos);
}

// naga has no Bevy shader imports: the one import the splat shaders use is replaced by the part of
// Bevy's view binding that they read.
std::string without_bevy_imports(std::string wgsl) {
  // Only the first occurrence is replaced, and only when it matches this exact line including its
  // trailing newline.
  const std::string import = "#import bevy_pbr::mesh_view_bindings::view\n";
  const std::string stand_in =
      "struct View { clip_from_world: mat4x4<f32> };\n@group(0) @binding(0) var<uniform> view: View;\n";
  // Without the import the text comes back unchanged.
  if (const auto at = wgsl.find(import); at != std::string::npos) wgsl.replace(at, import.size(), stand_in);
  return wgsl;
}

TEST(GeneratedWgsl, NagaAcceptsEveryShader) {
  // VORN_WGSL_VALIDATOR is a compile-time path to the directory holding the WGSL front end's wasm
  // build.
  const fs::path validator = VORN_WGSL_VALIDATOR;
  ASSERT_TRUE(fs::exists(validator / "wgsl_wasm_transpiler_bg.wasm"))
      << "no WGSL front end in " << validator << " (scripts/install-deps installs it)";
  TestDir dir;
  // All shaders go to a single node run: script, validator directory, then one path per shader.
  std::vector<std::string> args{"node", VORN_WGSL_VALIDATE_SCRIPT, validator.string()};
  for (const auto& shader : generated_shaders()) {
    ASSERT_FALSE(shader.source.empty()) << shader.name;
    EXPECT_EQ(without_bevy_imports(shader.source).find("#import"), std::string::npos) << shader.name;
    const fs::path file = dir / (shader.name + ".wgsl");
    write_file(file, without_bevy_imports(shader.source));
    args.push_back(file.string());
  }
  const auto result = run_program(args);
  // A status of -1 is read as the program never having started, as the message says.
  ASSERT_NE(result.exit_status, -1) << "node is not on PATH (scripts/install-deps installs it)";
  EXPECT_EQ(result.exit_status, 0) << result.output;
}

TEST(GeneratedWgsl, TheValidatorRejectsABrokenShader) {
  const fs::path validator = VORN_WGSL_VALIDATOR;
  ASSERT_TRUE(fs::exists(validator / "wgsl_wasm_transpiler_bg.wasm"));
  TestDir dir;
  // The function returns a scalar where a vec4 is declared, a type error naga has to report.
  write_file(dir / "broken.wgsl", "@fragment fn fragment() -> @location(0) vec4<f32> { return 1.0; }\n");
  const auto result = run_program({"node", VORN_WGSL_VALIDATE_SCRIPT, validator.string(), (dir / "broken.wgsl").string()});
  // Requiring exit status 1 and the file name in the output shows the validator really rejects
  // input, so the acceptance test above is not passing vacuously.
  EXPECT_EQ(result.exit_status, 1) << result.output;
  EXPECT_NE(result.output.find("broken.wgsl"), std::string::npos);
}

}  // namespace
}  // namespace vorn::codegen
