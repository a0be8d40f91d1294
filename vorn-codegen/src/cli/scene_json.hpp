// A scene as one JSON object: every field of every record in file order, defaults applied.
#pragma once

#include <string>
#include <string_view>

#include "vorn/motor/scene.hpp"

namespace vorn::codegen::cli {

std::string scene_to_json(const motor::SavedScene& scene);

// Finite floats in their shortest round-trip form; NaN and infinities as the strings "NaN", "inf", "-inf".
void append_json_float(std::string& out, float value);
void append_json_string(std::string& out, std::string_view text);

}  // namespace vorn::codegen::cli
