// `vorn-codegen check`: reads a scene file and reports what it holds or where it is wrong.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "vorn/motor/scene.hpp"

namespace vorn::codegen::cli {

struct CheckOptions {
  std::filesystem::path file;
  bool json = false;  // print the whole scene as JSON instead of a summary
};

// Exit status: 0 when the scene is valid, 1 when it cannot be read or parsed.
int run_check(const CheckOptions& options, std::ostream& out, std::ostream& err);

// "21 entities: 7 Empty, 3 Camera3d, ..." with the kinds in declaration order.
std::string summarize(const motor::SavedScene& scene);

}  // namespace vorn::codegen::cli
