// Reading a scene file into its records.
#include "vorn/motor/ron_record_reader.hpp"
#include "vorn/motor/scene.hpp"
#include "vorn/motor/scene_schema.hpp"

namespace vorn::motor {

std::expected<SavedScene, RonError> parse_scene(std::string_view text) { return ron::parse<SavedScene>(text); }

}  // namespace vorn::motor
