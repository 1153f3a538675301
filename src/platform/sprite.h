// What the rules know of a picture: its size, origin and frames, but not its pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/geometry.h"

namespace oozeholm {

class Canvas;

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour rgb(std::uint32_t hex) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
          static_cast<std::uint8_t>(hex)};
}

inline constexpr Colour kWhite = rgb(0xffffff);

/// Three shades that replace the ones a picture was drawn in.
struct Palette {
  std::string_view name;  ///< Picks the picture's `data-palette` elements.
  std::string_view word;  ///< Replaces the "{}" in the names of sprites and types.
  Colour light;
  Colour mid;
  Colour dark;
};

/// How one sprite is put on the canvas. Scale and angle act around its origin.
struct Style {
  double xscale = 1;  ///< Negative mirrors.
  double yscale = 1;
  double angle = 0;
  Colour tint = kWhite;  ///< Multiplies the picture.
  double alpha = 1;
  const Palette* palette = nullptr;
};

/// Sprites are constants, and are told apart by their address.
struct Sprite {
  using Painter = void (*)(const Sprite&, Canvas&, double frame, Point at, const Style&);

  std::string_view name{};
  std::string_view art = name;  ///< Its SVG file anywhere under assets/art/, without the ending.
  Size size{};                  ///< The same as the file's.
  Point origin{size.width / 2, size.height / 2};
  int frames = 1;
  int first_frame = 0;      ///< Where its frames start, in a file that holds several sprites.
  Painter paint = nullptr;  ///< Set on a sprite that is posed from other sprites, and has no file.
  int variant = 0;          ///< For the painter's own use.

  /// Around the origin.
  constexpr Box box() const { return Box::from_corner(Point{} - origin, size); }
};

enum class Typeface { kTitle, kSentence };

struct Font {
  Typeface typeface = Typeface::kSentence;
  int size = 16;       ///< Pixels.
  double outline = 0;  ///< Width of the dark rim that keeps it readable on any ground.
};

}  // namespace oozeholm
