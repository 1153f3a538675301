/*
 * Turns drawing calls in room coordinates into a list in view coordinates, kept in call order, by
 * subtracting the view's corner as entries are added. What lies outside the view is left out
 * before that. A sprite with its own paint function adds no entry here; the function is handed the
 * canvas and the room point instead.
 */
#include "platform/canvas.h"

#include <algorithm>

#include "platform/mural.h"
#include "platform/screen.h"

namespace oozeholm {
namespace {

/// Text is measured only when it is rendered; none reaches this far from its anchor.
constexpr double kTextReach = 400;

int shown_frame(const Sprite& sprite, double frame) {
  // Flooring wraps negative frames too: of 4 frames, -1 becomes 3. The clamp is for a tiny
  // negative frame, whose wrapped value can round up to 4.
  const double wrapped = frame - sprite.frames * std::floor(frame / sprite.frames);
  return std::clamp(static_cast<int>(wrapped), 0, sprite.frames - 1);
}

/// A box that holds the sprite however it is turned or mirrored.
Box reach_of(const Sprite& sprite, Point at, const Style& style) {
  const Box box = sprite.box();
  // The larger reach across plus the larger reach down is never less than the distance to a
  // corner, so it holds at every angle.
  const double radius = std::max(-box.left, box.right) * std::abs(style.xscale) +
                        std::max(-box.top, box.bottom) * std::abs(style.yscale);
  return Box::centred(at, {}).grown(radius);
}

}  // namespace

void Canvas::sprite(const Sprite& sprite, double frame, Point at, const Style& style) {
  if (style.alpha <= 0 || !shows(reach_of(sprite, at, style))) return;
  if (sprite.paint) {
    sprite.paint(sprite, *this, frame, at, style);
  } else {
    list_.emplace_back(
        SpriteDrawing{&sprite, shown_frame(sprite, frame), at - view_, style, false});
  }
}

void Canvas::tile(const Sprite& sprite, int frame, Point corner, const Palette* palette) {
  if (!shows(Box::from_corner(corner, sprite.size))) return;
  // A drawing is placed by its sprite's origin, so the corner is moved by that much.
  list_.emplace_back(SpriteDrawing{&sprite,
                                   shown_frame(sprite, frame),
                                   corner + sprite.origin - view_,
                                   {.palette = palette},
                                   true});
}

void Canvas::text(const Font& font, std::string text, Point at, const TextStyle& style) {
  if (text.empty() || !shows(Box::centred(at, {}).grown(kTextReach))) return;
  list_.emplace_back(TextDrawing{font, std::move(text), at - view_, style});
}

void Canvas::fill(const Box& box, Colour colour, double alpha) {
  if (shows(box)) list_.emplace_back(BoxDrawing{box.moved(Point{} - view_), colour, alpha});
}

void Canvas::mural(const std::shared_ptr<const Mural>& mural, double alpha) {
  if (alpha > 0 && shows(mural->box)) list_.emplace_back(MuralDrawing{mural, view_, alpha});
}

void Canvas::replay(const DrawList& picture) {
  // These entries are already in view coordinates; subtracting the view again would misplace them.
  list_.insert(list_.end(), picture.begin(), picture.end());
}

bool Canvas::shows(const Box& box) const {
  return box.overlaps(Box::from_corner(view_, kViewSize));
}

}  // namespace oozeholm
