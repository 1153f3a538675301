/*
 * Turns wishes about things in the room into taps and drags in the view. Selecting and marching
 * share one pattern: pause the map, let go of any selected army, bring the target into reach, then
 * search for a spot where the tap hits nothing else. Success is read from the game's state
 * afterwards, not assumed from the tap. Armies can vanish along the way, so they are held by
 * handles and checked again after each step.
 */
#include "support/player/hands.h"

#include <algorithm>
#include <stdexcept>

#include "core/ui/speech_panel.h"
#include "map/menus/bar_button.h"
#include "platform/screen.h"
#include "towns/army.h"
#include "towns/town/plot.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr int kMostPages = 100;
constexpr int kMostDrags = 12;
constexpr int kFramesToTakeOrders = 3;

// In the view. A drag starts in the middle of the screen, and so ends on it.
constexpr Box kDragStarts{450, 250, 750, 450};
// Starting at x 450 to 750, a drag of 440 ends between 10 and 1190; from y 250 to 450, one of 240
// ends between 10 and 690.
constexpr Point kLongestDrag{440, 240};
/// Anything shorter would be taken for a tap.
constexpr double kShortestDrag = 30;

/// The point of the box that passes the test and lies nearest to its middle.
std::optional<Point> spot_in(const Box& box, const std::function<bool(Point)>& test) {
  constexpr int kSteps = 4;
  // The outermost ring stays a pixel inside the box: for a width of 40 the step is 4.75, and four
  // steps reach 19 from the centre.
  const Point step{(box.width() / 2 - 1) / kSteps, (box.height() / 2 - 1) / kSteps};
  for (int ring = 0; ring <= kSteps; ++ring) {
    // Larger rings pass over the inner points again, which is harmless because those have already
    // failed.
    for (int row = -ring; row <= ring; ++row) {
      for (int column = -ring; column <= ring; ++column) {
        const Point spot = box.centre() + Point{column * step.x, row * step.y};
        if (test(spot)) return spot;
      }
    }
  }
  return std::nullopt;
}

const Army* selected_army(const Game& game) {
  const auto selected = [](const Army& army) { return army.selected; };
  return game.room.all<Army>(Clan::kGreen).where(selected).first();
}

bool has_buttons_open(const Game& game, const Instance& thing) {
  const auto acts_on_it = [&](const BarButton& button) { return button.subject() == &thing; };
  return game.room.all<BarButton>().where(acts_on_it).any();
}

}  // namespace

void Hands::tap(Point at) {
  if (!game_.room.view_box().contains(at)) throw std::logic_error("a tap beside the screen");
  game_.tap(at - game_.room.view());
}

bool Hands::press(std::string_view type, int times) {
  const auto is_it = [type](const Instance& each) { return each.type_name() == type; };
  for (; times > 0; --times) {
    // Looked up anew for each tap, because the last one may have removed the button.
    const Instance* button = game_.room.all<MapControl>().where(is_it).first();
    if (!button) return false;
    tap(*button);
  }
  return true;
}

void Hands::hear_out() {
  for (int page = 0; page < kMostPages && game_.room.exists<SpeechPanel>(); ++page) {
    tap(*game_.room.first<SpeechPanel>());
  }
}

void Hands::look_at(Point point) {
  const Room& room = game_.room;
  const auto is_bare = [&](Point at) { return in_reach(at) && !room.all<Army>().at(at); };
  for (int drags = 0; drags < kMostDrags; ++drags) {
    // What the view still has to travel, limited by the room's edges, so a point near an edge does
    // not cause endless dragging.
    const Point way = room.view_within_room(point - kViewCentre) - room.view();
    const std::optional<Point> start = spot_in(kDragStarts.moved(room.view()), is_bare);
    if (!start || distance(way, {}) < kShortestDrag) return;
    const Point from = *start - room.view();
    // The finger moves against the view: to look further right it drags left. Longer ways are
    // split over several drags.
    game_.drag(from, from - Point{std::clamp(way.x, -kLongestDrag.x, kLongestDrag.x),
                                  std::clamp(way.y, -kLongestDrag.y, kLongestDrag.y)});
  }
}

bool Hands::select(const Instance& thing) {
  pause_map();
  if (has_buttons_open(game_, thing)) return true;
  if (!let_go_of_army() || !bring_in_reach(thing.position())) return false;
  const Room& room = game_.room;
  // An army or another town at the spot would take the tap instead.
  const auto hits_it = [&](Point at) {
    const Town* town = room.all<Town>().at(at);
    return in_reach(at) && !room.all<Army>().at(at) && (!town || town == &thing);
  };
  if (const std::optional<Point> spot = spot_in(thing.box(), hits_it)) tap(*spot);
  return has_buttons_open(game_, thing);
}

bool Hands::march(const Army& army, Point goal) {
  pause_map();
  const Handle<const Army> alive(army);
  if (!select_army(army) || !bring_in_reach(goal) || !alive) return false;
  // A tap on the army itself would only let go of it.
  const auto is_order = [&](Point at) { return in_reach(at) && !army.box().contains(at); };
  // The order may land up to 19 pixels from the goal in each direction.
  const std::optional<Point> spot = spot_in(Box::centred(goal, {40, 40}), is_order);
  if (spot) tap(*spot);
  let_go_of_army();
  return alive && spot && !army.path.finished();
}

bool Hands::in_reach(Point point) const {
  return game_.room.view_box().strictly_contains(point) && !menu_covers(game_, point);
}

bool Hands::bring_in_reach(Point point) {
  constexpr Box kClearOfMenus{250, 200, 950, 480};
  if (!kClearOfMenus.moved(game_.room.view()).contains(point)) look_at(point);
  // Tells whether the map still takes orders, not whether the point was reached; callers test
  // their spot with `in_reach`.
  return !game_.globals.dontdeselect && !battle_pending(game_);
}

bool Hands::select_army(const Army& army) {
  const Handle<const Army> alive(army);
  if (!let_go_of_army() || !alive || !bring_in_reach(army.position()) || !alive) return false;
  // Where armies overlap, the tap goes to the one that stands nearest to a point above the finger.
  const auto hits_it = [&](Point at) {
    return in_reach(at) && game_.room.all<Army>(Clan::kGreen).nearest(at - Point{0, 18}) == &army;
  };
  const std::optional<Point> spot = spot_in(army.box(), hits_it);
  if (!spot) return false;
  tap(*spot);
  // The selection is only read after these frames, as the tap may not show in it at once.
  wait(kFramesToTakeOrders);
  return alive && army.selected;
}

bool Hands::let_go_of_army() {
  const Handle<const Army> army = selected_army(game_);
  if (!army) return true;
  if (!bring_in_reach(army->position()) || !army) return false;
  // Tapping the selected army again deselects it.
  tap(*army);
  wait(kFramesToTakeOrders);
  return !selected_army(game_);
}

}  // namespace oozeholm
