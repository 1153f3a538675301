// The slimes' animations, as tables of key frames.
#pragma once

#include <span>

#include "core/art/slimes.h"

namespace oozeholm::slime_rig {

enum class Mood { kCalm, kBlink, kFierce, kShout, kBeaten };

/// The state of a weapon that is loaded and let go.
enum class Grip { kRest, kLoaded, kDrawn, kEmpty };

/// How a slime that faces right holds itself. All defaults together are the slime at rest.
struct Posture {
  double lunge = 0;    ///< Pixels forward.
  double hop = 0;      ///< Pixels off the ground.
  double stretch = 1;  ///< Of its height. What it loses there it gains in width.
  double lean = 0;     ///< Degrees forward.
  Point hand{};        ///< Pixels from where it rests.
  double swing = 0;    ///< Degrees by which the weapon is raised from where it rests.
  double impact = 0;   ///< 1 as a blow lands, fading to 0.
  double melt = 0;     ///< 0 whole, 1 a puddle.
  Grip grip = Grip::kRest;
  Mood mood = Mood::kCalm;
};

/// How a key is reached from the one before.
enum class Ease { kSmooth, kSteady, kSpeedingUp, kSlowingDown };

struct Key {
  double frame;
  Posture posture{};
  Ease ease = Ease::kSmooth;
};

/// Starts with a key at frame 0, and after its last key returns to that one.
struct Move {
  int frames;
  std::span<const Key> keys;

  /// Between keys the numbers blend; grip and mood change on the key, and an impact begins there.
  Posture at(double frame) const;
};

Move move_of(UnitKind kind, SlimePose pose);

}  // namespace oozeholm::slime_rig
