// Separable Lanczos resampling. When shrinking, the filter is widened by the scale factor so that
// every source pixel contributes (no aliasing); when enlarging it keeps its radius of 3.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "icons/raster.hpp"

namespace vorn::codegen::icons {
namespace {

// The Lanczos window half-width in filter units; taps_for scales it by the shrink factor.
constexpr double radius = 3.0;

// Evaluates 3·sin(πx)·sin(πx/3)/(πx)², returning 1 near zero to avoid 0/0 and 0 at or beyond the
// radius.
double lanczos3(double x) {
  x = std::fabs(x);
  if (x < 1e-9) return 1.0;
  if (x >= radius) return 0.0;
  const double px = std::numbers::pi * x;
  return radius * std::sin(px) * std::sin(px / radius) / (px * px);
}

// For each output position along one axis: the first source index and the weights from it on.
struct Taps {
  // Index of the first source pixel that contributes to each output position.
  std::vector<std::size_t> first;
  // Weights for consecutive source pixels starting at `first`, normalised to sum to 1.
  std::vector<std::vector<double>> weights;
};

Taps taps_for(std::uint32_t source_length, std::uint32_t target_length) {
  // Example: shrinking 512 to 32 gives scale 0.0625, stretch 16 and a support of 48 source pixels
  // on each side of the centre.
  const double scale = static_cast<double>(target_length) / source_length;
  const double stretch = std::max(1.0, 1.0 / scale);  // filter widening when shrinking
  const double support = radius * stretch;
  Taps taps;
  taps.first.resize(target_length);
  taps.weights.resize(target_length);
  for (std::uint32_t out = 0; out < target_length; ++out) {
    // Output pixel 0 in that example maps to source coordinate 0.5 / 0.0625 = 8.
    const double centre = (out + 0.5) / scale;  // in source pixels, centres at i + 0.5
    // low and high are clamped to the source, so taps near the edges are cut off and the remaining
    // weights are renormalised below.
    const auto low = static_cast<std::int64_t>(std::max(0.0, std::floor(centre - support)));
    const auto high = static_cast<std::int64_t>(std::min<double>(source_length, std::ceil(centre + support)));
    auto& weights = taps.weights[out];
    double sum = 0.0;
    for (std::int64_t i = low; i < high; ++i) {
      const double w = lanczos3((static_cast<double>(i) + 0.5 - centre) / stretch);
      weights.push_back(w);
      sum += w;
    }
    taps.first[out] = static_cast<std::size_t>(low);
    if (sum == 0.0) {
      // Cannot happen with a positive centre tap; kept so that a pixel is never left undefined.
      std::fill(weights.begin(), weights.end(), 0.0);
      weights.front() = 1.0;
    } else {
      // Normalising keeps a flat area flat even when edge clamping dropped some taps.
      for (auto& w : weights) w /= sum;
    }
  }
  return taps;
}

bool has_alpha(int channels) { return channels == 2 || channels == 4; }

// Pixel `index` of the source as 0..1 values, colour multiplied by alpha.
void premultiplied_pixel(const Raster& source, std::size_t index, double* out) {
  const double max_value = source.bit_depth == 16 ? 65535.0 : 255.0;
  const auto channels = static_cast<std::size_t>(source.channels);
  const std::uint16_t* s = &source.samples[index * channels];
  const bool alpha_last = has_alpha(source.channels);
  const double alpha = alpha_last ? s[channels - 1] / max_value : 1.0;
  for (std::size_t c = 0; c < channels; ++c) {
    const double v = s[c] / max_value;
    out[c] = alpha_last && c + 1 < channels ? v * alpha : v;
  }
}

// Horizontal pass, reading the source raster: the full-size image is never held as doubles.
std::vector<double> resample_rows(const Raster& source, const Taps& taps) {
  const auto channels = static_cast<std::size_t>(source.channels);
  const std::size_t out_width = taps.first.size();
  // This intermediate buffer has the output width but the full source height, so the vertical pass
  // can read any source row.
  std::vector<double> out(out_width * source.height * channels, 0.0);
  double pixel[4];
  for (std::size_t y = 0; y < source.height; ++y) {
    for (std::size_t x = 0; x < out_width; ++x) {
      double* target = &out[(y * out_width + x) * channels];
      const auto& weights = taps.weights[x];
      for (std::size_t k = 0; k < weights.size(); ++k) {
        // first[x] + k is below source.width because taps_for clamps high to the source length.
        premultiplied_pixel(source, y * source.width + taps.first[x] + k, pixel);
        for (std::size_t c = 0; c < channels; ++c) target[c] += weights[k] * pixel[c];
      }
    }
  }
  return out;
}

// Vertical pass over the rows already resampled.
std::vector<double> resample_columns(const std::vector<double>& in, std::size_t width, std::size_t channels,
                                     const Taps& taps) {
  const std::size_t out_height = taps.first.size();
  std::vector<double> out(width * out_height * channels, 0.0);
  for (std::size_t y = 0; y < out_height; ++y) {
    const auto& weights = taps.weights[y];
    for (std::size_t k = 0; k < weights.size(); ++k) {
      const double* source_row = &in[(taps.first[y] + k) * width * channels];
      double* target_row = &out[y * width * channels];
      for (std::size_t i = 0; i < width * channels; ++i) target_row[i] += weights[k] * source_row[i];
    }
  }
  return out;
}

// Converts back to integer samples, undoing the alpha premultiplication; a pixel with zero alpha
// gets colour 0.
Raster quantised(const std::vector<double>& values, std::uint32_t width, std::uint32_t height, int channels,
                 int bit_depth) {
  const double max_value = bit_depth == 16 ? 65535.0 : 255.0;
  const auto n = static_cast<std::size_t>(channels);
  Raster raster{width, height, channels, bit_depth, {}};
  raster.samples.resize(raster.sample_count());
  for (std::size_t p = 0; p < values.size(); p += n) {
    const double alpha = has_alpha(channels) ? std::clamp(values[p + n - 1], 0.0, 1.0) : 1.0;
    for (std::size_t c = 0; c < n; ++c) {
      double v = values[p + c];
      if (has_alpha(channels) && c + 1 < n) v = alpha > 0.0 ? v / alpha : 0.0;
      // Clamping removes the overshoot from Lanczos's negative lobes before rounding; for example
      // 0.5 × 255 = 127.5 rounds to 128.
      raster.samples[p + c] = static_cast<std::uint16_t>(std::lround(std::clamp(v, 0.0, 1.0) * max_value));
    }
  }
  return raster;
}

}  // namespace

Raster resize_lanczos3(const Raster& source, std::uint32_t width, std::uint32_t height) {
  const auto channels = static_cast<std::size_t>(source.channels);
  // The horizontal pass runs first, and the vertical pass then works on its already-narrowed rows.
  const auto rows = resample_rows(source, taps_for(source.width, width));
  const auto both = resample_columns(rows, width, channels, taps_for(source.height, height));
  return quantised(both, width, height, source.channels, source.bit_depth);
}

Raster to_rgba8(const Raster& source) {
  const auto eight_bit = [&](std::uint16_t v) {
    // Rounds to the nearest 8-bit value: 65535 maps to 255 and 128 maps to 0.
    return source.bit_depth == 16 ? static_cast<std::uint16_t>((v * 255u + 32767u) / 65535u) : v;
  };
  const auto channels = static_cast<std::size_t>(source.channels);
  Raster out{source.width, source.height, 4, 8, {}};
  out.samples.reserve(out.sample_count());
  for (std::size_t p = 0; p < source.sample_count(); p += channels) {
    const std::uint16_t* s = &source.samples[p];
    // Grey sources copy their single value into R, G and B; when there is no alpha channel, alpha
    // is set to 255.
    const bool grey = source.channels <= 2;
    const std::uint16_t r = eight_bit(s[0]);
    const std::uint16_t g = grey ? r : eight_bit(s[1]);
    const std::uint16_t b = grey ? r : eight_bit(s[2]);
    const std::uint16_t a = has_alpha(source.channels) ? eight_bit(s[channels - 1]) : 255;
    out.samples.insert(out.samples.end(), {r, g, b, a});
  }
  return out;
}

// The channel count comes from the colour's length, and a size of 0 yields an empty raster.
Raster filled(std::uint32_t size, std::span<const std::uint16_t> colour, int bit_depth) {
  Raster raster{size, size, static_cast<int>(colour.size()), bit_depth, {}};
  raster.samples.reserve(raster.sample_count());
  for (std::size_t i = 0; i < std::size_t{size} * size; ++i) {
    raster.samples.insert(raster.samples.end(), colour.begin(), colour.end());
  }
  return raster;
}

}  // namespace vorn::codegen::icons
