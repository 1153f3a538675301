// The figures of the fight: distances in pixels, speeds in pixels a frame, times in frames.
#pragma once

#include "battlefield/sound_throttles.h"
#include "core/unit_kind.h"

namespace oozeholm {

// ---- Every unit ----

struct Build {
  double hp;
  Size box;  ///< Small enough not to overlap its neighbours in formation.
};

inline constexpr PerUnitKind<Build> kBuilds{{
    {5, {28, 28}},    // slime
    {7, {28, 28}},    // medium
    {10, {28, 28}},   // heavy
    {6, {28, 28}},    // spear
    {3, {28, 28}},    // archer
    {2, {28, 28}},    // slinger
    {40, {60, 34}},   // big
    {150, {72, 48}},  // king
}};
inline constexpr double kGreyKingHp = 20;

inline constexpr double kWalkingSpeed = 5;
inline constexpr double kFirstStrikeSpeed = 7;
inline constexpr double kChargingSpeed = 10;

inline constexpr int kHomeWalkInFrames = 15;
inline constexpr int kAwayWalkInFrames = 90;
inline constexpr int kFramesUntilCharge = 45;
inline constexpr int kOpeningFrames = 120;
inline constexpr int kStunFrames = 60;
inline constexpr double kStandingAnimationSpeed = 0.05;  ///< Sprite frames a frame.

/// A unit closes in to `approach`, and attacks from a little farther, so that it does not flicker
/// between the two. In the last pixel beyond that it keeps whatever pose it had.
struct Range {
  double approach;

  constexpr double attack() const { return approach + 4; }
  constexpr double walk() const { return approach + 5; }
};

// ---- Hand to hand ----

/// Hit points taken by each outcome of a hit roll. A block takes none.
struct Blow {
  double normal;
  double critical;
  double stunning;
};

struct MeleeStats {
  int identity;  ///< The kind's number in the driver.
  Range range;
  int hit_frame;
  Blow blow;
  int clash_rank;  ///< In a head-on clash the lower rank is hurt, and equals both are.
  double clash_damage;
  AttackSound sound;
};

inline constexpr MeleeStats kSlimeMelee{0, {60}, 18, {1, 3, 1}, 0, 1, AttackSound::kSlimeHead};
inline constexpr MeleeStats kMediumMelee{1, {60}, 16, {1.5, 3.5, 1}, 1, 1, AttackSound::kSword};
inline constexpr MeleeStats kHeavyMelee{2, {60}, 14, {2, 4, 1}, 2, 1, AttackSound::kSword};
inline constexpr MeleeStats kSpearMelee{3, {60}, 14, {1.5, 3.5, 1}, 0, 1, AttackSound::kSword};
/// A big slime makes no roll: every swing is a normal blow.
inline constexpr MeleeStats kBigMelee{4, {80}, 17, {5, 5, 5}, 3, 10, AttackSound::kSlimeHead};

// ---- From afar ----

struct ShootingStats {
  Range range;
  int release_frame;
  double hand_offset;  ///< How far to the side a shot up or down is released.
  AttackSound sound;
};

inline constexpr ShootingStats kSlingerShooting{{500}, 53, 15, AttackSound::kSling};
inline constexpr ShootingStats kArcherShooting{{700}, 37, 15, AttackSound::kArrow};
inline constexpr ShootingStats kSpearThrowing{{350}, 47, 26, AttackSound::kSpear};

inline constexpr int kSpearsCarried = 2;
inline constexpr double kShortestSpearThrow = 128;

struct ProjectileStats {
  double speed;
  int lifetime;
  double damage;
  double critical_damage;
  double width;  ///< Of its square box: wide enough not to skip a unit between two frames.
};

inline constexpr ProjectileStats kStoneFlight{15, 45, 1, 3, 10};
inline constexpr ProjectileStats kArrowFlight{20, 50, 1.5, 3.5, 12};
inline constexpr ProjectileStats kSpearFlight{15, 35, 3, 5, 14};
inline constexpr ProjectileStats kBoulderFlight{17, 65, 5, 10, 24};
inline constexpr int kExtraFlightFromAbove = 10;

// ---- Kings ----

inline constexpr Range kKingRange{760};
inline constexpr Range kHeldBackKingRange{1150};
inline constexpr double kGreyKingDistance = 700;
inline constexpr double kSlamReach = 190;
inline constexpr Blow kSlam{2.5, 5, 2.5};
inline constexpr int kBouldersPerBurst = 4;
inline constexpr int kBurstPauseFrames = 40;

// ---- Chances, in a hundred ----

inline constexpr int kStunChance = 2;
inline constexpr int kBlockChance = 5;
inline constexpr int kCriticalChance = 2;
/// Added to a block or critical chance by its card.
inline constexpr int kCardBonus = 3;
inline constexpr int kCoinDropChance = 20;
inline constexpr int kCoinFeedChance = 10;

}  // namespace oozeholm
