/*
 * Runs a soldier from the preparation of the battle to its fall or its exit. Each step picks one
 * course: walk in or wait, stand stunned, fight the nearest enemy, or march out when there is
 * none. The kind of unit supplies fight(), for which approach(), walk_or_stand() and take_aim()
 * are the building blocks. Timers end the stun and the opening between steps.
 */
#include "units/soldier.h"

#include "battlefield/markers.h"
#include "battlefield/spoils.h"
#include "core/game.h"
#include "core/particles.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr int kFramesBetweenStars = 5;

/// Every rival on the field may profit from a loss of the player's.
void feed_rival_coins(Game& game) {
  // Each rival rolls for itself, so a single loss can feed several of them or none.
  for (const Clan rival : kRivalClans) {
    if (on_field(game, rival) && game.random.chance(kCoinFeedChance, 100)) {
      ++game.globals.coins[rival];
    }
  }
}

}  // namespace

void Soldier::timer(Game& game, int which) {
  switch (which) {
    case kStunEnd:
      stun = false;
      break;
    case kStunStar:
      show_stun_star(game);
      break;
    case kOpeningEnd:
      leave_opening();
      break;
    default:
      Unit::timer(game, which);
  }
}

void Soldier::step(Game& game) {
  // A pause can hold back the removal until after the next step.
  if (dead()) return;
  take_depth();
  if (preparing(game)) {
    walk_in_or_wait();
    return;
  }
  // The fallen still finish this step, so two units can kill each other.
  if (hp <= 0) fall(game);
  // Death is tested before the stun, so a stunned unit can still fall.
  if (stun) {
    stand_stunned();
    return;
  }
  steer(game, *this);
  if (const Combatant* enemy = enemy_nearest_to(game, position())) {
    fight(game, enemy->position());
  } else {
    march_out(game);
  }
}

void Soldier::describe(Fields& fields) {
  Unit::describe(fields);
  fields.add("startingfight", startingfight);
  fields.add("firststrike", firststrike);
  fields.add("maxslimespeed", maxslimespeed);
  fields.add_enum("lastdirection", lastdirection_, Facing::kDown);
}

void Soldier::leave_opening() {
  startingfight = false;
  firststrike = false;
  maxslimespeed = kWalkingSpeed;
}

void Soldier::approach(Game& game, Point enemy, Range range) {
  // The range is measured to the enemy itself, even while the walk keeps to the row. In the
  // opening, a unit at (100, 50) with an enemy at (300, 80) walks towards (300, 50).
  if (distance_to(enemy) <= range.approach) return;
  step_toward(game, startingfight ? Point{enemy.x, y} : enemy, maxslimespeed);
}

void Soldier::walk_or_stand(bool moved) {
  if (moved) lastdirection_ = facing_letter();
  show(moved ? SlimePose::kWalk : SlimePose::kStand, lastdirection_);
}

std::optional<Point> Soldier::take_aim(Game& game, Point enemy, const ShootingStats& stats,
                                       SlimePose wind_up) {
  approach(game, enemy, stats.range);
  face(enemy);
  const bool moved = note_movement();
  const double gap = distance_to(enemy);
  if (gap >= stats.range.walk()) {
    if (moved) lastdirection_ = facing_letter();
    show(moved ? SlimePose::kWalk : SlimePose::kStand, facing_letter());
  }
  if (gap > stats.range.attack()) return std::nullopt;

  lastdirection_ = facing_letter();
  show(wind_up, lastdirection_);
  // show() does not rewind the animation, so the release depends on the running frame and not on
  // the time spent in range.
  if (frame() != stats.release_frame) return std::nullopt;
  request_sound(game, stats.sound);
  return release_point(stats.hand_offset);
}

void Soldier::fall(Game& game) {
  const bool home = side() == Side::kHome;
  const Facing facing = facing_of(direction());
  // A home corpse is drawn flipped, so its letter is mirrored as well and it still appears to face
  // the way the unit did.
  die(game, home ? mirrored(facing) : facing, home);
  if (clan() == Clan::kGreen) {
    feed_rival_coins(game);
  } else if (game.random.chance(kCoinDropChance, 100)) {
    game.room.create<DroppedCoin>(position());
  }
}

void Soldier::stand_stunned() {
  show(SlimePose::kStand, facing_letter());
  // This must follow show(), which sets an animation speed of its own.
  image_speed = 0;
  // Timers already running are left alone, or every stunned step would restart them and the stun
  // would never end.
  if (!armed(kStunEnd)) arm(kStunEnd, kStunFrames);
  if (!armed(kStunStar)) arm(kStunStar, kFramesBetweenStars);
}

void Soldier::show_stun_star(Game& game) const {
  const bool big = kind() == UnitKind::kBig;
  const double spread = big ? 64 : 32;
  // For a big unit, x ranges from -64 to 64 and y from -64 to 0, so the star never appears below
  // the unit's position.
  const Point offset{game.show_random.real(2 * spread) - spread,
                     game.show_random.real(spread) - spread};
  star_effect(game, position() + offset, big ? ParticleSize::kMedium : ParticleSize::kSmall);
}

void Soldier::march_out(Game& game) {
  const auto exits = game.room.all<BattleEnd>(side());
  if (const BattleEnd* nearest = exits.nearest(position())) {
    step_toward(game, nearest->position(), maxslimespeed);
  }
  walk_or_stand(note_movement());
  if (BattleEnd* exit = exits.touching(*this)) {
    // A unit that fell earlier in this same step can still get here, but it does not count as
    // having left.
    if (!dead()) exit->left_by[clan()] = true;
    game.room.destroy(*this);
  }
}

Point Soldier::release_point(double hand_offset) const {
  const Facing facing = facing_of(direction());
  if (facing == Facing::kRight || facing == Facing::kLeft) return position();
  // The image scale flips the hand along with the sprite. Facing up with an offset of 10 and a
  // scale of -1, the shot leaves from x + 10.
  return {x + (facing == Facing::kUp ? -hand_offset : hand_offset) * image_xscale, y};
}

}  // namespace oozeholm
