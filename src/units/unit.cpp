/*
 * Carries a fighting slime from its placement to its corpse. create() fixes its side and mirroring
 * and arms two timers, one to end the walk-in and one to choose the enemy clan; until the latter
 * goes off, enemy_ is empty. The steps of derived classes then move the unit and pick its poses
 * through the protected helpers. Death happens in two stages: die() does the accounting at once,
 * and a timer removes the unit.
 */
#include "units/unit.h"

#include <utility>

#include "battlefield/corpse.h"
#include "battlefield/spoils.h"
#include "core/game.h"
#include "platform/fields.h"
#include "platform/motion.h"
#include "units/balance.h"

namespace oozeholm {
namespace {

/// By then both armies have been placed.
constexpr int kFramesUntilEnemyChoice = 2;
/// A big slime is drawn in front of units that stand up to this much lower.
constexpr double kBigSlimeBulge = 7;

double full_hp(Clan clan, UnitKind kind) {
  return clan == Clan::kGrey && kind == UnitKind::kKing ? kGreyKingHp : kBuilds[kind].hp;
}

// Plain and big slimes are never flipped. A king is flipped on the away side, the other kinds on
// the home side.
bool drawn_mirrored(UnitKind kind, Side side) {
  if (kind == UnitKind::kSlime || kind == UnitKind::kBig) return false;
  return side == (kind == UnitKind::kKing ? Side::kAway : Side::kHome);
}

}  // namespace

Unit::Unit(Clan clan, UnitKind kind) : Combatant(clan, full_hp(clan, kind)), kind_(kind) {
  palette = palette_of(clan);
  mask = Box::centred({}, kBuilds[kind].box);
}

void Unit::create(Game& game) {
  side_ = side_of(game, clan());
  // The scale must be set before forward_letter() is called below, since the letter depends on the
  // mirroring.
  image_xscale = drawn_mirrored(kind_, side_) ? -1 : 1;
  // Starting from the real position keeps the first note_movement() from reporting a move that
  // never took place.
  last_point_ = position();
  take_depth();
  show(SlimePose::kWalk, forward_letter());
  arm(kEnemyChoice, kFramesUntilEnemyChoice);
  arm(kWalkInEnd, side_ == Side::kHome ? kHomeWalkInFrames : kAwayWalkInFrames);
}

void Unit::timer(Game& game, int which) {
  switch (which) {
    case kRemoval:
      game.room.destroy(*this);
      break;
    case kWalkInEnd:
      startmovement_ = false;
      speed = 0;
      break;
    case kEnemyChoice:
      enemy_ = choose_enemy(game, clan());
      break;
  }
}

void Unit::draw(const Game&, Canvas& canvas) const {
  // Out of step with its neighbours, or a whole rank would breathe and hop as one.
  const bool idle = pose_ == SlimePose::kStand || pose_ == SlimePose::kWalk;
  // The shift affects the drawing only and leaves image_index as it is. The unit with id 2 is
  // drawn 2 * 4.37 = 8.74 frames ahead.
  canvas.sprite(*sprite, image_index + (idle ? id() * 4.37 : 0), position(), style());
}

std::string Unit::type_name() const {
  return with_clan_word("obj_{}", clan()).append(kUnitStems[kind_]);
}

void Unit::describe(Fields& fields) {
  Combatant::describe(fields);
  describe_enemy(fields, enemy_);
  fields.add("startmovement", startmovement_);
  fields.add("lastxpoint", last_point_.x);
  fields.add("lastypoint", last_point_.y);
}

Combatant* Unit::enemy_nearest_to(Game& game, Point point) const {
  return nearest_enemy(game, enemy_, point);
}

// A big slime at y = 100 gets depth -107, the same as another unit at y = 107.
void Unit::take_depth() { depth = -y - (kind_ == UnitKind::kBig ? kBigSlimeBulge : 0); }

void Unit::walk_in_or_wait() {
  show(startmovement_ ? SlimePose::kWalk : SlimePose::kStand, forward_letter());
  speed = startmovement_ ? kWalkingSpeed : 0;
  if (startmovement_) set_direction(side_ == Side::kHome ? 0 : 180);
}

void Unit::step_toward(Game& game, Point goal, double length) {
  step_around(*this, goal, length, game.room.all<Combatant>(clan()));
}

// The exchange stores the present position and yields the former one. A second call in the same
// step would thus report no movement.
bool Unit::note_movement() { return std::exchange(last_point_, position()) != position(); }

Facing Unit::forward_letter() const {
  return letter_for(side_ == Side::kHome ? Facing::kRight : Facing::kLeft);
}

void Unit::show(SlimePose pose, Facing letter) {
  pose_ = pose;
  sprite = &slime_sprite(kind_, pose, letter);
  // A charge keeps the animation speed that was set before it, so whoever shows that pose has to
  // set the speed.
  if (pose == SlimePose::kCharge) return;
  image_speed = pose == SlimePose::kStand ? kStandingAnimationSpeed : 1;
}

void Unit::die(Game& game, Facing corpse_letter, bool corpse_mirrored) {
  dead_ = true;
  std::string type = "obj_{}";
  type.append(kUnitStems[kind_]).append("death").push_back(kFacingLetters[corpse_letter]);
  Corpse& corpse =
      game.room.create<Corpse>(position() - Point{0, corpse_lift(kind_)}, std::move(type), clan(),
                               slime_sprite(kind_, SlimePose::kDeath, corpse_letter));
  corpse.image_xscale = corpse_mirrored ? -1 : 1;

  arm(kRemoval, 1);
  // The counts change here and not at the removal, so die() must run only once per unit. Soldier
  // ensures this by returning early when dead().
  --game.globals.battle_counts[clan()][kind_];
  count_kills(game, clan(), 1);
}

}  // namespace oozeholm
