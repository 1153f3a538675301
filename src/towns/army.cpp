/*
 * Moves armies over the map, picks their pictures and marks the points they hold. `march_to` finds
 * a route, drops the old one through `halt` and arms `kSetOff`; once that timer has fired, `step`
 * calls `walk` in each frame that the map is not paused, until the route ends and `halt` clears
 * it. After walking, `step` looks up the territory again if the position changed, then chooses the
 * picture, whose offset `shown_at_` serves `draw` and `draw_badge` alike.
 */
#include "towns/army.h"

#include <algorithm>

#include "core/art/fonts.h"
#include "core/game.h"
#include "platform/fields.h"
#include "towns/depths.h"
#include "towns/island.h"
#include "towns/running_state.h"
#include "towns/sprites.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr double kHopSpeed = 0.25;  // sprite frames a frame
constexpr double kDotSpacing = 16;  // pixels
constexpr Point kBadgeOffset{0, 22};
/// On a town or camp an army is shown in front, so that both can be seen and tapped.
constexpr Point kBeforeTheGate{0, 30};
constexpr double kGateApproach = 60;  // pixels

/// 1 on the doorstep of the nearest place, falling to 0 further away.
template <class Place>
double closeness_to(const Game& game, const Army& army) {
  const Place* place = game.room.all<Place>().nearest(army.position());
  if (!place) return 0;
  // Falls evenly over 60 pixels: 15 from the doorstep gives 0.75. The nearest place is picked by
  // its position, but the distance is taken to its doorstep.
  return std::max(0.0,
                  1 - distance(army.position(), place->position() + kDoorstep) / kGateApproach);
}

}  // namespace

Army::Army(Clan owner, const UnitCounts& counts) : clan(owner), units(counts) {
  join_group(clan);
  palette = palette_of(clan);
  image_speed = 0;
}

void Army::create(Game& game) {
  find_territory(game);
  choose_picture(game);
}

void Army::timer(Game& game, int which) {
  if (which == kSetOff) walking_ = unitcanmove && !path.finished();
  if (which == kEndSelection) dbclick = selected;
  if (which == kEndDeselection) {
    game.globals.allselected =
        game.room.all<Army>().where([](const Army& army) { return army.selected; }).any();
  }
}

void Army::step(Game& game) {
  if (walking_ && !map_paused(game)) walk();
  if (position() != located_at_) find_territory(game);
  choose_picture(game);
}

void Army::walk() {
  const double from = x;
  const bool stops = !unitcanmove || path.advance(*this, kArmySpeed);
  if (x != from) image_xscale = x < from ? -1 : 1;
  image_index = std::fmod(image_index + kHopSpeed, sprite->frames);
  ++count;
  // Comes last, since `halt` also zeroes the count and the hop just advanced.
  if (stops) halt();
}

void Army::find_territory(const Game& game) {
  located_at_ = position();
  linkedtotown = on_island() ? territory_at(game, position()) : kNoTerritory;
}

void Army::choose_picture(const Game& game) {
  // Dividing by one more than the full size keeps the index below `kArmySizes`: a size of 99 or
  // more gives 99 * `kArmySizes` / 100.
  const int crowd = std::clamp(size(), 0, kFullArmySize) * kArmySizes / (kFullArmySize + 1);
  sprite = has_king() ? &kKingArmySprites[crowd] : &kArmySprites[crowd];
  depth = kArmyDepth - y;
  const double closeness =
      std::max(closeness_to<Town>(game, *this), closeness_to<Camp>(game, *this));
  // At a closeness of 0.75 the picture stands 22.5 pixels lower. The mask moves with it, so that
  // taps match what is seen.
  shown_at_ = kBeforeTheGate * closeness;
  // The badge with its size is part of what a finger may tap.
  mask = sprite->box().joined(spr_armybadge.box().moved(kBadgeOffset)).moved(shown_at_);
}

bool Army::march_to(Game& game, Point goal) {
  if (!unitcanmove) return false;
  // Looked for before `halt`, so that a failure leaves the present route as it is.
  std::optional<Path> route = find_route(game, position(), goal);
  if (!route) return false;
  // Zeroes `markers` and disarms `kSetOff`, so it must come before both are set below.
  halt();
  path = std::move(*route);
  ++markers;
  drawdots = looping = clan == Clan::kGreen;
  arm(kSetOff, 1);
  return true;
}

bool Army::march_to(Game& game, MarkerPoint& goal) {
  if (!march_to(game, goal.position())) return false;
  claim(game, &goal);
  return true;
}

void Army::halt() {
  path = {};
  markers = count = 0;
  walking_ = drawdots = looping = false;
  image_index = 0;
  disarm(kSetOff);
}

void Army::claim(Game& game, MarkerPoint* point) {
  MarkerPoint* former = target.get();
  // `spacefree` is true while an army holds the point. The target changes first, so that this army
  // no longer counts as a holder of a point it leaves; that one stays marked only if another army
  // has it as target.
  target = point;
  if (former) {
    const auto holds_it = [former](const Army& army) { return army.target.get() == former; };
    former->spacefree = game.room.all<Army>().where(holds_it).any();
  }
  if (point) point->spacefree = true;
}

void Army::leave_defence_point() {
  if (defencetarget) defencetarget->spacefree = false;
  defencetarget = {};
}

void Army::draw(const Game&, Canvas& canvas) const {
  if (!on_island()) return;
  if (drawdots && !path.finished()) draw_route(canvas);
  const Point at = position() + shown_at_;
  if (selected) canvas.sprite(spr_armyselected, 0, at);
  canvas.sprite(*sprite, image_index, at, style());
}

void Army::draw_badge(Canvas& canvas) const {
  const Point at = position() + shown_at_ + kBadgeOffset;
  canvas.sprite(spr_armybadge, 0, at, {.palette = palette});
  canvas.text(captionfont, std::to_string(size()), at);
}

// An army's depth falls with its y, so the whole height is taken off to stay in front of the
// lowest one.
void ArmyBadges::create(Game& game) { depth = kArmyBadgeDepth - game.room.size.height; }

void ArmyBadges::draw(const Game& game, Canvas& canvas) const {
  for (const Army& army : game.room.all<Army>()) {
    if (army.visible && army.on_island()) army.draw_badge(canvas);
  }
}

void Army::draw_route(Canvas& canvas) const {
  // Measured from the goal, so that the dots lie still as the army walks over them.
  const std::vector<Point>& points = path.points();
  // What is left of the spacing carries over each bend: a leg of 40 pixels gets dots at 16 and 32,
  // and 48 - 40 leaves 8 for the next. A leg of no length gets none, so nothing is divided by 0.
  double to_next_dot = kDotSpacing;
  for (std::size_t i = points.size(); i > path.next(); --i) {
    const Point from = points[i - 1];
    const Point to = i - 1 == path.next() ? position() : points[i - 2];
    const double leg = distance(from, to);
    for (; to_next_dot < leg; to_next_dot += kDotSpacing) {
      canvas.sprite(spr_routedot, 0, from + (to - from) * (to_next_dot / leg),
                    {.palette = palette});
    }
    to_next_dot -= leg;
  }
  canvas.sprite(spr_routeend, 0, points.back(), {.palette = palette});
}

void Army::describe(Fields& fields) {
  describe_counts(fields, clan, units);
  fields.add("selected", selected);
  fields.add("linkedtotown", linkedtotown);
  fields.add("markers", markers);
  fields.show("target", target);
  if (clan == Clan::kGreen) {
    fields.add("drawdots", drawdots);
    fields.add("looping", looping);
    fields.add("dbclick", dbclick);
    fields.add("pathchange", pathchange);
  } else if (is_rival(clan)) {
    fields.add("unitcanmove", unitcanmove);
    fields.add("movecounter", movecounter);
    fields.show("defencetarget", defencetarget);
    fields.add("madeattackchoice", madeattackchoice);
    fields.add("count", count);
  }
}

void remove_army(Game& game, Army& army) {
  army.claim(game, nullptr);
  army.leave_defence_point();
  if (army.selected) game.globals.allselected = false;
  // Grey armies are left out of the count.
  if (army.clan != Clan::kGrey) --game.globals.currentarmycount[army.clan];
  game.room.destroy(army);
}

}  // namespace oozeholm
