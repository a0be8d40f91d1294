/*
 * Checks the debug protocol in both directions. to_json must write each EditorToGame variant as
 * one exact string, with "type" first. append_f32 must write each float as the shortest text that
 * reads back, and non-finite floats as null. parse_game_to_editor must accept each GameToEditor
 * message in object form or array form, and must refuse each malformed text. Each test compares
 * whole strings or whole values, so any extra whitespace, reordered member or changed number text
 * fails it.
 */
#include "vorn/motor/debug_protocol.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vorn::motor {
namespace {

TEST(DebugProtocolWriting, EveryVariantInDeclaredMemberOrder) {
  // The NaN smooth value must come out as null. The quoted entity name shows that `"` is escaped
  // inside entity_name, and an empty props list is still written as [].
  const std::pair<EditorToGame, std::string_view> cases[] = {
      {to_game::Play{}, R"({"type":"Play"})"},
      {to_game::Pause{}, R"({"type":"Pause"})"},
      {to_game::Stop{}, R"({"type":"Stop"})"},
      {to_game::GetEntities{}, R"({"type":"GetEntities"})"},
      {to_game::TakeScreenshot{}, R"({"type":"TakeScreenshot"})"},
      {to_game::SetCameraFollow{{0.f, 2.5f, -10.f}, 0.1f, true},
       R"({"type":"SetCameraFollow","offset":[0.0,2.5,-10.0],"smooth":0.1,"look_at_target":true})"},
      {to_game::SetCameraFollow{{1.f, 1.f, 1.f}, std::numeric_limits<float>::quiet_NaN(), false},
       R"({"type":"SetCameraFollow","offset":[1.0,1.0,1.0],"smooth":null,"look_at_target":false})"},
      {to_game::SetEntityProperties{"Player", {}},
       R"({"type":"SetEntityProperties","entity_name":"Player","props":[]})"},
      {to_game::SetEntityProperties{
           "Hero \"1\"",
           {live_prop::Visibility{true},
            live_prop::Transform{{1.f, 2.f, 3.f}, {0.f, 0.f, 0.f, 1.f}, {1.f, 1.f, 1.f}},
            live_prop::PlayerController{5.f, 8.5f, 1.2f, -9.81f}}},
       R"({"type":"SetEntityProperties","entity_name":"Hero \"1\"","props":[)"
       R"({"prop":"Visibility","hidden":true},)"
       R"({"prop":"Transform","translation":[1.0,2.0,3.0],"rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0]},)"
       R"({"prop":"PlayerController","speed":5.0,"sprint_speed":8.5,"jump_height":1.2,"gravity":-9.81}]})"},
  };
  // Compares the whole string, so the text must match byte for byte.
  for (const auto& [message, expected] : cases) EXPECT_EQ(to_json(message), expected);
}

TEST(DebugProtocolWriting, FloatsTakeTheShortestTextThatReadsBack) {
  // Whole numbers keep a trailing ".0" up to 1e12, and 1e13 switches to exponent form. On the
  // small side, 1e-6 is still plain decimal and 1e-7 is exponent form. Exponent form has neither
  // ".0" nor "+".
  const std::pair<float, std::string_view> cases[] = {
      {0.f, "0.0"},          {-0.f, "-0.0"},        {1.f, "1.0"},
      {0.1f, "0.1"},         {1.0e-6f, "0.000001"}, {1.0e-7f, "1e-7"},
      {1.5e-7f, "1.5e-7"},   {16777216.f, "16777216.0"}, {1.0e12f, "1000000000000.0"},
      {1.0e13f, "1e13"},     {3.4028235e38f, "3.4028235e38"}, {-123.456f, "-123.456"},
      {std::numeric_limits<float>::infinity(), "null"},
  };
  for (const auto& [value, expected] : cases) {
    std::string text;
    append_f32(text, value);
    EXPECT_EQ(text, expected) << value;
    // Only finite values get the read-back check, because infinity is written as null and null
    // does not read back as a number.
    if (std::isfinite(value)) {
      // The comparison uses ==, so -0.0 passes as 0; its sign is pinned only by the expected text
      // above.
      EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
  }
}

TEST(DebugProtocolReading, ObjectAndArrayForms) {
  using from_game::EntityList;
  using from_game::ScreenshotData;
  using from_game::StateChanged;

  // Member order does not matter when reading: "type" may come after the fields.
  auto shot = parse_game_to_editor(R"({"png_base64":"iVBORw==","type":"ScreenshotData"})");
  ASSERT_TRUE(shot) << shot.error();
  EXPECT_EQ(std::get<ScreenshotData>(*shot).png_base64, "iVBORw==");

  // The unknown member "extra" is ignored rather than refused.
  auto pong = parse_game_to_editor(R"({"type":"Pong","extra":1})");
  ASSERT_TRUE(pong) << pong.error();
  EXPECT_TRUE(std::holds_alternative<from_game::Pong>(*pong));

  auto state = parse_game_to_editor(R"({"type":"StateChanged","state":"Paused"})");
  ASSERT_TRUE(state) << state.error();
  EXPECT_EQ(std::get<StateChanged>(*state).state, GamePlayState::Paused);

  // The id equals the largest uint64 and must read exactly. The integer elements of position read
  // as floats. A null name or position gives nullopt, the same as an absent member.
  auto list = parse_game_to_editor(
      R"({"type":"EntityList","entities":[{"id":3},{"id":18446744073709551615,"name":"Cam","position":[1,2.5,-3]},{"id":4,"name":null,"position":null}]})");
  ASSERT_TRUE(list) << list.error();
  const auto& entities = std::get<EntityList>(*list).entities;
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(entities[0], (DebugEntity{3, std::nullopt, std::nullopt}));
  EXPECT_EQ(entities[1], (DebugEntity{18446744073709551615ull, "Cam", Vec3{1.f, 2.5f, -3.f}}));
  EXPECT_EQ(entities[2], (DebugEntity{4, std::nullopt, std::nullopt}));

  auto error = parse_game_to_editor(R"({"message":"boom","type":"Error"})");
  ASSERT_TRUE(error) << error.error();
  EXPECT_EQ(std::get<from_game::Error>(*error).message, "boom");

  // Arrays: the variant name, then the fields in declaration order.
  auto array_shot = parse_game_to_editor(R"(["ScreenshotData","QUJD"])");
  // Array form maps positions to fields, so one string after the name fills png_base64.
  ASSERT_TRUE(array_shot) << array_shot.error();
  EXPECT_EQ(std::get<ScreenshotData>(*array_shot).png_base64, "QUJD");
  auto array_pong = parse_game_to_editor(R"(["Pong"])");
  ASSERT_TRUE(array_pong) << array_pong.error();
  // One entity list may mix both forms: [7,"A",[0,0,0]] fills id, name and position by position,
  // while {"id":8} uses names.
  auto array_list = parse_game_to_editor(R"(["EntityList",[[7,"A",[0,0,0]],{"id":8}]])");
  ASSERT_TRUE(array_list) << array_list.error();
  const auto& array_entities = std::get<EntityList>(*array_list).entities;
  ASSERT_EQ(array_entities.size(), 2u);
  EXPECT_EQ(array_entities[0], (DebugEntity{7, "A", Vec3{0.f, 0.f, 0.f}}));
  // Only the id is checked for the object-form entity, which has no other members.
  EXPECT_EQ(array_entities[1].id, 8u);
}

TEST(DebugProtocolReading, MalformedMessagesAreErrors) {
  // Every text must be refused. -1 and 1.5 are not unsigned integer ids, a position needs three
  // elements, and state names are case-sensitive like type names.
  const char* cases[] = {
      R"({"type":"pong"})",                                  // names are case-sensitive
      R"({"kind":"Pong"})",                                  // no type
      R"({"type":5})",
      R"({"type":"ScreenshotData"})",                        // missing member
      R"({"type":"ScreenshotData","png_base64":12})",        // wrong type
      R"({"type":"StateChanged","state":"paused"})",
      R"({"type":"EntityList","entities":[{"id":-1}]})",
      R"({"type":"EntityList","entities":[{"id":1.5}]})",
      R"({"type":"EntityList","entities":[{"id":1,"position":[1,2]}]})",
      R"({"type":"Error","message":"a","message":"b"})",    // duplicate member
      R"(["ScreenshotData"])",                              // missing field
      R"(["ScreenshotData","a","b"])",                      // one too many
      R"(["Nope"])",
      R"([])",
      R"("Pong")",
      "not json",
  };
  // The parse result converts to false when it holds an error, so each case must fail.
  for (const char* text : cases) EXPECT_FALSE(parse_game_to_editor(text)) << text;
}

}  // namespace
}  // namespace vorn::motor
