// Launcher images and the Windows icon of a generated project.
#include "vorn/codegen/icons.hpp"

#include <fmt/format.h>

#include <array>
#include <memory>

#include <vorn/base/file_io.hpp>
#include <vorn/base/os_error.hpp>

#include "icons/raster.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;
using icons::Raster;

// Pairs an Android resource folder with the side of the square launcher image written there.
struct Density {
  const char* folder;
  std::uint32_t size;
};

constexpr std::array<Density, 5> densities{{
    {"mipmap-mdpi", 48},
    {"mipmap-hdpi", 72},
    {"mipmap-xhdpi", 96},
    {"mipmap-xxhdpi", 144},
    {"mipmap-xxxhdpi", 192},
}};
// Frame sides of the Windows icon. The placeholder set stops at 48, so its icon holds no 256
// frame.
constexpr std::array<std::uint32_t, 4> icon_sizes{16, 32, 48, 256};
constexpr std::array<std::uint32_t, 3> placeholder_icon_sizes{16, 32, 48};

// Dark blue, opaque.
constexpr std::array<std::uint16_t, 3> placeholder_rgb{0, 64, 128};
// The RGBA form fills icon frames and the RGB form fills launcher PNGs; both give the same colour.
constexpr std::array<std::uint16_t, 4> placeholder_rgba{0, 64, 128, 255};

fs::path launcher_folder(const fs::path& root, const Density& density) {
  return root / "android_res" / "res" / density.folder;
}

fs::path icon_file(const fs::path& root) { return root / "assets" / "app_icon.ico"; }

// create_directories also succeeds when the folder already exists. Only a reported error_code
// becomes a CodegenError naming the folder.
std::expected<void, CodegenError> create_folder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return std::unexpected(io_error(folder, error));
  return {};
}

// Views the bytes as chars without building a string. A failure from base::write_file is wrapped
// together with the path.
std::expected<void, CodegenError> write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (auto written = base::write_file(path.string(), data); !written) {
    return std::unexpected(io_error(path, written.error()));
  }
  return {};
}

std::expected<void, CodegenError> write_png(const fs::path& path, const Raster& raster) {
  auto png = icons::encode_png(raster);
  if (!png) return std::unexpected(image_error(png.error()));
  return write_bytes(path, *png);
}

// One frame per size, each made by `frame_of(size)` and stored as an RGBA PNG.
template <typename FrameOf>
std::expected<void, CodegenError> write_icon(const fs::path& path, std::span<const std::uint32_t> sizes,
                                             FrameOf frame_of) {
  std::vector<icons::IcoFrame> frames;
  for (const std::uint32_t size : sizes) {
    // to_rgba8 makes each frame match the 32 bits per pixel that build_ico records in every
    // directory entry.
    auto png = icons::encode_png(icons::to_rgba8(frame_of(size)));
    // The first encoding failure aborts the whole icon before any file is written.
    if (!png) return std::unexpected(image_error(png.error()));
    frames.push_back({size, std::move(*png)});
  }
  return write_bytes(path, icons::build_ico(frames));
}

// Both a read failure and a decode failure carry the source path in the message.
std::expected<Raster, CodegenError> open_source(const fs::path& path) {
  const auto failure = [&](const std::string& reason) {
    return std::unexpected(image_error(fmt::format("impossible d'ouvrir {} : {}", path.string(), reason)));
  };
  // A folder, a device or a failing read is an error value here, never a stream exception.
  const auto bytes = base::read_file_bytes(path.string());
  if (!bytes) return failure(base::os_error_text(bytes.error()));
  auto raster = icons::decode_image(*bytes);
  if (!raster) return failure(raster.error());
  return std::move(*raster);
}

// An error while checking counts as absent, so the caller then writes the placeholder.
bool already_there(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

}  // namespace

// Decodes the source once, then resizes it with Lanczos-3 for each of the five densities and each
// of the four icon sizes. Existing files are overwritten. The first failure returns at once and
// leaves files written earlier in place.
std::expected<void, CodegenError> set_project_icons(const fs::path& project_root, const fs::path& source_image) {
  const auto source = open_source(source_image);
  if (!source) return std::unexpected(source.error());
  for (const auto& density : densities) {
    const fs::path folder = launcher_folder(project_root, density);
    if (auto made = create_folder(folder); !made) return made;
    const Raster image = icons::resize_lanczos3(*source, density.size, density.size);
    if (auto written = write_png(folder / "ic_launcher.png", image); !written) return written;
  }
  if (auto made = create_folder(project_root / "assets"); !made) return made;
  return write_icon(icon_file(project_root), icon_sizes,
                    [&](std::uint32_t size) { return icons::resize_lanczos3(*source, size, size); });
}

std::expected<void, CodegenError> write_icon_placeholders(const fs::path& project_root) {
  for (const auto& density : densities) {
    const fs::path folder = launcher_folder(project_root, density);
    if (auto made = create_folder(folder); !made) return made;
    const fs::path file = folder / "ic_launcher.png";
    // Launcher images that already exist, such as those from set_project_icons, are kept; only
    // missing ones get the flat colour.
    if (already_there(file)) continue;
    if (auto written = write_png(file, icons::filled(density.size, placeholder_rgb)); !written) return written;
  }
  if (auto made = create_folder(project_root / "assets"); !made) return made;
  const fs::path icon = icon_file(project_root);
  // The icon file is likewise left alone when it is already present.
  if (already_there(icon)) return {};
  return write_icon(icon, placeholder_icon_sizes,
                    [](std::uint32_t size) { return icons::filled(size, placeholder_rgba); });
}

}  // namespace vorn::codegen
