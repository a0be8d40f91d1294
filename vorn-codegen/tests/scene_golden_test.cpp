// The whole scene.rs of a few representative scenes, compared with reviewed files, and checked to
// parse as Rust. VORN_UPDATE_GOLDEN=1 rewrites the expected files (tests/tools/refresh_scene_golden.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_program.hpp"
#include "vorn/codegen/scene_gen.hpp"
#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;

// A missing file yields an empty string instead of an error, so the comparison below reports it as
// a mismatch.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The banner is trimmed as in the generator's own tests and then ends with exactly one newline.
std::string banner_line_block(std::string_view lang) {
  std::string banner = banner_generated(lang);
  while (!banner.empty() && (banner.back() == '\n' || banner.back() == ' ')) banner.pop_back();
  return banner + "\n";
}

class SceneGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneGolden, MatchesTheReviewedTextAndParses) {
  const std::string name = GetParam();
  // `VORN_CODEGEN_FIXTURES` names the folder of scene fixtures, and each test parameter picks one
  // `.ron` file from it.
  const fs::path fixture = fs::path(VORN_CODEGEN_FIXTURES) / "scene" / (name + ".ron");
  const auto scene = motor::parse_scene(read_file(fixture));
  ASSERT_TRUE(scene.has_value()) << fixture << ": " << scene.error().message;

  // The banner belongs to the templates; the expected files hold what follows it.
  for (const char* lang : {"en", "ja"}) {
    const std::string text = gen_scene_rs(*scene, fixture.string(), lang);
    const std::string banner = banner_line_block(lang);
    ASSERT_TRUE(text.starts_with(banner)) << lang;
    // Both languages are compared with the same golden file, so everything after the banner must
    // be the same in every language.
    const std::string body = text.substr(banner.size());
    const fs::path golden = fs::path(VORN_CODEGEN_GOLDEN) / "scene" / (name + ".rs");
    // When the variable is set, the golden file is rewritten and not compared.
    if (std::getenv("VORN_UPDATE_GOLDEN") != nullptr) {
      write_file(golden, body);
    } else {
      EXPECT_EQ(body, read_file(golden)) << "regenerate and review: tests/tools/refresh_scene_golden.sh";
    }

    // The full text, banner included, is written out so that rustfmt checks exactly what users
    // get.
    const fs::path rust_file = fs::path(::testing::TempDir()) / (name + "_" + lang + "_scene.rs");
    write_file(rust_file, text);
    // With `--emit stdout`, rustfmt leaves the file unchanged. Exit status 0 means it parsed.
    const auto rustfmt = testing::run_program({"rustfmt", "--edition", "2021", "--emit", "stdout", rust_file.string()});
    EXPECT_EQ(rustfmt.exit_status, 0) << "rustfmt rejected " << rust_file << ":\n" << rustfmt.output;
    // The file is removed even after a failed expectation, because EXPECT does not leave the test.
    fs::remove(rust_file);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneGolden,
                         ::testing::Values("empty", "starter", "components", "physics", "names"));

}  // namespace
}  // namespace vorn::codegen
