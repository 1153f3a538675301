/*
 * Defines the sprites that are posed in code instead of drawn frame by frame. Each names a paint
 * function, which turns the current frame into a moment of the movement and draws one still
 * picture with a matching scale, angle or fade. The frame count of such a sprite therefore sets
 * how finely or how long it moves, not how many pictures it has.
 */
#include "cards/sprites.h"

#include "platform/canvas.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_cardwave{.name = "spr_cardwave", .size = {32, 32}, .frames = 4};
/// Right above its unit, a marker would hide the face of the next one in the column.
constexpr Point kBesideHead{18, 10};

void paint_rattling_magnet(const Sprite& sprite, Canvas& canvas, double frame, Point at,
                           const Style& style) {
  // One full turn over the sprite's frames. With four, the magnet goes from upright to a tilt of 9
  // degrees, back, and to a tilt the other way; the absolute value makes it 8% larger at both
  // tilts.
  const double swing = heading(360 * frame / sprite.frames).y;
  const double scale = 1 + 0.08 * std::abs(swing);
  canvas.sprite(spr_coinmagnetstill, 0, at,
                {.xscale = scale, .yscale = scale, .angle = 9 * swing, .palette = style.palette});
}

/// Swells, floats up and fades.
void paint_wave_marker(const Sprite& sprite, Canvas& canvas, double frame, Point at, const Style&) {
  // Frame 7 of 14 gives 0.5: scale 1.075, 13 pixels up and alpha 0.75. By frame 13 the alpha is
  // down to about 0.14, so little is left to see when the marker goes.
  const double time = frame / sprite.frames;
  const double scale = 0.85 + 0.45 * time;
  canvas.sprite(spr_cardwave, sprite.variant, at + kBesideHead - Point{0, 26 * time},
                {.xscale = scale, .yscale = scale, .alpha = 1 - time * time});
}

constexpr Sprite wave_marker(std::string_view name, int picture, int frames) {
  return {.name = name,
          .size = spr_cardwave.size,
          .frames = frames,
          .paint = paint_wave_marker,
          .variant = picture};
}

}  // namespace

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would be private to this source file.
const Sprite spr_coinmagnet{.name = "spr_coinmagnet",
                            .size = spr_coinmagnetstill.size,
                            .frames = 4,
                            .paint = paint_rattling_magnet};
const Sprite spr_battlehealthicon = wave_marker("spr_battlehealthicon", 0, 14);
const Sprite spr_battlefirststrikeicon = wave_marker("spr_battlefirststrikeicon", 1, 26);
const Sprite spr_battlecriticalicon = wave_marker("spr_battlecriticalicon", 2, 14);
const Sprite spr_battledefendicon = wave_marker("spr_battledefendicon", 3, 14);

}  // namespace oozeholm
