/*
 * Turns smooth quantities, sampled on a coarse lattice, into the coloured pixels of one square
 * patch. The constructor works out once where each pixel row and column lies on the lattice.
 * `sample` evaluates a quantity at the lattice points, and `coat` interpolates those values per
 * pixel and blends a ramp's colours over `pixels_`, so the lowest coat must come first. `cover`
 * and `bytes` read the outcome.
 */
#include "platform/mural.h"

#include <algorithm>
#include <limits>

namespace oozeholm {
namespace {

/// Room pixels between samples. All patches share one lattice, and so meet without a seam.
constexpr double kLatticeStep = 4;
constexpr float kFarBeyond = 1e9F;

float mix(float from, float to, float share) { return from + (to - from) * share; }

// Rounds to the nearest byte. The level must lie from 0 to 1, as anything much above 1 no longer
// fits.
std::uint8_t byte_of(float level) { return static_cast<std::uint8_t>(level * 255 + 0.5F); }

}  // namespace

// The lattice corner is rounded down to a multiple of the step, which lines up the samples of
// neighbouring patches. With 256 pixels at scale 2, the side is 128 / 4 + 3 = 35 samples. The 3
// covers that rounding, the cut-off fraction and the sample after the last pixel, which
// interpolation reads too.
MuralPatch::MuralPatch(Point corner, int pixels, double scale)
    : scale_(scale),
      lattice_corner_(
          Point{std::floor(corner.x / kLatticeStep), std::floor(corner.y / kLatticeStep)} *
          kLatticeStep),
      lattice_side_(static_cast<std::size_t>(pixels / scale / kLatticeStep) + 3) {
  const auto between = [](double offset) {
    const double steps = offset / kLatticeStep;
    return Between{static_cast<std::size_t>(steps), static_cast<float>(steps - std::floor(steps))};
  };
  for (int pixel = 0; pixel < pixels; ++pixel) {
    const double inward = (pixel + 0.5) / scale;
    columns_.push_back(between(corner.x - lattice_corner_.x + inward));
    rows_.push_back(between(corner.y - lattice_corner_.y + inward));
  }
}

Box MuralPatch::box() const {
  const double side = static_cast<double>(lattice_side_ - 1) * kLatticeStep;
  return Box::from_corner(lattice_corner_, {side, side});
}

MuralPatch::Samples MuralPatch::sample(const std::function<double(Point)>& quantity) const {
  Samples samples;
  samples.reserve(lattice_side_ * lattice_side_);
  const Box area = box();
  // Multiples of 4 are exact in a double, so `<=` does reach the last row and column.
  for (double y = area.top; y <= area.bottom; y += kLatticeStep) {
    for (double x = area.left; x <= area.right; x += kLatticeStep) {
      samples.push_back(static_cast<float>(quantity({x, y})));
    }
  }
  return samples;
}

/// Crisp edges become one pixel wide, and both ends get a stop that no value passes.
std::vector<MuralPatch::Stop> MuralPatch::stops_of(Ramp ramp) const {
  std::vector<Stop> stops;
  for (const auto& [value, colour, alpha] : ramp) {
    const auto level = [&](std::uint8_t byte) { return static_cast<float>(byte * alpha / 255); };
    Stop stop{static_cast<float>(value),
              {level(colour.red), level(colour.green), level(colour.blue), level(255)}};
    // At scale 2, two stops at 10 move to 9.75 and 10.25, half a room pixel apart. The gap also
    // keeps `coat_row` from dividing by zero.
    if (!stops.empty() && stops.back().value >= stop.value) {
      const auto half_pixel = static_cast<float>(0.5 / std::max(scale_, 0.8));
      stops.back().value -= half_pixel;
      stop.value += half_pixel;
    }
    stops.push_back(stop);
  }
  // Needs a ramp of at least one shade, since both ends copy an existing stop.
  stops.insert(stops.begin(), {-kFarBeyond, stops.front().paint});
  stops.push_back({kFarBeyond, stops.back().paint});
  return stops;
}

// Mixes two lattice rows once per pixel row, which leaves `coat_row` only the mixing across.
void MuralPatch::read_row(const Samples& samples, Between row, Samples& values) const {
  const float* above = &samples[row.before * lattice_side_];
  values.resize(lattice_side_);
  for (std::size_t x = 0; x < lattice_side_; ++x) {
    values[x] = mix(above[x], above[x + lattice_side_], row.share);
  }
}

void MuralPatch::coat(const Samples& values, Ramp ramp, const Samples* stencil) {
  const std::vector<Stop> stops = stops_of(ramp);
  // `stops[1]` is the ramp's own first shade, behind the added end stop. Interpolated values never
  // pass their samples, so the samples' extremes decide for all pixels between them.
  const auto leaves_no_mark = [&](const Samples& some) {
    const auto [lowest, highest] = std::ranges::minmax(some);
    return (highest <= stops[1].value && stops.front().paint.alpha == 0) ||
           (lowest >= stops[stops.size() - 2].value && stops.back().paint.alpha == 0);
  };
  if (leaves_no_mark(values) || (stencil && std::ranges::max(*stencil) < -1)) return;
  if (stencil && std::ranges::min(*stencil) > 1) stencil = nullptr;

  // The first coat that gets here fills the patch with transparent black; later ones find the size
  // unchanged.
  pixels_.resize(rows_.size() * columns_.size());
  Samples row_values;
  Samples row_stencil;
  for (std::size_t y = 0; y < rows_.size(); ++y) {
    read_row(values, rows_[y], row_values);
    if (leaves_no_mark(row_values)) continue;
    if (stencil) read_row(*stencil, rows_[y], row_stencil);
    coat_row(&pixels_[y * columns_.size()], row_values, stops.data(), row_stencil);
  }
}

void MuralPatch::coat_row(Paint* pixels, const Samples& values, const Stop* stop,
                          const Samples& stencil) const {
  const auto sharpness = static_cast<float>(scale_);
  for (const auto [left, across] : columns_) {
    Paint& pixel = *pixels++;
    // The stencil's edge is one window pixel wide: at scale 2, -0.25 gives 0, 0 gives 0.5 and 0.25
    // gives 1.
    const float through =
        stencil.empty()
            ? 1
            : std::min(mix(stencil[left], stencil[left + 1], across) * sharpness + 0.5F, 1.F);
    if (through <= 0) continue;

    // The stop found for one pixel is where the search for the next begins, as neighbours have
    // similar values. The end stops halt the walk as long as values stay within `kFarBeyond`.
    const float value = mix(values[left], values[left + 1], across);
    while (value < stop[0].value) --stop;
    while (value > stop[1].value) ++stop;
    const Paint from = stop[0].paint;
    const Paint to = stop[1].paint;
    if (from.alpha == 0 && to.alpha == 0) continue;

    const float share = (value - stop[0].value) / (stop[1].value - stop[0].value);
    const float kept = 1 - mix(from.alpha, to.alpha, share) * through;
    pixel = {pixel.red * kept + mix(from.red, to.red, share) * through,
             pixel.green * kept + mix(from.green, to.green, share) * through,
             pixel.blue * kept + mix(from.blue, to.blue, share) * through,
             pixel.alpha * kept + mix(from.alpha, to.alpha, share) * through};
  }
}

MuralPatch::Cover MuralPatch::cover() const {
  if (pixels_.empty()) return Cover::kNothing;
  const auto [thinnest, thickest] = std::ranges::minmax(pixels_, {}, &Paint::alpha);
  // Judged by the rounded bytes: an alpha of 0.001 counts as nothing and 0.999 as opaque.
  if (byte_of(thickest.alpha) == 0) return Cover::kNothing;
  return byte_of(thinnest.alpha) == 255 ? Cover::kAll : Cover::kPart;
}

std::vector<std::uint8_t> MuralPatch::bytes() const {
  std::vector<std::uint8_t> bytes(rows_.size() * columns_.size() * 4);
  std::uint8_t* next = bytes.data();
  for (const auto& [red, green, blue, alpha] : pixels_) {
    // Undoes the multiplication by alpha. The lower bound avoids a division by zero, and a pixel
    // without alpha has no colour to enlarge.
    const float strength = 1 / std::max(alpha, std::numeric_limits<float>::min());
    for (const float level : {red * strength, green * strength, blue * strength, alpha}) {
      *next++ = byte_of(std::min(level, 1.F));
    }
  }
  return bytes;
}

}  // namespace oozeholm
