/*
 * Turns a unit's kind and pose into a looping table of key frames, and a frame number into one
 * blended posture. move_of picks the table and its length, asking kAttacks or throw_of where the
 * kind matters. Move::at then finds the keys on either side of the frame, eases the share of the
 * way between them and blends the two. The tables are constant and at keeps nothing between calls,
 * so frames can be asked for in any order. A field left out of a key takes its rest value, not the
 * previous key's, so whatever should last has to be repeated.
 */
#include "core/art/slime_rig/moves.h"

#include <algorithm>
#include <cstdlib>

namespace oozeholm::slime_rig {
namespace {

using enum Ease;
using enum Grip;
using enum Mood;

// clang-format off
constexpr Key kHop[] = {
    {0,    {.stretch = 0.84, .hand = {0, 1}, .swing = -6}},
    {2.5,  {.hop = 3, .stretch = 1.16, .lean = 6, .swing = -10}, kSpeedingUp},
    {6,    {.hop = 9, .stretch = 1.02, .lean = 1, .hand = {0, -2}, .swing = 4}, kSlowingDown},
    {9.5,  {.stretch = 1.08, .lean = -4, .hand = {0, -3}, .swing = 10}, kSpeedingUp},
    {11,   {.stretch = 0.8}, kSlowingDown},
};

/// Four breaths and a blink, in eight seconds.
constexpr Key kBreathe[] = {
    {0},
    {1.5,  {.stretch = 0.93, .swing = -4}},
    {3,    {.stretch = 1.03}},
    {4.5,  {.stretch = 0.93, .lean = 2, .swing = -4}},
    {6,    {.stretch = 1.03}},
    {7.4,  {.stretch = 0.93, .swing = -4, .mood = kBlink}},
    {7.7,  {.stretch = 0.93, .swing = -4}},
    {9,    {.stretch = 1.04, .lean = -2}},
    {10.5, {.stretch = 0.93, .swing = -4}},
};

/// Two low bounds, with the weapon levelled.
constexpr Key kCharge[] = {
    {0,  {.stretch = 0.84, .lean = 6, .hand = {-4, 3}, .swing = -50, .mood = kShout}, kSpeedingUp},
    {3,  {.hop = 6, .stretch = 1.08, .lean = 15, .hand = {-4, 3}, .swing = -44, .mood = kShout}, kSlowingDown},
    {6,  {.stretch = 0.84, .lean = 6, .hand = {-4, 3}, .swing = -50, .mood = kShout}, kSpeedingUp},
    {9,  {.hop = 5, .stretch = 1.08, .lean = 13, .hand = {-4, 3}, .swing = -44, .mood = kShout}, kSlowingDown},
};

// Draws back to a lunge of -7 at frame 13, then travels 24 pixels forward to the blow at 18. The
// impact fades over the span to the next key, so it is 0.5 at frame 19.5 and gone at 21.
constexpr Key kHeadButt[] = {
    {0,  {.mood = kFierce}},
    {5,  {.stretch = 1.05, .mood = kFierce}},
    {13, {.lunge = -7, .stretch = 0.72, .lean = -10, .mood = kFierce}},
    {16, {.lunge = 6, .hop = 9, .stretch = 1.25, .lean = 24, .mood = kShout}, kSpeedingUp},
    {18, {.lunge = 17, .hop = 5, .stretch = 1.12, .lean = 32, .impact = 1, .mood = kShout}, kSlowingDown},
    {21, {.lunge = 7, .stretch = 0.8, .lean = -4, .mood = kFierce}},
};

// The cut falls between frames 14 and 16. Speeding up covers only a quarter of the way in half the
// time, so at frame 15 the swing has gone from 22 to 0, and the other 66 degrees pass in the last
// frame before the blow.
constexpr Key kSwordCut[] = {
    {0,  {.mood = kFierce}},
    {4,  {.stretch = 0.92, .mood = kFierce}},
    {12, {.lunge = -5, .hop = 2, .stretch = 1.16, .lean = -13, .hand = {0, -15}, .swing = 42, .mood = kFierce}},
    {14, {.hop = 5, .stretch = 1.14, .hand = {2, -16}, .swing = 22, .mood = kShout}, kSpeedingUp},
    {16, {.lunge = 10, .stretch = 0.86, .lean = 10, .hand = {-2, -7}, .swing = -66, .impact = 1, .mood = kShout}, kSpeedingUp},
    {19, {.lunge = 8, .stretch = 0.92, .lean = 7, .hand = {-1, -3}, .swing = -80, .mood = kFierce}, kSlowingDown},
};

// Lands at frame 14, two frames before the sword does, and its impact takes four frames to fade.
// After the blow the swing sinks only from -68 to -74, so the axe seems to stay where it struck.
constexpr Key kAxeChop[] = {
    {0,  {.mood = kFierce}},
    {3,  {.stretch = 0.88, .mood = kFierce}},
    {10, {.lunge = -4, .hop = 4, .stretch = 1.16, .lean = -12, .hand = {0, -18}, .swing = 40, .mood = kFierce}},
    {12, {.hop = 7, .stretch = 1.12, .hand = {2, -18}, .swing = 16, .mood = kShout}},
    {14, {.lunge = 8, .stretch = 0.8, .lean = 8, .hand = {-3, -10}, .swing = -68, .impact = 1, .mood = kShout}, kSpeedingUp},
    {18, {.lunge = 7, .stretch = 0.92, .lean = 6, .hand = {-2, -7}, .swing = -74, .mood = kFierce}, kSlowingDown},
};

// The spear is level from the first key on, so the loop returns to a levelled weapon. The thrust
// comes from lunge and hand together: between frames 11 and 14 they add 16 and 13 pixels forward,
// before the body's own scale and lean.
constexpr Key kSpearThrust[] = {
    {0,  {.hand = {-6, 9}, .swing = -70, .mood = kFierce}},
    {11, {.lunge = -7, .stretch = 0.86, .lean = -9, .hand = {-18, 11}, .swing = -86, .mood = kFierce}},
    {14, {.lunge = 9, .hop = 2, .stretch = 1.08, .lean = 13, .hand = {-5, 6}, .swing = -66, .impact = 1, .mood = kShout}, kSpeedingUp},
    {18, {.lunge = 7, .stretch = 0.92, .lean = 7, .hand = {-5, 8}, .swing = -72, .mood = kFierce}},
};

// Slows toward the top of the leap at frame 13 and speeds up on the way down. The last 5 pixels
// fall in the single frame before the impact at 17, where a stretch of 0.68 makes the body 1 +
// 0.32 * 0.6 = 1.192 times as wide.
constexpr Key kBellyFlop[] = {
    {0,  {.mood = kFierce}},
    {7,  {.lunge = -4, .stretch = 0.76, .lean = -4, .mood = kFierce}},
    {13, {.lunge = 6, .hop = 24, .stretch = 1.16, .lean = 8, .mood = kShout}, kSlowingDown},
    {16, {.lunge = 13, .hop = 5, .stretch = 1.1, .lean = 9, .mood = kShout}, kSpeedingUp},
    {17, {.lunge = 14, .stretch = 0.68, .impact = 1, .mood = kShout}},
    {22, {.lunge = 4, .stretch = 1.07, .mood = kFierce}},
};

// The hand is empty from frame 47, the release, until 55. The key at 55 leaves the grip out, which
// puts the spear back in the hand for the last frame of the loop.
constexpr Key kSpearThrow[] = {
    {0},
    {10, {.stretch = 0.92}},
    {22, {.stretch = 1.05, .lean = -4, .hand = {-2, -10}, .swing = -50, .mood = kFierce}},
    {36, {.lunge = -6, .stretch = 1.12, .lean = -15, .hand = {-14, -22}, .swing = -66, .mood = kFierce}},
    {43, {.lunge = -8, .stretch = 0.88, .lean = -18, .hand = {-20, -28}, .swing = -70, .mood = kFierce}},
    {47, {.lunge = 5, .hop = 4, .stretch = 1.14, .lean = 16, .hand = {-6, -8}, .swing = -40, .grip = kEmpty, .mood = kShout}, kSpeedingUp},
    {51, {.lunge = 6, .stretch = 0.84, .lean = 9, .hand = {-2, 6}, .grip = kEmpty, .mood = kShout}, kSlowingDown},
    {55, {.hand = {0, 1}}},
};

// The grip goes from loaded at 12 to drawn at 23 and empty at 37, then back to rest at 40. The
// swing stays at 14 from frame 23 to 36, so the aim holds still while the body leans back. No key
// has an impact, so no swish is drawn.
constexpr Key kBowShot[] = {
    {0},
    {6,  {.stretch = 0.92, .hand = {-3, 2}, .swing = -10}},
    {12, {.hand = {-1, 1}, .grip = kLoaded, .mood = kFierce}},
    {23, {.stretch = 1.08, .lean = -6, .hand = {3, 1}, .swing = 14, .grip = kDrawn, .mood = kFierce}},
    {36, {.lunge = -3, .stretch = 1.14, .lean = -11, .hand = {5, 1}, .swing = 14, .grip = kDrawn, .mood = kFierce}},
    {37, {.lunge = 1, .lean = 2, .hand = {5, -2}, .swing = 24, .grip = kEmpty, .mood = kShout}},
    {40, {.lunge = 2, .stretch = 0.86, .lean = 5, .swing = 8, .mood = kFierce}, kSlowingDown},
};

/// The sling whirls forward over the top, and comes to rest a whole number of turns later.
constexpr Key kSlingShot[] = {
    {0},
    {8,  {.stretch = 0.88, .hand = {-2, 2}, .swing = 20}},
    {16, {.stretch = 1.04, .hand = {2, -10}, .swing = 10, .grip = kLoaded, .mood = kFierce}},
    {30, {.stretch = 1.1, .lean = -5, .hand = {2, -17}, .swing = -270, .grip = kDrawn, .mood = kFierce}, kSpeedingUp},
    {41, {.lunge = -3, .stretch = 1.02, .lean = -10, .hand = {2, -21}, .swing = -750, .grip = kDrawn, .mood = kFierce}, kSteady},
    {50, {.lunge = -5, .stretch = 1.16, .lean = -15, .hand = {0, -20}, .swing = -1220, .grip = kDrawn, .mood = kFierce}, kSteady},
    {53, {.lunge = 5, .stretch = 0.9, .lean = 13, .hand = {0, -6}, .swing = -1345, .grip = kEmpty, .mood = kShout}, kSteady},
    {60, {.swing = -1440}},
};

// Rises to 38 pixels at frame 14 and is down at 19, where the impact begins. The key at 18 leaves
// out the swing, so the weapon passes through 0 there and drops to -78 within one frame.
constexpr Key kKingSlam[] = {
    {0,  {.mood = kFierce}},
    {7,  {.stretch = 0.76, .lean = -3, .swing = 10, .mood = kFierce}},
    {14, {.hop = 38, .stretch = 1.14, .lean = -7, .hand = {0, -28}, .swing = 26, .mood = kShout}, kSlowingDown},
    {18, {.lunge = 3, .hop = 6, .stretch = 1.14, .lean = 5, .hand = {0, -24}, .mood = kShout}, kSpeedingUp},
    {19, {.lunge = 3, .stretch = 0.68, .hand = {-9, -2}, .swing = -78, .impact = 1, .mood = kShout}},
    {23, {.stretch = 1.05, .swing = -14, .mood = kFierce}},
};

/// A burst repeats frames 5 to 16, so both show the boulder just gone.
constexpr Posture kBoulderGone{.lunge = 3, .stretch = 1.04, .lean = 9, .hand = {-14, -52}, .grip = kEmpty, .mood = kShout};
// The hand is empty from frame 2 and loaded from 8 until 16. Keys may lie between whole frames:
// frame 15 is 0.75 of the way from 13.5 to 15.5, eased to 0.5625, which puts the hand's height at
// about -56.8.
constexpr Key kKingThrow[] = {
    {0},
    {2,    {.stretch = 0.9, .hand = {0, 6}, .grip = kEmpty, .mood = kFierce}},
    {5,    kBoulderGone},
    {8,    {.stretch = 0.8, .lean = 5, .hand = {-4, 10}, .swing = -30, .grip = kLoaded, .mood = kFierce}},
    {13.5, {.lunge = -4, .stretch = 1.1, .lean = -11, .hand = {-12, -54}, .swing = 16, .grip = kLoaded, .mood = kFierce}},
    {15.5, {.stretch = 1.12, .lean = 2, .hand = {-22, -59}, .swing = 16, .grip = kLoaded, .mood = kShout}, kSpeedingUp},
    {16,   kBoulderGone},
};

// The last key repeats the one before and lies at the move's full length. Without it, frames past
// 26 would blend back toward the whole slime at frame 0.
constexpr Key kMelt[] = {
    {0,  {.mood = kBeaten}},
    {3,  {.lunge = -3, .hop = 5, .stretch = 1.24, .lean = -10, .swing = 20, .mood = kBeaten}, kSlowingDown},
    {7,  {.lunge = -2, .stretch = 0.76, .lean = 3, .swing = -20, .melt = 0.15, .mood = kBeaten}, kSpeedingUp},
    {11, {.stretch = 0.88, .lean = -3, .swing = -30, .melt = 0.3, .mood = kBeaten}},
    {21, {.stretch = 0.26, .swing = -45, .melt = 0.8, .mood = kBeaten}, kSteady},
    {26, {.stretch = 0.15, .swing = -45, .melt = 1, .mood = kBeaten}, kSlowingDown},
    {27, {.stretch = 0.15, .swing = -45, .melt = 1, .mood = kBeaten}},
};
// clang-format on

/// An attack's length is the time between two blows, so it is part of the balance.
constexpr PerUnitKind<Move> kAttacks{{
    {24, kHeadButt},
    {24, kSwordCut},
    {24, kAxeChop},
    {24, kSpearThrust},
    {44, kBowShot},
    {60, kSlingShot},
    {24, kBellyFlop},
    {24, kKingSlam},
}};

// Each length must reach the table's last key. A shorter one would cut the end off and jump back
// to the first key.
Move throw_of(UnitKind kind) {
  if (kind == UnitKind::kSpear) return {56, kSpearThrow};
  return kind == UnitKind::kKing ? Move{17, kKingThrow} : kAttacks[kind];
}

// Takes 0 to 0 and 1 to 1 for each ease, so keys are met exactly. Halfway gives 0.5 for smooth and
// steady, 0.25 for speeding up and 0.75 for slowing down. Smooth comes to a stop at both ends;
// speeding up arrives at full speed, which a slowing-down key after it carries on.
double eased(Ease ease, double share) {
  switch (ease) {
    case kSmooth:
      return share * share * (3 - 2 * share);
    case kSpeedingUp:
      return share * share;
    case kSlowingDown:
      return share * (2 - share);
    case kSteady:
      break;
  }
  return share;
}

// Works on a copy of the earlier key, so impact, grip and mood stay as that key has them. A new
// number in Posture has to join this list, or it will jump from key to key.
Posture blend(Posture from, const Posture& to, double share) {
  for (const auto number : {&Posture::lunge, &Posture::hop, &Posture::stretch, &Posture::lean,
                            &Posture::swing, &Posture::melt}) {
    from.*number += (to.*number - from.*number) * share;
  }
  from.hand = from.hand + (to.hand - from.hand) * share;
  return from;
}

}  // namespace

Posture Move::at(double frame) const {
  // Wraps the frame into the loop, negative ones too: with 12 frames, -0.7 becomes 11.3. The clamp
  // catches rounding at the edges.
  frame = std::clamp<double>(frame - frames * std::floor(frame / frames), 0, frames);
  // Finds the first key later than the frame, so the keys must be in ascending order. The key at
  // frame 0 ensures that there is one before it to step back to.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  const Key& from = *std::prev(next);
  // Past the last key the move heads for the first one, using that key's ease, and the span runs
  // to the end of the loop.
  const Key& to = next == keys.end() ? keys.front() : *next;
  const double span = (next == keys.end() ? frames : to.frame) - from.frame;
  // The span is 0 when the frame is clamped to the full length and a key lies there, as in kMelt.
  const double share = span > 0 ? (frame - from.frame) / span : 0;
  Posture posture = blend(from.posture, to.posture, eased(to.ease, share));
  // An impact fades evenly to 0 by the next key, whatever the ease.
  posture.impact *= 1 - share;
  return posture;
}

// The sprite table takes its frame counts from here as well, so a changed length reaches both the
// sprite and its loop.
Move move_of(UnitKind kind, SlimePose pose) {
  switch (pose) {
    case SlimePose::kWalk:
      return {12, kHop};
    case SlimePose::kStand:
      return {12, kBreathe};
    case SlimePose::kAttack:
      return kAttacks[kind];
    case SlimePose::kThrow:
      return throw_of(kind);
    case SlimePose::kCharge:
      return {12, kCharge};
    case SlimePose::kDeath:
      return {27, kMelt};
    case SlimePose::kCount:
      break;
  }
  // Only kCount, which is no pose, comes this far.
  std::abort();
}

}  // namespace oozeholm::slime_rig
