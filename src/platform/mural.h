// A picture too large and too particular for a file: it is painted in coats of colour, one small
// patch at a time, at the window's real size, and only where somebody looks.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/sprite.h"

namespace oozeholm {

/// One stop of a colour ramp. Values are about as far apart as the pixels between them, and two
/// stops with the same value make a crisp edge.
struct Shade {
  double value = 0;
  Colour colour;
  double alpha = 1;
};
/// In rising order. Its first and last shades go on without end.
using Ramp = std::initializer_list<Shade>;

class MuralPatch {
 public:
  /// A smooth quantity, such as the distance from a shore, sampled on the patch's lattice.
  using Samples = std::vector<float>;
  enum class Cover { kNothing, kPart, kAll };

  /// A square of `pixels` a side, `scale` of them to a pixel of the room.
  MuralPatch(Point corner, int pixels, double scale);

  /// The part of the room that the samples come from.
  Box box() const;
  Samples sample(const std::function<double(Point)>& quantity) const;

  /// Lays the ramp's colour for each pixel's value over what is there. With a stencil, only where
  /// that is above 0.
  void coat(const Samples& values, Ramp ramp, const Samples* stencil = nullptr);

  Cover cover() const;
  /// Red, green, blue and alpha of each pixel, row by row.
  std::vector<std::uint8_t> bytes() const;

 private:
  /// Its colours are multiplied by its alpha.
  struct Paint {
    float red, green, blue, alpha;
  };
  struct Stop {
    float value;
    Paint paint;
  };
  /// Where a row or column of pixels lies between two of the lattice.
  struct Between {
    std::size_t before;
    float share;
  };

  std::vector<Stop> stops_of(Ramp ramp) const;
  void read_row(const Samples& samples, Between row, Samples& values) const;
  /// An empty stencil lets everything through.
  void coat_row(Paint* pixels, const Samples& values, const Stop* stop,
                const Samples& stencil) const;

  double scale_;
  Point lattice_corner_;
  std::size_t lattice_side_;
  std::vector<Between> columns_, rows_;
  std::vector<Paint> pixels_;  ///< Empty until a coat reaches the patch.
};

struct Mural {
  Box box;  ///< In the room. Nothing is painted outside it.
  std::function<void(MuralPatch&)> paint;
};

}  // namespace oozeholm
