// The ICO container: a directory of frames, each stored as a complete PNG file.
#include "icons/raster.hpp"

namespace vorn::codegen::icons {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

constexpr std::uint32_t header_size = 6;
constexpr std::uint32_t entry_size = 16;

}  // namespace

std::vector<std::uint8_t> build_ico(const std::vector<IcoFrame>& frames) {
  std::vector<std::uint8_t> out;
  put16(out, 0);  // reserved
  put16(out, 1);  // type: icon
  put16(out, static_cast<std::uint32_t>(frames.size()));
  auto offset = header_size + entry_size * static_cast<std::uint32_t>(frames.size());
  for (const auto& frame : frames) {
    const auto side = static_cast<std::uint8_t>(frame.size >= 256 ? 0 : frame.size);  // 0 stands for 256
    out.push_back(side);  // width
    out.push_back(side);  // height
    out.push_back(0);     // no palette
    out.push_back(0);     // reserved
    put16(out, 1);        // colour planes
    put16(out, 32);       // bits per pixel
    put32(out, static_cast<std::uint32_t>(frame.png.size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(frame.png.size());
  }
  for (const auto& frame : frames) out.insert(out.end(), frame.png.begin(), frame.png.end());
  return out;
}

}  // namespace vorn::codegen::icons
