// The gameplay module (src/gen/gameplay.rs) and the fixed splat renderer (src/gen/splat_compute.rs).
// The driver decides when they are written; for now both are minimal modules that parse.
#pragma once

#include <string>
#include <string_view>

#include "vorn/codegen/features.hpp"
#include "vorn/motor/scene.hpp"

namespace vorn::codegen {

std::string gen_gameplay_rs(const motor::SavedScene& scene, const SceneFeatures& features, std::string_view lang);

std::string splat_compute_rs();

}  // namespace vorn::codegen
