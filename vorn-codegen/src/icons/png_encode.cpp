// PNG encoding with libpng. libpng reports errors by longjmp, so the frame that calls it holds
// only plain pointers; buffers live in the caller.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>

#include "icons/raster.hpp"

namespace vorn::codegen::icons {
namespace {

// Shared state for the libpng callbacks: write_png registers it as both the error pointer and the
// I/O pointer, so on_error fills `message` and on_write appends to `out`, and encode_png returns
// `message` as the error text.
struct WriteState {
  std::vector<std::uint8_t>* out;
  char message[256];
};

// Copies libpng's message, cut to 255 bytes by snprintf, and then longjmps back to the setjmp in
// write_png, so this callback never returns to libpng.
void on_error(png_structp png, png_const_charp message) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", message);
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// The bad_alloc is caught and the flag tested after the catch has ended, so png_error's longjmp
// starts from plain code and no C++ exception passes through libpng's C frames.
void on_write(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    state->out->insert(state->out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void on_flush(png_structp) {}

// encode_png has already limited channels to 1..4, so the default case stands for 4 channels only.
int colour_type(int channels) {
  switch (channels) {
    case 1: return PNG_COLOR_TYPE_GRAY;
    case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case 3: return PNG_COLOR_TYPE_RGB;
    default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

bool write_png(const Raster* raster, png_bytepp rows, WriteState* state) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state, on_error, on_warning);
  if (png == nullptr) {
    std::snprintf(state->message, sizeof state->message, "cannot create the PNG writer");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 on the first pass; any later png_error from on_error or on_write lands here
  // with a non-zero value, and the writer is destroyed before reporting failure with the message
  // already stored.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    if (info == nullptr) std::snprintf(state->message, sizeof state->message, "cannot create the PNG header");
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, state, on_write, on_flush);
  png_set_IHDR(png, info, raster->width, raster->height, raster->bit_depth, colour_type(raster->channels),
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // `rows` holds one pointer per image row into the caller's byte buffer, and libpng reads exactly
  // `height` of them.
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Samples as PNG stores them: one byte each, or two bytes big-endian at 16 bits.
std::vector<png_byte> png_bytes(const Raster& raster) {
  // Each sample becomes one byte at 8 bits, or two bytes high byte first at 16 bits, so 0x1234 is
  // written as 0x12 then 0x34.
  std::vector<png_byte> bytes;
  bytes.reserve(raster.sample_count() * (raster.bit_depth == 16 ? 2 : 1));
  for (const std::uint16_t sample : raster.samples) {
    if (raster.bit_depth == 16) bytes.push_back(static_cast<png_byte>(sample >> 8));
    bytes.push_back(static_cast<png_byte>(sample & 0xFF));
  }
  return bytes;
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> encode_png(const Raster& raster) {
  // The size check guarantees the sample buffer is exactly width × height × channels, which the
  // row pointers below depend on.
  if (raster.width == 0 || raster.height == 0 || raster.channels < 1 || raster.channels > 4 ||
      (raster.bit_depth != 8 && raster.bit_depth != 16) || raster.samples.size() != raster.sample_count()) {
    return std::unexpected("invalid image for PNG encoding");
  }
  std::vector<png_byte> bytes = png_bytes(raster);
  // Height is non-zero here, so the division is defined; for example a 32-wide RGBA image at 16
  // bits gives 32 × 4 × 2 = 256 bytes per row.
  const std::size_t stride = bytes.size() / raster.height;
  std::vector<png_bytep> rows(raster.height);
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * stride;

  std::vector<std::uint8_t> out;
  WriteState state{&out, {}};
  // `state` and `out` live in this frame, so a longjmp inside write_png leaves them intact with
  // the collected message.
  if (!write_png(&raster, rows.data(), &state)) return std::unexpected(std::string(state.message));
  return out;
}

}  // namespace vorn::codegen::icons
