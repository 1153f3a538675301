/*
 * Turns taps into marches and separates or joins armies of one clan that stand on the same spot. A
 * press picks out the selected army that awaits orders, and the lift sends it unless the finger
 * has strayed in between. Sharing out compares standing armies in pairs by id, so that each pair
 * is handled from the later one's side only.
 */
#include "map/armies/route_orders.h"

#include "core/game.h"
#include "core/particles.h"
#include "core/sounds.h"
#include "map/armies/stronghold.h"
#include "map/menus/menu.h"
#include "towns/indicators.h"

namespace oozeholm {
namespace {

// Pixels.
constexpr double kLongestTap = 12;
constexpr double kSameSpot = 16;
// More than `kSameSpot`, so a side step of this length ends the sharing.
constexpr double kElbowRoom = 34;

constexpr double kSidestepDirections[]{0, 180, 270, 90, 315, 225, 45, 135};

/// A tap on another army leads to that army, for it may be standing far from any marker point.
void send(Game& game, Army& army, Point tap) {
  const auto tapped = [&](const Army& other) {
    return &other != &army && in_play(other) && other.box().contains(tap);
  };
  const Army* other = game.room.all<Army>().where(tapped).nearest(tap);
  const auto on_island = [](const MarkerPoint& point) { return point.y > 0; };
  MarkerPoint* marker =
      game.room.all<MarkerPoint>().where(on_island).nearest(other ? other->position() : tap);
  // If no march to the tapped army is possible, the marker point nearest to it is tried instead.
  const bool sent = (other && army.march_to(game, other->position())) ||
                    (marker && army.march_to(game, marker->position()));
  if (!sent) return;
  army.claim(game, marker);
  play(game, kChooseClick);
}

bool stands(const Army& army) { return in_play(army) && army.path.finished(); }

// The caller checks that the sum fits in one army; nothing is capped here.
void merge(Game& game, Army& kept, Army& joining) {
  for (const UnitKind kind : kUnitKinds) kept.units[kind] += joining.units[kind];
  remove_army(game, joining);
  show_recruits(game, kept);
  star_effect(game, kept.position(), ParticleSize::kSmall);
}

// Takes the first direction where no army stands within 16 pixels of the new spot and the march
// succeeds. If none will do, the army stays.
void step_aside(Game& game, Army& army) {
  for (const double direction : kSidestepDirections) {
    const Point spot = army.position() + heading(direction) * kElbowRoom;
    const auto is_there = [spot](const Army& other) {
      return distance(other.position(), spot) <= kSameSpot;
    };
    if (!game.room.all<Army>().where(is_there).any() && army.march_to(game, spot)) return;
  }
}

}  // namespace

void RouteTaps::step(Game& game) {
  if (const std::optional<Point> press = game.press()) {
    const auto awaits_orders = [](const Army& army) { return army.selected && army.dbclick; };
    const bool on_island = !game.globals.dontdeselect && !menu_covers(game, *press);
    army_ = on_island ? game.room.all<Army>(Clan::kGreen).where(awaits_orders).first() : nullptr;
    pressed_in_view_ = *game.pointer.pressed();
    pressed_in_room_ = *press;
  }
  // Measured in the view, because a drag moves the room along under the finger. Once dropped, the
  // army is not picked up again by returning to the start.
  if (distance(game.pointer.position(), pressed_in_view_) > kLongestTap) army_ = {};
  if (game.pointer.held()) return;
  // The army may have been deselected while the finger was down.
  if (army_ && army_->selected) send(game, *army_, pressed_in_room_);
  army_ = {};
}

void share_out_spots(Game& game) {
  for (Army& later : game.room.all<Army>().where(stands)) {
    if (later.clan == Clan::kGrey) continue;
    const auto shares_spot = [&](const Army& other) {
      return other.id() < later.id() && distance(other.position(), later.position()) < kSameSpot &&
             stands(other);
    };
    Army* earlier = game.room.all<Army>(later.clan).where(shares_spot).first();
    if (!earlier) continue;
    if (later.clan != Clan::kGreen || later.size() + earlier->size() > kFullArmySize) {
      // Rivals come here whatever their size, since only the player's armies merge. The earlier
      // army gives way if the later one cannot move.
      step_aside(game, later.unitcanmove ? later : *earlier);
    } else if (later.selected) {
      // The selected army is the one kept, so the player does not lose the selection in the merge.
      merge(game, later, *earlier);
    } else {
      merge(game, *earlier, later);
    }
  }
}

}  // namespace oozeholm
