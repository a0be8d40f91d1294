// Writes scene records as RON text, every field present, the way the editor saves them.
#pragma once

#include <string>

#include "vorn/motor/scene.hpp"

namespace vorn::bench {

enum class RonLayout { pretty, compact };

std::string scene_to_ron(const motor::SavedScene& scene, RonLayout layout);

}  // namespace vorn::bench
