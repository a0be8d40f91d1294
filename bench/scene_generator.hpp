// A synthetic scene for the benchmarks: every record type, varied values, deterministic.
#pragma once

#include <cstddef>

#include "vorn/motor/scene.hpp"

namespace vorn::bench {

motor::SavedScene generate_scene(std::size_t entity_count);

}  // namespace vorn::bench
