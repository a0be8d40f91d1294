// The debug link's shared wire table (kept with the game's plugin crate, whose Rust tests read it
// too): the writer must produce each to_game text exactly, the reader must read each from_game
// text as the message built here and refuse each from_game_invalid text.
#include "vorn/motor/debug_protocol.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace vorn::motor {
namespace {

// One table row: its 1-based line in the file for failure messages, the direction tag, the case
// name, and the remainder as JSON text.
struct Line {
  int number = 0;
  std::string direction;
  std::string name;
  std::string json;
};

// Blank lines and lines whose first character is '#' are skipped. Every other line splits at its
// first two spaces, so the JSON part may itself contain spaces.
std::vector<Line> read_table() {
  // Binary mode keeps the bytes unchanged, so the JSON compared is exactly what the file holds.
  std::ifstream in(VORN_DEBUG_WIRE_TABLE, std::ios::binary);
  // If the file cannot be opened, the test fails and an empty list is returned, so the callers'
  // loops simply see no rows.
  EXPECT_TRUE(in) << "cannot open " << VORN_DEBUG_WIRE_TABLE;
  std::vector<Line> lines;
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    // Only a '#' in the first column marks a comment. The whitespace check runs first, which
    // guarantees raw is non-empty before front().
    if (raw.find_first_not_of(" \t\r") == std::string::npos || raw.front() == '#') continue;
    const auto first = raw.find(' ');
    // With no first space, second stays npos and the row is refused just below.
    const auto second = first == std::string::npos ? first : raw.find(' ', first + 1);
    EXPECT_NE(second, std::string::npos) << "line " << number << ": " << raw;
    // A row with fewer than three parts is reported and skipped rather than stopping the read.
    if (second == std::string::npos) continue;
    // The name is the text between the two spaces. For example, "to_game play {...}" gives
    // direction "to_game", name "play", and json "{...}".
    lines.push_back({number, raw.substr(0, first), raw.substr(first + 1, second - first - 1), raw.substr(second + 1)});
  }
  return lines;
}

// Keys must match the table's to_game names one for one, which EveryMessageBuiltHereHasItsLine
// enforces.
const std::map<std::string, EditorToGame>& to_game_cases() {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  // Built once on first use and then shared by every test in this file.
  static const std::map<std::string, EditorToGame> cases = {
      {"play", to_game::Play{}},
      {"pause", to_game::Pause{}},
      {"stop", to_game::Stop{}},
      {"get_entities", to_game::GetEntities{}},
      {"take_screenshot", to_game::TakeScreenshot{}},
      {"camera_follow", to_game::SetCameraFollow{{0.f, 2.5f, -10.f}, 0.1f, true}},
      {"camera_follow_nan", to_game::SetCameraFollow{{1.f, nan, 1.f}, nan, false}},
      {"camera_follow_float_forms",
       to_game::SetCameraFollow{{1.0e-7f, 16777216.f, std::numeric_limits<float>::max()}, -0.f, false}},
      {"camera_follow_float_limits", to_game::SetCameraFollow{{1.0e-6f, 1.0e12f, 1.0e13f}, -123.456f, true}},
      {"properties_empty", to_game::SetEntityProperties{"Player", {}}},
      {"properties_all",
       to_game::SetEntityProperties{"Hero \"1\"",
                                    {live_prop::Visibility{true},
                                     live_prop::Transform{{1.f, 2.f, 3.f}, {0.f, 0.f, 0.f, 1.f}, {1.f, 1.f, 1.f}},
                                     live_prop::PlayerController{5.f, 8.5f, 1.2f, -9.81f}}}},
      {"properties_name_text",
       to_game::SetEntityProperties{"R\xC3\xA9\t\x01\\/x \xF0\x9F\x99\x82", {live_prop::Visibility{false}}}},
  };
  return cases;
}

// The entity list covers absent fields, the largest uint64 id, a name holding quotes and a
// newline, and id 0 with a negative and a tiny position.
const std::map<std::string, GameToEditor>& from_game_cases() {
  static const std::map<std::string, GameToEditor> cases = {
      {"pong", from_game::Pong{}},
      {"state_playing", from_game::StateChanged{GamePlayState::Playing}},
      {"state_paused", from_game::StateChanged{GamePlayState::Paused}},
      {"state_stopped", from_game::StateChanged{GamePlayState::Stopped}},
      {"entity_list", from_game::EntityList{{
                          {3, std::nullopt, std::nullopt},
                          {18446744073709551615ull, "Cam", Vec3{1.f, 2.5f, -3.f}},
                          {7, "R\xC3\xA9 \"x\"\n", std::nullopt},
                          {0, std::nullopt, Vec3{0.f, -0.5f, 1.0e-7f}},
                      }}},
      {"entity_list_empty", from_game::EntityList{}},
      {"error", from_game::Error{"No entity named \"Hero\""}},
      {"screenshot", from_game::ScreenshotData{"iVBORw0KGgo="}},
  };
  return cases;
}

// On a name with no built message, records a failure and returns null, so the caller skips that
// row and the test continues.
template <class Message>
const Message* find_case(const std::map<std::string, Message>& cases, const Line& line) {
  const auto found = cases.find(line.name);
  EXPECT_NE(found, cases.end()) << "line " << line.number << ": no message built for " << line.name;
  return found == cases.end() ? nullptr : &found->second;
}

TEST(DebugWireTable, WriterProducesEachToGameTextExactly) {
  for (const auto& line : read_table()) {
    // to_game_also and to_game_invalid rows are ignored here; only exact writer output is checked.
    if (line.direction != "to_game") continue;
    if (const auto* message = find_case(to_game_cases(), line)) {
      EXPECT_EQ(to_json(*message), line.json) << "line " << line.number;
    }
  }
}

TEST(DebugWireTable, ReaderTakesEachFromGameTextAsItsMessage) {
  for (const auto& line : read_table()) {
    // from_game_also rows let several texts read as the same named message. Only from_game rows
    // count in the coverage check below.
    if (line.direction != "from_game" && line.direction != "from_game_also") continue;
    const auto* expected = find_case(from_game_cases(), line);
    if (expected == nullptr) continue;
    const auto read = parse_game_to_editor(line.json);
    // ASSERT ends the test on the first unreadable row, so *read is never used while it holds an
    // error.
    ASSERT_TRUE(read) << "line " << line.number << ": " << read.error();
    EXPECT_EQ(*read, *expected) << "line " << line.number;
  }
}

TEST(DebugWireTable, ReaderRefusesEachMalformedText) {
  for (const auto& line : read_table()) {
    // Invalid rows need no built message; only refusal is checked.
    if (line.direction != "from_game_invalid") continue;
    EXPECT_FALSE(parse_game_to_editor(line.json)) << "line " << line.number << ": " << line.json;
  }
}

// The EditorToGame reading lines concern the game's reader only; they are still part of the table.
TEST(DebugWireTable, EveryMessageBuiltHereHasItsLine) {
  // Any other tag is reported, so a misspelled direction cannot quietly drop a row.
  const std::set<std::string> directions = {"to_game",      "from_game",       "to_game_also",
                                            "from_game_also", "to_game_invalid", "from_game_invalid"};
  std::set<std::string> to_game_lines, from_game_lines;
  for (const auto& line : read_table()) {
    EXPECT_TRUE(directions.contains(line.direction)) << "line " << line.number << ": " << line.direction;
    if (line.direction == "to_game") to_game_lines.insert(line.name);
    if (line.direction == "from_game") from_game_lines.insert(line.name);
  }
  std::set<std::string> to_game_built, from_game_built;
  for (const auto& [name, message] : to_game_cases()) to_game_built.insert(name);
  for (const auto& [name, message] : from_game_cases()) from_game_built.insert(name);
  // Set equality fails both for a built case without a row and for a row without a built case.
  // Repeated names collapse in the sets.
  EXPECT_EQ(to_game_lines, to_game_built);
  EXPECT_EQ(from_game_lines, from_game_built);
}

}  // namespace
}  // namespace vorn::motor
