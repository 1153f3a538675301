#include "map/advice/mark.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/game.h"
#include "core/ui/speech_panel.h"
#include "map/advice/notice.h"
#include "map/advice/tutor.h"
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
constexpr double kSmallestRing = 0.75;
constexpr double kLargestRing = 1.2;

constexpr double kDown = 270;
constexpr double kLeft = 180;
constexpr double kRight = 0;

/// Where the arrow may stand around a mark, the likeliest first.
struct Placement {
  double angle;
  Box extent;  ///< Of the arrow at either end of its bob.
};

/// Around the picture's origin, rotated and scaled as the canvas draws it.
Box extent_of(const Sprite& sprite, Point at, double angle, double scale) {
  const Box local = sprite.box();
  const Point along = heading(angle);
  const Point across = heading(angle - 90);
  Box extent{at.x, at.y, at.x, at.y};
  for (const Point corner : {Point{local.left, local.top}, Point{local.right, local.top},
                             Point{local.left, local.bottom}, Point{local.right, local.bottom}}) {
    const Point p = at + (along * corner.x + across * corner.y) * scale;
    extent = extent.joined({p.x, p.y, p.x, p.y});
  }
  return extent;
}

Box ring_extent(const Mark& mark) {
  const Size size = spr_advicering.size;
  return Box::centred(mark.at, {size.width * kLargestRing, size.height * kLargestRing});
}

double gap_of(const Mark& mark) { return std::max(kGap, mark.width / 2); }

Placement placement(const Mark& mark, double angle) {
  const Point tip = mark.at - heading(angle) * gap_of(mark);
  const Point bob = heading(angle) * kBobHeight;
  return {angle, extent_of(spr_advicearrow, tip - bob, angle, 1)
                     .joined(extent_of(spr_advicearrow, tip + bob, angle, 1))};
}

/// The king's lines and the news, which the ring and the arrow leave readable.
std::vector<Box> lines_over_view(const Game& game) {
  std::vector<Box> lines;
  for (const Tutor& tutor : game.room.all<Tutor>()) lines.push_back(tutor.box());
  for (const SpeechPanel& speech : game.room.all<SpeechPanel>()) lines.push_back(speech.box());
  if (const std::optional<Box> news = news_strip(game)) lines.push_back(*news);
  return lines;
}

bool crosses(const std::vector<Box>& lines, const Box& extent) {
  return std::ranges::any_of(lines, [&](const Box& line) { return line.overlaps(extent); });
}

/// The controls beside a control that the king points at: its neighbours in a bar, the panels.
std::vector<Box> neighbours_of(const Game& game, const Mark& mark) {
  std::vector<Box> boxes;
  if (!mark.on_screen) return boxes;
  for (const MapControl& control : game.room.all<MapControl>()) {
    if (control.visible && !control.box().contains(mark.at)) boxes.push_back(control.box());
  }
  return boxes;
}

/// How much of the controls the arrow hides, in square pixels.
double hidden_by(const std::vector<Box>& controls, const Box& extent) {
  double area = 0;
  for (const Box& control : controls) {
    const double width =
        std::min(control.right, extent.right) - std::max(control.left, extent.left);
    const double height =
        std::min(control.bottom, extent.bottom) - std::max(control.top, extent.top);
    if (width > 0 && height > 0) area += width * height;
  }
  return area;
}

/// From above, unless other controls lie there; then from the right, or the left where that side
/// leaves the view. Where every side covers some control, the side that covers least. Nothing
/// where every side would cross the king's lines.
std::optional<Placement> place_arrow(const Game& game, const Mark& mark) {
  const Box view = game.room.view_box();
  const Box clear = kClearView.moved(game.room.view());
  const bool beside = mark.width > spr_advicering.size.width ||
                      (mark.on_screen && mark.at.x < clear.left) || mark.at.y < clear.top;
  const std::vector<Box> lines = lines_over_view(game);
  const std::vector<Box> controls = neighbours_of(game, mark);
  std::vector<double> angles{kLeft, kRight};
  if (!beside) angles.insert(angles.begin(), kDown);
  std::optional<Placement> best;
  double least = 0;
  for (const double angle : angles) {
    const Placement each = placement(mark, angle);
    const bool inside = each.extent.left >= view.left && each.extent.right <= view.right &&
                        each.extent.top >= view.top && each.extent.bottom <= view.bottom;
    if (!inside || crosses(lines, each.extent)) continue;
    const double hidden = hidden_by(controls, each.extent);
    if (!best || hidden < least) {
      best = each;
      least = hidden;
    }
    if (hidden == 0) break;
  }
  if (best) return best;
  if (mark.on_screen) return placement(mark, beside ? kLeft : kDown);
  return std::nullopt;
}

bool ringed(const Mark& mark) { return mark.width <= spr_advicering.size.width; }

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
  if (mark.on_screen) return true;
  if (!game.room.view_box().grown(-kEdgeMargin).contains(mark.at) || menu_covers(game, mark.at)) {
    return false;
  }
  return !crosses(lines_over_view(game), ring_extent(mark)) && place_arrow(game, mark);
}

std::optional<Box> marker_extent(const Game& game, const Mark& mark) {
  if (!in_sight(game, mark)) return std::nullopt;
  const Box arrow = place_arrow(game, mark)->extent;
  return ringed(mark) ? arrow.joined(ring_extent(mark)) : arrow;
}

void draw_arrow(const Game& game, Canvas& canvas, const Mark& mark) {
  const int frame = game.room.frame();
  const double bob = kBobHeight * std::sin(frame * kBobSpeed);
  if (!in_sight(game, mark)) {
    const Box clear = kClearView.moved(game.room.view());
    const Point edge{std::clamp(mark.at.x, clear.left, clear.right),
                     std::clamp(mark.at.y, clear.top, clear.bottom)};
    const double angle = direction_between(clear.centre(), mark.at);
    return canvas.sprite(spr_advicearrow, 0, edge + heading(angle) * bob, {.angle = angle});
  }

  const double angle = place_arrow(game, mark)->angle;
  canvas.sprite(spr_advicearrow, 0, mark.at - heading(angle) * (gap_of(mark) + bob),
                {.angle = angle});
}

MarkRing::MarkRing(Instance& owner) : owner_(&owner) {
  depth = MapMenu::kDepth + 2;  // Behind them all.
}

void MarkRing::step(Game& game) {
  if (!owner_) game.room.destroy(*this);
}

void MarkRing::draw_end(const Game& game, Canvas& canvas) const {
  const auto* owner = dynamic_cast<const PointsOut*>(owner_.get());
  const std::optional<Mark> mark = owner ? owner->pointed_at(game) : std::nullopt;
  if (!mark || !ringed(*mark) || !in_sight(game, *mark)) return;
  const double ripple = 1.0 * (game.room.frame() % kRippleFrames) / kRippleFrames;
  const double scale = kSmallestRing + (kLargestRing - kSmallestRing) * ripple;
  canvas.sprite(spr_advicering, 0, mark->at,
                {.xscale = scale, .yscale = scale, .alpha = 1 - ripple * ripple});
}

}  // namespace oozeholm
