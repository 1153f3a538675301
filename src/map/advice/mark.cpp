#include "map/advice/mark.h"

#include <algorithm>

#include "core/game.h"
#include "map/menus/menu.h"

namespace oozeholm {
namespace {

/// Points right, with its tip at the origin.
constexpr Sprite spr_advicearrow{.name = "spr_advicearrow", .size = {68, 56}, .origin = {65, 28}};
constexpr Sprite spr_advicering{.name = "spr_advicering", .size = {96, 96}};

/// The part of the view that no panel ever covers.
constexpr Box kClearView{230, 240, 1030, 520};
constexpr double kEdgeMargin = 30;

constexpr double kGap = 40;  ///< Pixels from the mark to the arrow's tip.
constexpr double kBobHeight = 6;
constexpr double kBobSpeed = 0.22;  ///< Radians a frame.
constexpr int kRippleFrames = 30;

constexpr double kDown = 270;
constexpr double kLeft = 180;

}  // namespace

std::optional<Mark> mark_of(const Instance* thing) {
  if (!thing) return std::nullopt;
  return Mark{thing->box().centre()};
}

std::optional<Mark> mark_of_control(const Instance* control) {
  if (!control) return std::nullopt;
  return Mark{control->box().centre(), true, control->box().width()};
}

bool in_sight(const Game& game, const Mark& mark) {
  return mark.on_screen || (game.room.view_box().grown(-kEdgeMargin).contains(mark.at) &&
                            !menu_covers(game, mark.at));
}

void draw_arrow(const Game& game, Canvas& canvas, const Mark& mark) {
  const int frame = game.room.frame();
  const double bob = kBobHeight * std::sin(frame * kBobSpeed);
  const Box clear = kClearView.moved(game.room.view());
  if (!in_sight(game, mark)) {
    const Point edge{std::clamp(mark.at.x, clear.left, clear.right),
                     std::clamp(mark.at.y, clear.top, clear.bottom)};
    const double angle = direction_between(clear.centre(), mark.at);
    return canvas.sprite(spr_advicearrow, 0, edge + heading(angle) * bob, {.angle = angle});
  }

  const bool wide = mark.width > spr_advicering.size.width;
  if (!wide) {
    const double ripple = 1.0 * (frame % kRippleFrames) / kRippleFrames;
    const double scale = 0.75 + 0.45 * ripple;
    canvas.sprite(spr_advicering, 0, mark.at,
                  {.xscale = scale, .yscale = scale, .alpha = 1 - ripple * ripple});
  }
  // From above, unless other controls or texts lie there.
  const bool beside = wide || (mark.on_screen && mark.at.x < clear.left) || mark.at.y < clear.top;
  const double angle = beside ? kLeft : kDown;
  const double gap = std::max(kGap, mark.width / 2);
  canvas.sprite(spr_advicearrow, 0, mark.at - heading(angle) * (gap + bob), {.angle = angle});
}

}  // namespace oozeholm
