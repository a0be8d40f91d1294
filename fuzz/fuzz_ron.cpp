// Any byte sequence must give a scene or an error that points into the text; never a crash or a hang.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vorn/motor/scene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto scene = vorn::motor::parse_scene(text);
  if (!scene) {
    const auto& error = scene.error();
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (error.message.empty() || error.line == 0 || error.line > lines || error.column == 0 ||
        error.column > text.size() + 1) {
      __builtin_trap();
    }
  }
  return 0;
}
