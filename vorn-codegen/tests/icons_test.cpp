/*
 * Tests the project icon writer and the Lanczos-3 resizer by decoding the files they produce.
 * Small helpers read and write raw files, read a PNG's header fields straight from its IHDR bytes
 * and its pixels through stb_image as 8-bit RGBA, and split an ICO file into its directory entries
 * and PNG frames. The ProjectIcons fixture gives each test its own empty folder under the gtest
 * temp dir and builds a half-and-half source image with icons::encode_png. Tests then call
 * set_project_icons or write_icon_placeholders on that folder and check the Android launcher
 * images and assets/app_icon.ico. The Lanczos3 tests call resize_lanczos3 directly on rasters
 * built in memory.
 */
#include "vorn/codegen/icons.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icons/raster.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A path that cannot be opened yields an empty vector, because the stream iterator starts at its
// end; the decoders then record that as a test failure.
Bytes read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Truncating means a shorter write leaves none of an old file's bytes behind, which the tests rely
// on when they plant stale files.
void write_bytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write_text(const fs::path& path, std::string_view text) { write_bytes(path, Bytes(text.begin(), text.end())); }

// What a PNG file says of itself in its header, and its pixels as 8-bit RGBA.
struct DecodedPng {
  // Width and height come from the IHDR chunk, not from the decoder, so a test sees what the file
  // claims even when stb_image fails.
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bit_depth = 0;
  // Starts at -1 so an undecoded file matches none of the PNG colour types the tests expect (0, 2,
  // 4 or 6).
  int colour_type = -1;
  // Always four bytes per pixel, row by row, whatever layout the file stores; empty when decoding
  // failed.
  std::vector<std::uint8_t> rgba;

  // Row-major index: pixel (2, 1) of a 4-wide image starts at byte (1*4+2)*4 = 24. Callers first
  // check that rgba is not empty and keep x and y inside the image.
  [[nodiscard]] std::array<int, 4> pixel(std::uint32_t x, std::uint32_t y) const {
    const auto* p = &rgba[(std::size_t{y} * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

DecodedPng decode_png(const Bytes& bytes) {
  DecodedPng png;
  const std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 33 bytes cover the signature (8), the IHDR length and type (8), its 13 data bytes and its CRC
  // (4).
  EXPECT_GE(bytes.size(), 33u);
  if (bytes.size() < 33 || !std::equal(signature.begin(), signature.end(), bytes.begin())) {
    ADD_FAILURE() << "not a PNG file";
    return png;
  }
  // PNG integers are big-endian: the bytes 00 00 02 00 read as 512.
  const auto be32 = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
  };
  // Fixed IHDR layout: 8 signature bytes plus 4 length and 4 type bytes put width at 16 and height
  // at 20, followed by bit depth and colour type at 24 and 25.
  png.width = be32(16);
  png.height = be32(20);
  png.bit_depth = bytes[24];
  png.colour_type = bytes[25];
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes stb_image turn grey, grey+alpha and RGB into RGBA and scale 16-bit
  // samples down to 8 bits, so pixel checks always compare values from 0 to 255.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  EXPECT_NE(pixels, nullptr) << stbi_failure_reason();
  if (pixels != nullptr) {
    // Decoder and header must agree, which catches a header that misstates the pixel data.
    EXPECT_EQ(static_cast<std::uint32_t>(w), png.width);
    EXPECT_EQ(static_cast<std::uint32_t>(h), png.height);
    png.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
  }
  return png;
}

// One ICO directory entry: the one-byte width and height as stored, where 0 stands for 256, the
// colour planes, the bits per pixel, and the decoded frame the entry points at.
struct IcoEntry {
  int width_byte = 0;
  int height_byte = 0;
  int planes = 0;
  int bits = 0;
  DecodedPng frame;
};

std::vector<IcoEntry> decode_ico(const Bytes& bytes) {
  // ICO fields are little-endian: le16 of the bytes 10 00 is 16, and le32 joins two le16 halves.
  const auto le16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  const auto le32 = [&](std::size_t at) { return static_cast<std::uint32_t>(le16(at) | le16(at + 2) << 16); };
  std::vector<IcoEntry> entries;
  // Header layout: reserved word 0, then type 1 for icons, then the image count at byte 4.
  if (bytes.size() < 6 || le16(0) != 0 || le16(2) != 1) {
    ADD_FAILURE() << "not an ICO file";
    return entries;
  }
  const int count = le16(4);
  for (int i = 0; i < count; ++i) {
    // Entries follow the 6-byte header at 16 bytes each, so entry 2 sits at 6 + 32 = 38.
    const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
    // Width and height bytes sit at +0 and +1, planes at +4 and the bit count at +6; bytes +2 and
    // +3 are not read.
    IcoEntry entry{bytes[at], bytes[at + 1], le16(at + 4), le16(at + 6), {}};
    const std::uint32_t size = le32(at + 8);
    const std::uint32_t offset = le32(at + 12);
    // Widened to size_t before adding, so two large 32-bit values cannot wrap around and slip past
    // the check.
    if (std::size_t{offset} + size > bytes.size()) {
      ADD_FAILURE() << "frame " << i << " lies outside the file";
      return entries;
    }
    // Every frame is expected to be PNG-encoded; decode_png records a failure for anything else.
    entry.frame = decode_png(Bytes(bytes.begin() + offset, bytes.begin() + offset + size));
    entries.push_back(entry);
  }
  return entries;
}

// Launcher folders and the square size each must hold: mdpi's 48 is the base, and the others are
// 1.5, 2, 3 and 4 times that.
const std::array<std::pair<const char*, std::uint32_t>, 5> densities{{
    {"mipmap-mdpi", 48},
    {"mipmap-hdpi", 72},
    {"mipmap-xhdpi", 96},
    {"mipmap-xxhdpi", 144},
    {"mipmap-xxxhdpi", 192},
}};

fs::path launcher(const fs::path& root, const char* folder) {
  return root / "android_res" / "res" / folder / "ic_launcher.png";
}

class ProjectIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test so no two tests share it, and it is wiped first
    // in case an earlier run left files behind.
    root_ = fs::path(::testing::TempDir()) /
            ("icons_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A source image file: left half red, right half blue, in the given layout.
  fs::path source_image(std::uint32_t width, std::uint32_t height, int channels, int bit_depth) {
    // Full-scale sample value for the depth: 65535 at 16 bits, 255 otherwise.
    const std::uint16_t top = bit_depth == 16 ? 65535 : 255;
    icons::Raster raster{width, height, channels, bit_depth, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
      for (std::uint32_t x = 0; x < width; ++x) {
        // For a source 512 wide, columns 0 to 255 are the left half.
        const bool left = x < width / 2;
        std::array<std::uint16_t, 4> rgba{left ? top : std::uint16_t{0}, 0, left ? std::uint16_t{0} : top, top};
        if (channels <= 2) rgba[0] = left ? top : std::uint16_t{0};  // grey: white then black
        for (int c = 0; c < channels; ++c) {
          // Only the grey+alpha and RGBA layouts end in alpha. With 2 channels the samples are
          // grey, then alpha at full scale.
          const bool alpha = (channels == 2 || channels == 4) && c == channels - 1;
          raster.samples.push_back(alpha ? rgba[3] : rgba[static_cast<std::size_t>(c)]);
        }
      }
    }
    // If encoding fails, the test is marked failed but an empty file is still written, so the
    // later decode reports its own failure instead of the test reading a missing file.
    const auto png = icons::encode_png(raster);
    EXPECT_TRUE(png.has_value());
    const fs::path path = root_ / "source.png";
    write_bytes(path, png.value_or(Bytes{}));
    return path;
  }

  fs::path root_;
};

TEST_F(ProjectIcons, StretchesTheSourceToEveryLauncherSizeAndTheIconFrames) {
  const fs::path source = source_image(512, 256, 4, 8);
  // ASSERT stops here, because nothing below can be checked without the files.
  ASSERT_TRUE(set_project_icons(root_, source).has_value());

  for (const auto& [folder, size] : densities) {
    const auto png = decode_png(read_bytes(launcher(root_, folder)));
    EXPECT_EQ(png.width, size) << folder;
    EXPECT_EQ(png.height, size) << folder;
    EXPECT_EQ(png.colour_type, 6) << folder;  // RGBA, as the source
    EXPECT_EQ(png.bit_depth, 8) << folder;
    // Pixel checks are skipped when decoding failed, since the decode has already recorded that
    // failure.
    if (png.rgba.empty()) continue;
    // Away from the seam the colours are exact: stretched, not cropped.
    EXPECT_EQ(png.pixel(1, size / 2), (std::array<int, 4>{255, 0, 0, 255})) << folder;
    EXPECT_EQ(png.pixel(size - 2, size / 2), (std::array<int, 4>{0, 0, 255, 255})) << folder;
  }

  const auto entries = decode_ico(read_bytes(root_ / "assets" / "app_icon.ico"));
  // The 256 px frame cannot fit its size in the entry's single byte, so that byte holds 0, as the
  // check below expects.
  const std::array<std::uint32_t, 4> sizes{16, 32, 48, 256};
  ASSERT_EQ(entries.size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(entries[i].width_byte, sizes[i] == 256 ? 0 : static_cast<int>(sizes[i]));
    EXPECT_EQ(entries[i].height_byte, entries[i].width_byte);
    EXPECT_EQ(entries[i].planes, 1);
    EXPECT_EQ(entries[i].bits, 32);
    EXPECT_EQ(entries[i].frame.width, sizes[i]);
    EXPECT_EQ(entries[i].frame.height, sizes[i]);
    EXPECT_EQ(entries[i].frame.colour_type, 6);
    EXPECT_EQ(entries[i].frame.bit_depth, 8);
  }
}

// The source's channel count and bit depth, and the PNG colour type its launcher image must carry:
// 0 for grey, 4 for grey+alpha, 2 for RGB and 6 for RGBA.
struct LayoutCase {
  int channels;
  int bit_depth;
  int colour_type;  // of the launcher images
};

TEST_F(ProjectIcons, LauncherImagesKeepTheSourceColourTypeWhileIconFramesAreRgba) {
  // Every case reuses the same folder, so each export also overwrites the previous case's files.
  const LayoutCase cases[] = {{1, 8, 0}, {2, 8, 4}, {3, 8, 2}, {4, 8, 6}, {1, 16, 0}, {3, 16, 2}, {4, 16, 6}};
  for (const auto& c : cases) {
    const fs::path source = source_image(64, 64, c.channels, c.bit_depth);
    ASSERT_TRUE(set_project_icons(root_, source).has_value());
    const auto png = decode_png(read_bytes(launcher(root_, "mipmap-hdpi")));
    EXPECT_EQ(png.colour_type, c.colour_type) << c.channels << " channels";
    EXPECT_EQ(png.bit_depth, c.bit_depth) << c.channels << " channels";
    const auto entries = decode_ico(read_bytes(root_ / "assets" / "app_icon.ico"));
    // However the source is laid out, the icon keeps its four frames, and frame 0 is 8-bit RGBA.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].frame.colour_type, 6);
    EXPECT_EQ(entries[0].frame.bit_depth, 8);
    // White (or red) on the left survives the conversion to 8-bit RGBA.
    if (!entries[3].frame.rgba.empty()) {
      // Frame 3 is the 256 px frame. Only the first byte is compared, because it is 255 for both
      // white and red while the other channels differ.
      EXPECT_EQ(entries[3].frame.pixel(2, 128)[0], 255);
    }
  }
}

// The planted text files cannot decode as PNG or ICO, so correct widths and four frames prove that
// every file was rewritten.
TEST_F(ProjectIcons, ReplacesExistingIconFiles) {
  for (const auto& [folder, size] : densities) {
    fs::create_directories(launcher(root_, folder).parent_path());
    write_text(launcher(root_, folder), "old");
  }
  fs::create_directories(root_ / "assets");
  write_text(root_ / "assets" / "app_icon.ico", "old");
  ASSERT_TRUE(set_project_icons(root_, source_image(100, 100, 3, 8)).has_value());
  for (const auto& [folder, size] : densities) EXPECT_EQ(decode_png(read_bytes(launcher(root_, folder))).width, size);
  EXPECT_EQ(decode_ico(read_bytes(root_ / "assets" / "app_icon.ico")).size(), 4u);
}

// Three ways a source can fail to open: a file with no image in it, a path with nothing there, and
// a directory.
TEST_F(ProjectIcons, UnreadableSourcesAreImageErrors) {
  const fs::path text = root_ / "notes.png";
  write_text(text, "just some text, not an image\n");
  const fs::path missing = root_ / "missing.png";
  const fs::path folder = root_ / "icons";  // a folder opens but cannot be read
  fs::create_directories(folder);
  for (const fs::path& source : {text, missing, folder}) {
    const auto result = set_project_icons(root_, source);
    ASSERT_FALSE(result.has_value()) << source;
    EXPECT_EQ(result.error().kind, CodegenError::Kind::Image);
    // The detail names the path it failed on, then " : " and a reason the test does not pin.
    EXPECT_TRUE(result.error().detail.starts_with("impossible d'ouvrir " + source.string() + " : "))
        << result.error().detail;
    EXPECT_TRUE(result.error().display().starts_with("Erreur image : impossible d'ouvrir ")) << result.error().display();
  }
  // A bad source fails before anything is written, so no launcher folder appears.
  EXPECT_FALSE(fs::exists(root_ / "android_res"));
}

TEST_F(ProjectIcons, UnwritableProjectIsAnIoError) {
  // A plain file stands where the project folder should be, so creating any folder under it fails.
  const fs::path blocked = root_ / "blocked";
  write_text(blocked, "a file where the project folder should be");
  // Both calls run while the braced list is built, before the loop. Both must report Io rather
  // than Image, since the source image itself is valid.
  for (const auto& result : {set_project_icons(blocked, source_image(32, 32, 4, 8)), write_icon_placeholders(blocked)}) {
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, CodegenError::Kind::Io);
  }
}

TEST_F(ProjectIcons, PlaceholdersAreDarkBlueSquaresOfTheExactSizes) {
  ASSERT_TRUE(write_icon_placeholders(root_).has_value());
  for (const auto& [folder, size] : densities) {
    const auto png = decode_png(read_bytes(launcher(root_, folder)));
    EXPECT_EQ(png.width, size);
    EXPECT_EQ(png.height, size);
    // An RGB file has no alpha channel, so stb_image fills it with 255, which is why the expected
    // pixel below ends in 255.
    EXPECT_EQ(png.colour_type, 2) << folder;  // 8-bit RGB
    EXPECT_EQ(png.bit_depth, 8) << folder;
    // ASSERT stops at the first wrong pixel, so one bad image does not print thousands of
    // failures.
    for (std::size_t i = 0; i < png.rgba.size(); i += 4) {
      ASSERT_EQ((std::array<int, 4>{png.rgba[i], png.rgba[i + 1], png.rgba[i + 2], png.rgba[i + 3]}),
                (std::array<int, 4>{0, 64, 128, 255}))
          << folder << " byte " << i;
    }
  }
  const auto entries = decode_ico(read_bytes(root_ / "assets" / "app_icon.ico"));
  // Placeholder icons hold three frames and no 256 px frame, so every size fits its entry byte
  // directly.
  const std::array<int, 3> sizes{16, 32, 48};
  ASSERT_EQ(entries.size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(entries[i].width_byte, sizes[i]);
    EXPECT_EQ(entries[i].frame.width, static_cast<std::uint32_t>(sizes[i]));
    EXPECT_EQ(entries[i].frame.colour_type, 6);
    if (!entries[i].frame.rgba.empty()) {
      // The bottom-right pixel shows that the colour reaches the last row and column.
      EXPECT_EQ(entries[i].frame.pixel(sizes[i] - 1, sizes[i] - 1), (std::array<int, 4>{0, 64, 128, 255}));
    }
  }
}

// An existing file is left as it is, whatever it holds; only the one that is missing is written.
TEST_F(ProjectIcons, PlaceholdersFillOnlyMissingFiles) {
  ASSERT_TRUE(write_icon_placeholders(root_).has_value());
  // Mark every file, then delete one launcher image.
  for (const auto& [folder, size] : densities) write_text(launcher(root_, folder), folder);
  write_text(root_ / "assets" / "app_icon.ico", "developer's icon");
  fs::remove(launcher(root_, "mipmap-xhdpi"));

  ASSERT_TRUE(write_icon_placeholders(root_).has_value());
  for (const auto& [folder, size] : densities) {
    const Bytes bytes = read_bytes(launcher(root_, folder));
    if (std::string_view(folder) == "mipmap-xhdpi") {
      EXPECT_EQ(decode_png(bytes).width, 96u);
    } else {
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), folder);
    }
  }
  const Bytes icon = read_bytes(root_ / "assets" / "app_icon.ico");
  EXPECT_EQ(std::string(icon.begin(), icon.end()), "developer's icon");
}

// Builds an 8-bit RGBA raster row by row from a callable that returns the four samples at (x, y).
// The auto parameter makes this a template over the lambda's type.
icons::Raster rgba_raster(std::uint32_t width, std::uint32_t height, auto colour_at) {
  icons::Raster raster{width, height, 4, 8, {}};
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::array<std::uint16_t, 4> c = colour_at(x, y);
      raster.samples.insert(raster.samples.end(), c.begin(), c.end());
    }
  }
  return raster;
}

// Exact equality is required at every size, from 1×1 through odd ratios such as 37 to 5 up to 300,
// and the 37×23 source also scales each axis by a different factor.
TEST(Lanczos3, FlatColourStaysExactWhenShrinkingOrEnlarging) {
  const auto flat = rgba_raster(37, 23, [](auto, auto) { return std::array<std::uint16_t, 4>{12, 200, 77, 255}; });
  for (const std::uint32_t size : {1u, 5u, 23u, 64u, 300u}) {
    const auto out = icons::resize_lanczos3(flat, size, size);
    // The output always has 4 samples per pixel at the requested size.
    ASSERT_EQ(out.samples.size(), std::size_t{size} * size * 4);
    for (std::size_t i = 0; i < out.samples.size(); i += 4) {
      ASSERT_EQ((std::array<int, 4>{out.samples[i], out.samples[i + 1], out.samples[i + 2], out.samples[i + 3]}),
                (std::array<int, 4>{12, 200, 77, 255}))
          << size;
    }
  }
}

TEST(Lanczos3, ShrinkingAveragesFineDetailInsteadOfAliasing) {
  // One-pixel checkerboard: sampled with an unwidened filter it would come out black and white.
  const auto board = rgba_raster(256, 256, [](std::uint32_t x, std::uint32_t y) {
    // (x + y) % 2 flips at every step in either direction, so each 16×16 block of the 256 px board
    // holds equal counts of 255 and 0 and averages 127.5.
    const std::uint16_t v = (x + y) % 2 == 0 ? 255 : 0;
    return std::array<std::uint16_t, 4>{v, v, v, 255};
  });
  const auto out = icons::resize_lanczos3(board, 16, 16);
  // Only the first sample is checked, since the board is grey and the others match it.
  for (std::size_t i = 0; i < out.samples.size(); i += 4) EXPECT_NEAR(out.samples[i], 128, 2) << i / 4;
}

TEST(Lanczos3, TransparentPixelsLendNoColour) {
  // Left half fully transparent green, right half opaque red.
  const auto image = rgba_raster(64, 64, [](std::uint32_t x, std::uint32_t) {
    return x < 32 ? std::array<std::uint16_t, 4>{0, 255, 0, 0} : std::array<std::uint16_t, 4>{255, 0, 0, 255};
  });
  // Near the middle the output blends pixels from both halves; the green of invisible pixels must
  // not tint any pixel that ends up with some alpha.
  const auto out = icons::resize_lanczos3(image, 20, 20);
  for (std::size_t i = 0; i < out.samples.size(); i += 4) {
    // Fully transparent outputs are skipped, because their colour is not constrained.
    if (out.samples[i + 3] > 0) {
      EXPECT_EQ(out.samples[i + 1], 0) << "pixel " << i / 4;
    }
  }
}

}  // namespace
}  // namespace vorn::codegen
