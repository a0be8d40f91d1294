#include "play/play_routes.hpp"

#include <gtest/gtest.h>

#include "scratch_dir.hpp"

namespace vorn::bridge {
namespace {

using Args = std::vector<std::string>;

TEST(Tokenize, SpacesQuotesAndEmptyTokens) {
  const std::pair<std::string_view, std::optional<CommandLine>> cases[] = {
      {"./game --level \"Big Hall\"", CommandLine{"./game", {"--level", "Big Hall"}}},
      {"  a   b  ", CommandLine{"a", {"b"}}},
      {"a\tb", CommandLine{"a\tb", {}}},
      {"\"\" a \"\"", CommandLine{"a", {}}},
      {"\"C:\\Program Files\\g.exe\" x", CommandLine{"C:\\Program Files\\g.exe", {"x"}}},
      {"a\"b c\"d", CommandLine{"ab cd", {}}},
      {"run \"unclosed quote here", CommandLine{"run", {"unclosed quote here"}}},
      {"   ", std::nullopt},
      {"\"\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [command, expected] : cases) {
    const auto line = tokenize(command);
    ASSERT_EQ(line.has_value(), expected.has_value()) << command;
    if (!line) continue;
    EXPECT_EQ(line->program, expected->program) << command;
    EXPECT_EQ(line->args, expected->args) << command;
  }
}

TEST(PlayBody, WhatToRun) {
  struct Case {
    std::string_view body;
    PlayChoice choice;
  };
  const Case cases[] = {
      {"", UseOpenProject{}},
      {" \r\n\t", UseOpenProject{}},
      {"{}", UseOpenProject{}},
      {"[1,2]", UseOpenProject{}},
      {"null", UseOpenProject{}},
      {R"({"cwd":"/tmp"})", UseOpenProject{}},
      {R"({"command":5,"program":7})", UseOpenProject{}},
      {R"({"command":"./game --level \"Big Hall\"","cwd":"/srv"})",
       LaunchPlan{"./game", {"--level", "Big Hall"}, "/srv"}},
      {R"({"command":"   "})", PlayRefusal{400, "Empty command"}},
      {R"({"program":"/bin/sleep","args":["10",5,null,"x"],"cwd":3})", LaunchPlan{"/bin/sleep", {"10", "x"}, {}}},
      {R"({"program":"/bin/true","args":"-v"})", LaunchPlan{"/bin/true", {}, {}}},
      {R"({"command":"a b","program":"ignored"})", LaunchPlan{"a", {"b"}, {}}},
      {R"({"command":null,"program":"p"})", LaunchPlan{"p", {}, {}}},
  };
  for (const auto& c : cases) {
    const auto choice = choose_from_body(c.body);
    ASSERT_EQ(choice.index(), c.choice.index()) << c.body;
    if (const auto* plan = std::get_if<LaunchPlan>(&choice)) {
      const auto& expected = std::get<LaunchPlan>(c.choice);
      EXPECT_EQ(plan->program, expected.program) << c.body;
      EXPECT_EQ(plan->args, expected.args) << c.body;
      EXPECT_EQ(plan->cwd, expected.cwd) << c.body;
    }
    if (const auto* refusal = std::get_if<PlayRefusal>(&choice)) {
      EXPECT_EQ(refusal->error, std::get<PlayRefusal>(c.choice).error);
    }
  }
  const auto invalid = choose_from_body("{nope");
  ASSERT_TRUE(std::holds_alternative<PlayRefusal>(invalid));
  EXPECT_TRUE(std::get<PlayRefusal>(invalid).error.starts_with("Invalid JSON body: ")) << std::get<PlayRefusal>(invalid).error;
}

ApiResultData editor_answer(std::uint16_t status, std::string_view body) {
  return ApiResultData{status, "application/json", motor::Bytes(body.begin(), body.end())};
}

TEST(OpenProject, ReadFromTheEditorsAnswer) {
  const std::pair<std::expected<ApiResultData, std::string>, std::string> failures[] = {
      {std::unexpected(std::string("No WebSocket client connected")),
       "Unable to reach WASM editor: No WebSocket client connected"},
      {editor_answer(404, "{}"), "GET /api/project → 404 (no project open?)"},
      {editor_answer(200, "null"), "No project open"},
      {editor_answer(200, R"({"root":"/p","game_name":"","game_output_dir":"out"})"),
       "Missing fields in /api/project (root='/p', game_name='', game_output_dir='out') — configure them in "
       "Settings or pass {\"command\":\"...\"} in the body."},
      {editor_answer(200, R"({"root":"/p","game_name":3})"),
       "Missing fields in /api/project (root='/p', game_name='', game_output_dir='') — configure them in "
       "Settings or pass {\"command\":\"...\"} in the body."},
      {editor_answer(200, "[]"),
       "Missing fields in /api/project (root='', game_name='', game_output_dir='') — configure them in "
       "Settings or pass {\"command\":\"...\"} in the body."},
  };
  for (const auto& [answer, error] : failures) {
    const auto project = read_open_project(answer);
    ASSERT_FALSE(project);
    EXPECT_EQ(project.error(), error);
  }
  const auto unparsable = read_open_project(editor_answer(200, "<html>"));
  ASSERT_FALSE(unparsable);
  EXPECT_TRUE(unparsable.error().starts_with("Parse /api/project: ")) << unparsable.error();

  const auto project = read_open_project(
      editor_answer(200, R"({"root":"/home/u/p","game_name":"My Game","game_output_dir":"build/game","x":1})"));
  ASSERT_TRUE(project) << project.error();
  EXPECT_EQ(project->game_output_dir, "build/game");
}

TEST(OpenProject, ExecutableCandidatesInOrder) {
  const Args expected{
      "/home/u/p/build/game/target/debug/my-game",
      "/home/u/p/build/game/target/debug/My Game",
      "/home/u/p/build/game/target/debug/examples/My Game",
      "/home/u/p/build/game/target/debug/examples/my-game",
      "/home/u/p/build/game/target/debug/examples/desktop",
  };
  EXPECT_EQ(executable_candidates({"/home/u/p", "My Game", "build/game"}), expected);
  EXPECT_EQ(executable_candidates({"/home/u/p", "My Game", "build\\game"}), expected);
  EXPECT_EQ(executable_candidates({"C:\\u\\p", "x", "out"}).front(), "C:/u/p/out/target/debug/x");
  EXPECT_EQ(executable_candidates({"/ignored", "Über_Spiel Zwei", "/abs/out"}).front(),
            "/abs/out/target/debug/über-spiel-zwei");
  EXPECT_EQ(game_directory({"/r", "g", "/abs"}), "/abs");
  EXPECT_EQ(game_directory({"/r", "g", "rel"}), "/r/rel");
}

TEST(OpenProject, FindsTheBuiltExecutable) {
  testing::ScratchDir dir;
  const auto root = dir.path().string();
  const OpenProject project{root, "My_Game", "out"};
  const auto debug = "out/target/debug/";

  auto missing = find_game_executable(project);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(),
            "No executable found. Paths tested: " + root + "/out/target/debug/my-game, " + root +
                "/out/target/debug/My_Game, " + root + "/out/target/debug/examples/My_Game, " + root +
                "/out/target/debug/examples/my-game, " + root +
                "/out/target/debug/examples/desktop — run /api/build first or specify \"command\" in the body.");

  // In the examples directory: the first executable regular file, when no candidate exists.
  dir.write(std::string(debug) + "examples/readme.txt", "not executable");
  dir.write(std::string(debug) + "examples/runner", "#!/bin/sh\n", true);
  auto fallback = find_game_executable(project);
  ASSERT_TRUE(fallback) << fallback.error();
  EXPECT_EQ(fallback->program, root + "/out/target/debug/examples/runner");
  EXPECT_EQ(fallback->cwd, root + "/out");
  EXPECT_TRUE(fallback->args.empty());

  // A candidate only has to exist: even a directory counts.
  std::filesystem::create_directories(dir.path() / debug / "examples/desktop");
  EXPECT_EQ(find_game_executable(project)->program, root + "/out/target/debug/examples/desktop");
  dir.write(std::string(debug) + "My_Game", "");
  EXPECT_EQ(find_game_executable(project)->program, root + "/out/target/debug/My_Game");
  dir.write(std::string(debug) + "my-game", "");
  EXPECT_EQ(find_game_executable(project)->program, root + "/out/target/debug/my-game");
}

}  // namespace
}  // namespace vorn::bridge
