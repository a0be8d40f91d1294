// The JSON form of a parsed scene printed by `vorn-codegen check --json`.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/scene_json.hpp"
#include "vorn/motor/scene_schema.hpp"

namespace vorn::codegen::cli {
namespace {

using motor::parse_scene;

// Parses the RON text and returns the JSON form, or an empty string when parsing fails. The
// EXPECT_TRUE still records the failure, so the caller's comparison fails and nothing aborts.
// gtest only evaluates the streamed message when the check fails, so error() is read only for a
// failed parse.
std::string json_of(std::string_view ron) {
  const auto scene = parse_scene(ron);
  EXPECT_TRUE(scene.has_value()) << scene.error().message;
  return scene ? scene_to_json(*scene) : std::string();
}

// Expands the tuple of field descriptors in RonSchema<Record>::fields with a fold expression and
// collects each descriptor's name in tuple order. The result is the key list a complete JSON
// object for that record must match exactly.
template <class Record>
std::vector<std::string> schema_field_names() {
  std::vector<std::string> names;
  std::apply([&](const auto&... field) { (names.emplace_back(field.name), ...); }, motor::RonSchema<Record>::fields);
  return names;
}

// boost::json::object keeps insertion order, so this list shows the order in which the writer
// emitted the keys, not a sorted set.
std::vector<std::string> keys_of(const boost::json::object& object) {
  std::vector<std::string> keys;
  for (const auto& member : object) keys.emplace_back(member.key());
  return keys;
}

// The scene sets only kind, hud, collider and camera, yet every entity field is written. Absent
// options become null, empty lists become [], and the unit hud Some(()) expands to all of its
// defaults. far: inf appears as the string "inf", and the negative priority stays an integer.
TEST(SceneJson, WritesEveryFieldInOrderWithDefaultsNullsAndVariants) {
  const std::string json = json_of(
      "(entities: [(kind: Hud, hud: Some(()), collider: Some((shape: Sphere(radius: 0.5), body_type: Static, "
      "is_sensor: false, memberships: 1, filters: 2)), camera: Some((fov_degrees: 60, near: 0.1, far: inf, "
      "clear_mode: Color((0.1, 0.2, 0.3, 1)), priority: -3)))], game_states: Some((states: [\"A\"], initial: \"A\")))");
  EXPECT_EQ(json,
            R"({"entities":[{"name":null,"transform":null,"parent_index":null,"mesh_path":null,"mesh_asset_id":null,)"
            R"("mesh_primitive":null,"kind":"Hud","light":null,"camera":{"fov_degrees":60,"near":0.1,"far":"inf",)"
            R"("clear_mode":{"Color":[0.1,0.2,0.3,1]},"priority":-3,"skybox_path":null,"skybox_brightness":1000,)"
            R"("bloom_intensity":0,"tonemapping":"BlenderFilmic","exposure_ev100":0,"fog_enabled":false,)"
            R"("fog_color":[0.5,0.5,0.5,1],"fog_falloff":"Exponential","fog_density":0.05,"fog_start":0,"fog_end":100,)"
            R"("dof_enabled":false,"dof_focus_distance":10,"dof_aperture_f_stops":5.6},"audio":null,"animations":[],)"
            R"("gltf_animations":[],"material":null,"prefab_source":null,"hidden":false,"player_controller":null,)"
            R"("camera_follow":null,"collider":{"shape":{"Sphere":{"radius":0.5}},"body_type":"Static",)"
            R"("is_sensor":false,"memberships":1,"filters":2,"material_name":null},"is_collider_node":false,)"
            R"("ocean":null,"hud":{"hud_kind":"Label","anchor":"TopLeft","offset":[10,10],"size":[200,40],)"
            R"("text":"Score: {score}","font_size":24,"font_path":null,"color":[1,1,1,1],"bar_color":[0.2,0.8,0.2,1],)"
            R"("background_color":[0.1,0.1,0.1,0.8],"max_value":100,"bind_value":"","bind_max":"","image_path":null,)"
            R"("columns":5,"rows":1,"icon_path":null},"trigger":null,"path":null,"particle":null,"navigation":null,)"
            R"("terrain":null,"splat":null,"tags":[]}],"ambient_light":null,"editor_camera":null,)"
            R"("game_states":{"states":["A"],"initial":"A"},"save_load_enabled":false})");
}

// A unit variant (Skybox, Kinematic) is written as a bare string. A variant with fields becomes a
// one-key object whose value holds those fields, such as {"TriMesh":{"mesh_path":"m.glb"}}.
TEST(SceneJson, UnitVariantsAreStringsAndDataVariantsAreObjects) {
  const std::string json = json_of(
      "(entities: [(camera: Some((fov_degrees: 1, near: 1, far: 2, clear_mode: Skybox, priority: 0)), "
      "collider: Some((shape: TriMesh(mesh_path: \"m.glb\"), body_type: Kinematic, is_sensor: true, memberships: 0, "
      "filters: 0)))])");
  const boost::json::object entity = boost::json::parse(json).at("entities").at(0).as_object();
  EXPECT_EQ(entity.at("camera").at("clear_mode"), "Skybox");
  EXPECT_EQ(entity.at("collider").at("shape"), boost::json::parse(R"({"TriMesh":{"mesh_path":"m.glb"}})"));
  EXPECT_EQ(entity.at("collider").at("body_type"), "Kinematic");
}

// Reads the whole fixture through rdbuf in binary mode, then checks that the top-level keys and
// every entity's keys appear in schema order.
TEST(SceneJson, FixtureIsValidJsonWithEveryRecordComplete) {
  std::ifstream in(std::string(VORN_SCENE_FIXTURES) + "/every_record.ron", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const boost::json::value root = boost::json::parse(json_of(text.str()));
  EXPECT_EQ(keys_of(root.as_object()), schema_field_names<motor::SavedScene>());
  const auto& entities = root.at("entities").as_array();
  // ASSERT stops the test here, so the fixed indexes 0 and 2 below are only used when the fixture
  // has the expected entity count.
  ASSERT_EQ(entities.size(), 21u);
  for (const auto& entity : entities) {
    EXPECT_EQ(keys_of(entity.as_object()), schema_field_names<motor::SavedEntity>());
  }
  const auto& player = entities.at(2).as_object();
  EXPECT_EQ(keys_of(player.at("player_controller").as_object()), schema_field_names<motor::PlayerController>());
  // 4294967295 is the largest 32-bit unsigned value, so this checks that the full range is written
  // as an unsigned integer.
  EXPECT_EQ(player.at("collider").at("filters"), 4294967295u);
  // A keyframe without a rotation must carry an explicit null, not drop the key.
  EXPECT_EQ(player.at("animations").at(0).at("keyframes").at(0).at("rotation"), nullptr);
  EXPECT_EQ(keys_of(entities.at(0).at("transform").as_object()), schema_field_names<motor::Transform>());
}

// Finite floats use the shortest text that reads back to the same float: -0 keeps its sign, 2^24
// prints as 16777216, and the largest and smallest floats use exponent form. JSON has no NaN or
// infinity, so these become the strings "NaN", "inf" and "-inf", and NaN loses its sign.
TEST(SceneJson, FloatsUseShortestRoundTripFormAndNamesForTheRest) {
  const struct {
    float value;
    std::string_view json;
  } cases[] = {
      {0.1f, "0.1"},
      {1.0f, "1"},
      {-2.5f, "-2.5"},
      {-0.0f, "-0"},
      {1e20f, "1e+20"},
      {16777216.0f, "16777216"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
      {-std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
      {std::numeric_limits<float>::infinity(), "\"inf\""},
      {-std::numeric_limits<float>::infinity(), "\"-inf\""},
  };
  for (const auto& c : cases) {
    std::string out;
    append_json_float(out, c.value);
    EXPECT_EQ(out, c.json);
  }
}

TEST(SceneJson, StringsAreEscapedForJson) {
  std::string out;
  append_json_string(out, "q\"b\\s/\n\t\r\b\f\x01\x1f é");
  EXPECT_EQ(out, R"("q\"b\\s/\n\t\r\b\f\u0001\u001f é")");
  EXPECT_EQ(boost::json::parse(out), "q\"b\\s/\n\t\r\b\f\x01\x1f é");
}

}  // namespace
}  // namespace vorn::codegen::cli
