// In-memory images of the icon writer and the steps between the developer's file and the icon
// files: decoding, resampling, PNG encoding and the ICO container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace vorn::codegen::icons {

// Interleaved samples, row by row. Channels: 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA; each sample
// holds 0..255 at 8 bits or 0..65535 at 16 bits.
struct Raster {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int channels = 4;
  int bit_depth = 8;
  std::vector<std::uint16_t> samples;

  [[nodiscard]] std::size_t sample_count() const { return std::size_t{width} * height * channels; }
};

// A raster of one colour (channels taken from the colour's size).
Raster filled(std::uint32_t size, std::span<const std::uint16_t> colour, int bit_depth = 8);

// Decodes an image file held in memory (PNG, JPEG, BMP, GIF, TGA, PSD, HDR, PIC, PNM); the
// error is the decoder's message.
std::expected<Raster, std::string> decode_image(std::span<const std::uint8_t> bytes);

// Lanczos resampling (radius 3) to exactly width × height, ignoring the aspect ratio. Colour is
// weighted by alpha so that transparent pixels lend no colour to their neighbours.
Raster resize_lanczos3(const Raster& source, std::uint32_t width, std::uint32_t height);

// The same picture as 8-bit RGBA.
Raster to_rgba8(const Raster& source);

// PNG file of the raster, keeping its channels and bit depth; the error is the encoder's message.
std::expected<std::vector<std::uint8_t>, std::string> encode_png(const Raster& raster);

// An ICO file whose frames are PNG files, in the given order.
struct IcoFrame {
  std::uint32_t size = 0;  // square side in pixels, 1..256
  std::vector<std::uint8_t> png;
};
std::vector<std::uint8_t> build_ico(const std::vector<IcoFrame>& frames);

}  // namespace vorn::codegen::icons
