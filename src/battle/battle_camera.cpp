/*
 * Scrolls the view over the battlefield and hides instances that are far from it.
 * BattleCamera::survey runs once the armies are placed and notes how far left the view may go.
 * After that, step moves the view each frame by lock, drag or pan, and ends by clamping it to the
 * field. The separate function cull works from the view as it stands when called, and sets the
 * visible flag of units, structures, corpses and grass.
 */
#include "battle/battle_camera.h"

#include <algorithm>

#include "battle/dressing/grass.h"
#include "battle/layout.h"
#include "battlefield/corpse.h"
#include "battlefield/structures.h"
#include "core/art/slimes.h"
#include "core/game.h"
#include "fortifications/fortifications.h"
#include "platform/fields.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

// With the lock 100 pixels from the centre, the view moves 5 pixels in the first frame and 4.75 in
// the next, so it slows down as it closes in.
constexpr double kLockEasing = 0.05;  ///< Of the remaining way, each frame.
constexpr double kPanSpeed = 10;      ///< Pixels a frame.

// The least view x.
constexpr double kOpenFieldLimit = 764;
constexpr double kTownLimit = 256;
constexpr double kTownWithKingLimit = 120;

// Where an instance must stand to be drawn, from the view's corner.
constexpr Box kGeneralRange{-70, -600, 1264, 1300};
// Wider than the general range at the sides but much tighter above and below.
constexpr Box kKingRange{-100, -64, 1300, 900};
constexpr Box kGrassRange{-15, -15, 1215, 715};

bool is_king(const Unit& unit) { return unit.kind() == UnitKind::kKing; }

// A grey king keeps the general range.
bool has_king_range(const Unit& unit) { return is_king(unit) && unit.clan() != Clan::kGrey; }

// A corpse is recognised as a king's by the address of its sprite, so this relies on slime_sprite
// handing out the same object each time. The pointer is captured by value because the filter
// outlives this function.
auto king_corpses(Room& room) {
  const Sprite* melting = &slime_sprite(UnitKind::kKing, SlimePose::kDeath, Facing::kRight);
  return room.all<Corpse>().where([melting](const Corpse& corpse) {
    return corpse.sprite == melting && corpse.palette != palette_of(Clan::kGrey);
  });
}

// Writes the flag both ways, so for an instance that is in two calls the later one decides. Only
// the position counts, not the size of the picture.
void show_within(const Box& range, const auto& instances) {
  for (Instance& each : instances) each.visible = range.contains(each.position());
}

/// The picture of a wall or a ruin can reach into the view from further out.
void show_field_objects(const Box& range, Room& room) {
  const Box view = room.view_box();
  for (FieldObject& each : room.all<FieldObject>()) {
    // The sprite is looked at only when the position is out of range, and it must be set by then.
    each.visible =
        range.contains(each.position()) || each.sprite->box().moved(each.position()).overlaps(view);
  }
}

}  // namespace

void BattleCamera::survey(const Game& game) {
  const auto is_home_king = [&](const Unit& unit) {
    return is_king(unit) && at_home(game, unit.clan());
  };
  // Must be set before townbattle_, which is derived from it. At most one of the two flags is
  // true.
  townbattlewithking_ = fortified(game) && game.room.all<Unit>().where(is_home_king).any();
  townbattle_ = fortified(game) && !townbattlewithking_;
}

void BattleCamera::step(Game& game) {
  Room& room = game.room;
  // While a lock exists the player's drag is not stepped at all.
  if (const CameraLock* lock = room.first<CameraLock>()) {
    room.set_view(room.view() + (lock->position() - room.in_view(kViewCentre)) * kLockEasing);
  } else {
    drag_.step(game);
  }
  // The pan comes on top of the lock or drag. The frame in which the press arrives still moves,
  // and the pan ends after it.
  if (panning) {
    if (at_home(game, Clan::kGreen)) room.set_view(room.view() - Point{kPanSpeed, 0});
    panning = !game.press();
  }
  keep_on_field(game);
}

// The later test wins, so a king at home gives the furthest limit. The right limit is the field's
// edge less the width of the view, so the view's right side stops at that edge.
void BattleCamera::keep_on_field(Game& game) const {
  double left = kOpenFieldLimit;
  if (townbattle_) left = kTownLimit;
  if (townbattlewithking_) left = kTownWithKingLimit;
  const Point view = game.room.view_within_room(game.room.view());
  game.room.set_view({std::clamp(view.x, left, kField.right - kViewSize.width), view.y});
}

void BattleCamera::describe(Fields& fields) {
  drag_.describe(fields);
  fields.add("battlestartcamera", panning);
  fields.add("townbattle", townbattle_);
  fields.add("townbattlewithking", townbattlewithking_);
}

void cull(Game& game) {
  Room& room = game.room;
  const Point view = room.view();
  const Box general = kGeneralRange.moved(view);
  show_field_objects(general, room);
  show_within(general, room.all<Unit>());
  show_within(general, room.all<Tower>());
  show_within(general, room.all<Gate>());
  // Has to follow the general pass over all units, whose result it replaces. A king 90 pixels left
  // of the view is shown again, and one 500 pixels above it is hidden.
  show_within(kKingRange.moved(view), room.all<Unit>().where(has_king_range));
  show_within(kKingRange.moved(view), king_corpses(room));
  show_within(kGrassRange.moved(view), room.all<Grass>());
}

}  // namespace oozeholm
