/*
 * Steers a king through each step: it waits out the preparation, then advances on the nearest
 * enemy or holds its ground. Either way the distance decides whether it engages, with a slam close
 * by and boulders farther off, or disengages. The two counters of a burst last from step to step
 * and are cleared when the king slams or the enemy is out of range. A peaceful king makes its
 * attack spots but never attacks.
 */
#include "units/ranged/king.h"

#include "battlefield/attack_spot.h"
#include "battlefield/markers.h"
#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"
#include "units/hit_roll.h"
#include "units/ranged/projectile.h"

namespace oozeholm {
namespace {

constexpr double kAttackAnimationSpeed = 0.5;
/// At half speed the frame shows for two steps, and the slam is rolled in both.
constexpr int kSlamFrame = 19;
constexpr int kFirstThrowFrame = 5;
constexpr int kReleaseFrame = 16;

constexpr Point kSlamPoint{0, 15};
constexpr Point kThrowPoint{23, -77};  // of a king that faces right

constexpr Cue kSlamSound{sound_kingattack2, 95, 0.25};
constexpr Cue kThrowSound{sound_kingattack1, 95, 0.2};

}  // namespace

void King::step(Game& game) {
  // A pause can hold back the removal until after the next step.
  if (dead()) return;
  take_depth();
  if (hp <= 0) fall(game);
  if (!canmove_) {
    hold_ground(game);
  } else if (preparing(game)) {
    walk_in_or_wait();
  } else {
    advance(game);
  }
}

void King::describe(Fields& fields) {
  Unit::describe(fields);
  fields.add("canmove", canmove_);
  if (peaceful()) return;
  fields.add("rangeattackcounter", rangeattackcounter_);
  fields.add("rangeattackagain", rangeattackagain_);
}

// The points are counted from green's view: a fallen green king adds to `losepoint`, and any other
// to `winpoint`.
void King::fall(Game& game) {
  die(game, Facing::kRight, side() == Side::kAway);
  Globals& globals = game.globals;
  ++(clan() == Clan::kGreen ? globals.losepoint : globals.winpoint);
  if (clan() != Clan::kGrey) globals.changeall[clan()] = true;
}

void King::advance(Game& game) {
  steer(game, *this);
  const Combatant* nearest = enemy_nearest_to(game, position());
  if (!nearest) {
    // With no enemy left it stops advancing, and `hold_ground` takes over from the next step.
    canmove_ = false;
    return;
  }
  const Point enemy = nearest->position();
  if (distance_to(enemy) > (peaceful() ? kGreyKingDistance : kKingRange.approach)) {
    // Aims at the enemy's x but its own y, so this step keeps the king in its row.
    step_toward(game, {enemy.x, y}, kWalkingSpeed);
  }
  face(enemy);
  // Measured again, as the step above may have brought the enemy into range.
  const double gap = distance_to(enemy);
  if (gap <= (peaceful() ? kGreyKingDistance : kKingRange.attack())) {
    engage(game, gap);
  } else {
    disengage(game, note_movement() ? SlimePose::kWalk : SlimePose::kStand);
  }
}

void King::hold_ground(Game& game) {
  if (!peaceful() && preparing(game)) {
    show_pose(SlimePose::kStand);
    return;
  }
  const Combatant* nearest = peaceful() ? nullptr : enemy_nearest_to(game, position());
  if (!nearest) {
    show_pose(SlimePose::kStand);
    make_attack_spots(game);
    return;
  }
  face(nearest->position());
  const double gap = distance_to(nearest->position());
  // A king that may not move reaches 1154 pixels, against 764 for one that advances.
  if (gap <= kHeldBackKingRange.attack()) {
    engage(game, gap);
  } else {
    disengage(game, SlimePose::kStand);
  }
}

void King::engage(Game& game, double gap) {
  // Called in every step of an engagement, and does nothing while the spots exist.
  make_attack_spots(game);
  if (peaceful()) {
    show_pose(SlimePose::kStand);
  } else if (gap <= kSlamReach) {
    slam(game);
  } else {
    throw_burst(game);
  }
}

void King::disengage(Game& game, SlimePose pose) {
  end_burst();
  show_pose(pose);
  for (const Handle<Combatant>& spot : attack_spots_) {
    // Spots go when the enemy is out of range, and are made anew at the next engagement.
    if (spot) game.room.destroy(*spot);
  }
}

void King::slam(Game& game) {
  end_burst();
  show_pose(SlimePose::kAttack);
  image_speed = kAttackAnimationSpeed;
  if (frame() != kSlamFrame) return;
  play(game, kSlamSound);
  // Rolled in two steps running, so two normal outcomes of 2.5 cost the victim 5. Each roll can
  // also be blocked, critical or stunning by itself.
  roll_hit(game, clan(), *enemy_nearest_to(game, position() + kSlamPoint), kSlam);
}

// Throws four boulders, one for each pass through the arm's motion, and then rests. The first pass
// starts at frame 0 and the later ones at frame 5.
void King::throw_burst(Game& game) {
  if (pose() != SlimePose::kThrow) {
    show_pose(SlimePose::kThrow);
    image_index = 0;
  }
  if (rangeattackcounter_ >= kBouldersPerBurst) {
    rest_after_burst();
    return;
  }
  image_speed = kAttackAnimationSpeed;
  if (frame() != kReleaseFrame) return;
  play(game, kThrowSound);
  // `image_xscale` mirrors the hand: 23 pixels to the right when facing right, 23 to the left
  // otherwise.
  throw_boulder(game, clan(), position() + Point{kThrowPoint.x * image_xscale, kThrowPoint.y});
  ++rangeattackcounter_;
  // Leaving the release frame at once keeps it to one boulder, though at half speed the frame
  // would show for two steps. From 5 back to 16 takes 22 steps.
  image_index = kFirstThrowFrame;
}

void King::rest_after_burst() {
  // The arm winds back ever faster, to the first frame.
  if (frame() > 0) {
    image_speed -= kAttackAnimationSpeed;
  } else {
    image_speed = 0;
    image_index = 0;
  }
  // After 40 steps both counters return to zero, and the next burst starts from frame 0, where the
  // arm came to rest.
  if (++rangeattackagain_ >= kBurstPauseFrames) end_burst();
}

void King::end_burst() {
  rangeattackcounter_ = 0;
  rangeattackagain_ = 0;
}

void King::make_attack_spots(Game& game) {
  // The left spot answers for both, as they are made as a pair.
  if (attack_spots_[0]) return;
  const auto make = [&](SpotKind kind) -> Combatant& {
    return game.room.create<AttackSpot>(AttackSpot::beside_king(kind, position()), kind, clan(),
                                        *this);
  };
  attack_spots_ = {make(SpotKind::kKingLeft), make(SpotKind::kKingRight)};
}

}  // namespace oozeholm
