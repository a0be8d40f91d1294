/*
 * Decodes an in-memory image file with stb_image into a Raster. The Raster keeps the source's own
 * channel count and its 8- or 16-bit sample depth.
 */
#include <stb/stb_image.h>

#include <climits>
#include <memory>

#include "icons/raster.hpp"

namespace vorn::codegen::icons {

std::expected<Raster, std::string> decode_image(std::span<const std::uint8_t> bytes) {
  // stb_image takes the length as int, so larger inputs are refused before the cast.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::unexpected("image file too large");
  const auto* data = bytes.data();
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // 16-bit sources stay 16-bit so that the launcher images keep their depth.
  const bool wide = stbi_is_16_bit_from_memory(data, length) != 0;
  Raster raster;
  if (wide) {
    // The unique_ptr with stbi_image_free releases the stb buffer on every return path, including
    // after the samples are copied out.
    std::unique_ptr<stbi_us, decltype(&stbi_image_free)> pixels(
        stbi_load_16_from_memory(data, length, &width, &height, &channels, 0), &stbi_image_free);
    // stbi_failure_reason supplies stb's last error text as the error value.
    if (!pixels) return std::unexpected(stbi_failure_reason());
    // Requesting 0 channels keeps the file's own count. samples then copies sample_count() values
    // out of the stb buffer.
    raster = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), channels, 16, {}};
    raster.samples.assign(pixels.get(), pixels.get() + raster.sample_count());
  } else {
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 0), &stbi_image_free);
    if (!pixels) return std::unexpected(stbi_failure_reason());
    raster = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), channels, 8, {}};
    raster.samples.assign(pixels.get(), pixels.get() + raster.sample_count());
  }
  return raster;
}

}  // namespace vorn::codegen::icons
