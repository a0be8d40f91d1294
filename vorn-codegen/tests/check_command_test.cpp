// `vorn-codegen check`: the command in-process, then the installed binary's exit status and streams.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <boost/json.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/check_command.hpp"

namespace vorn::codegen::cli {
namespace {

namespace fs = std::filesystem;

// The fixture folder comes from the compile definition VORN_SCENE_FIXTURES.
const fs::path every_record = fs::path(VORN_SCENE_FIXTURES) / "every_record.ron";

class CheckCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id keep directories apart across tests and across concurrent
    // test processes.
    dir = fs::temp_directory_path() /
          ("vorn_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path write(const std::string& name, std::string_view text) const {
    const fs::path path = dir / name;
    // Written in binary mode so the bytes match `text` exactly. The temporary stream closes at the
    // end of the statement, before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // A file that is missing or cannot be opened gives an empty string.
  static std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  struct Run {
    int status;
    std::string out;
    std::string err;
  };

  // The executable and output paths are single-quoted, but `arguments` goes to the shell raw, so
  // callers quote their own file paths. The status is -1 when the process did not exit normally.
  Run run_binary(const std::string& arguments) const {
    const std::string command = std::string("'") + VORN_CODEGEN_EXE + "' " + arguments + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
  }

  fs::path dir;
};

TEST_F(CheckCommand, SummarisesAValidScene) {
  std::ostringstream out, err;
  EXPECT_EQ(run_check({every_record, false}, out, err), 0);
  // 7 Empty, 3 Camera3d and 11 kinds with one entity each give the 21 entities.
  EXPECT_EQ(out.str(),
            "21 entities: 7 Empty, 3 Camera3d, 1 DirectionalLight, 1 PointLight, 1 SpotLight, 1 AudioSource, 1 Ocean, "
            "1 Hud, 1 Trigger, 1 Path, 1 Particle, 1 Terrain, 1 GaussianSplat\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(CheckCommand, SummaryCountsSingularAndEmptyScenes) {
  // Zero entities give no list and no colon; one entity uses the singular "entity".
  EXPECT_EQ(summarize(*motor::parse_scene("(entities: [])")), "0 entities");
  EXPECT_EQ(summarize(*motor::parse_scene("(entities: [(kind: Hud)])")), "1 entity: 1 Hud");
}

TEST_F(CheckCommand, ReportsParseErrorsWithLineAndColumn) {
  std::ostringstream out, err;
  const fs::path bad = write("bad.ron", "(\n  entities: [\n    (kind: Robot),\n  ],\n)\n");
  EXPECT_EQ(run_check({bad, false}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  // rfind with position 0 is a prefix test, so the message may continue after this text.
  EXPECT_EQ(err.str().rfind("error: line 3, column 12: unknown variant `Robot` of `EntityKind`", 0), 0u) << err.str();
  EXPECT_EQ(err.str().back(), '\n');
}

TEST_F(CheckCommand, ReportsUnreadableFiles) {
  std::ostringstream out, err;
  // The wording after the colon is the system's error text.
  EXPECT_EQ(run_check({dir / "missing.ron", false}, out, err), 1);
  EXPECT_EQ(err.str(), "error: cannot read " + (dir / "missing.ron").string() + ": No such file or directory\n");

  std::ostringstream out2, err2;
  // A directory fails with the same "cannot read" form.
  EXPECT_EQ(run_check({dir, false}, out2, err2), 1);
  EXPECT_EQ(err2.str(), "error: cannot read " + dir.string() + ": Is a directory\n");
}

TEST_F(CheckCommand, BinaryPrintsJsonOnOneLine) {
  const Run run = run_binary("check --json '" + every_record.string() + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_FALSE(run.out.empty());
  // Exactly one newline, at the very end.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
  const boost::json::value scene = boost::json::parse(run.out);
  EXPECT_EQ(scene.at("entities").as_array().size(), 21u);
}

TEST_F(CheckCommand, BinaryExitStatuses) {
  // "(entities: [(kind: Empty" fills columns 1 to 24, so the unexpected '(' is at column 25.
  const fs::path bad = write("bad.ron", "(entities: [(kind: Empty(),)])");
  const Run failed = run_binary("check '" + bad.string() + "'");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "error: line 1, column 25: expected `,` or `)`, found `(`\n");

  const Run ok = run_binary("check '" + every_record.string() + "'");
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out.rfind("21 entities: ", 0), 0u);

  // Exit status 2 covers no command, check with no file, and an unknown option.
  EXPECT_EQ(run_binary("").status, 2);
  EXPECT_EQ(run_binary("check").status, 2);
  EXPECT_EQ(run_binary("check --yaml x.ron").status, 2);
}

}  // namespace
}  // namespace vorn::codegen::cli
