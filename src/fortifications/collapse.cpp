/*
 * Plays a tower's fall: two crashes, repeated bursts of dust, three corpses at the end, and blocks
 * that steer units around the rubble. Creation lays the blocks, throws the first dust and arms the
 * timers, which then keep the dust going until the animation has reached the rubble frame. How the
 * blocks point depends on whether a gate ruin exists and whether the partner tower stands. When a
 * second tower falls, a heap laid while its partner stood is turned toward the middle of the
 * field.
 */
#include "fortifications/collapse.h"

#include "battlefield/corpse.h"
#include "battlefield/markers.h"
#include "core/art/slimes.h"
#include "core/game.h"
#include "core/sounds.h"
#include "fortifications/dust.h"
#include "fortifications/ruins.h"
#include "fortifications/sprites.h"
#include "fortifications/watchtower.h"

namespace oozeholm {
namespace {

constexpr Cue kFirstCrash{sound_watchtowercrash1, 60, 0.2};
constexpr Cue kLastCrash{sound_watchtowercrash2, 60, 0.2};
constexpr int kSecondCrashFrames = 45;
constexpr int kBurstFrames = 4;

constexpr double kLowerHalfY = 768;
constexpr Point kCorpsePlaces[] = {{-25, -42}, {19, -62}, {-25, -85}};

// ---- Rubble: two rows of four steering blocks ----

using RubbleRow = std::array<Facing, 4>;

constexpr double kRubbleColumns[] = {32, 0, -32, -64};
constexpr double kRubbleRowOffset = 16;
constexpr Size kRubbleBlock{32, 32};
// The span of the eight blocks around their centres: -64 - 16 = -80 to 32 + 16 = 48 across, and
// two rows of 32 down.
constexpr Box kRubbleArea{-80, -32, 48, 32};
// In the order of the columns, which run from right to left: the two right blocks send units
// right, the two left ones left.
constexpr RubbleRow kPartingRow{Facing::kRight, Facing::kRight, Facing::kLeft, Facing::kLeft};

constexpr RubbleRow row_of(Facing heading) { return {heading, heading, heading, heading}; }

void lay_row(Game& game, Point middle, const RubbleRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    game.room.create<SteeringBlock>(middle + Point{kRubbleColumns[i], 0}, row[i], kRubbleBlock);
  }
}

// Searches the whole room, the other tower's rubble included, so callers narrow it down by touch
// or distance.
auto blocks_heading(Game& game, Facing heading) {
  return game.room.all<SteeringBlock>().where(
      [heading](const SteeringBlock& block) { return block.heading() == heading; });
}

// ---- Dust ----

constexpr Box kScatterArea{-90, -100, 80, 80};
constexpr int kScatteredPuffs = 15;

/// Every set of puffs has these, and some of its own that make the cloud churn.
constexpr Point kCommonPuffs[] = {{-80, 20}, {-75, 35}, {-78, 50}, {-60, 45},  {70, 65},
                                  {75, 75},  {60, 55},  {0, -40},  {-15, -30}, {15, -25}};

using PuffSet = std::array<Point, 17>;

// clang-format off
constexpr PuffSet kSetA{{
    {-16, 16}, {20, 26}, {30, 45}, {-50, 0}, {-70, 23}, {-65, -15}, {-55, 45}, {70, -15}, {10, -15},
    {0, -25}, {10, -20}, {0, 80}, {10, 85}, {-10, 78}, {-90, 10}, {-95, -15}, {-45, -70}}};
constexpr PuffSet kSetB{{
    {-11, 21}, {15, 31}, {25, 50}, {-35, 5}, {-65, 28}, {-60, -20}, {-50, 50}, {65, -20}, {5, -20},
    {-5, -30}, {5, -25}, {-5, 85}, {5, 90}, {0, 78}, {-80, 10}, {-85, -15}, {-40, -70}}};
constexpr PuffSet kSetC{{
    {-11, 11}, {15, 21}, {25, 40}, {-45, -5}, {-65, 18}, {-60, -10}, {-50, 40}, {65, -10}, {15, -10},
    {-5, -20}, {5, -15}, {-5, 75}, {5, 80}, {-10, 78}, {-90, 10}, {-95, -15}, {-45, -75}}};
constexpr PuffSet kSetD{{
    {-21, 21}, {25, 31}, {35, 50}, {-55, 5}, {-75, 28}, {-70, -20}, {-60, 50}, {-75, -20}, {15, -20},
    {5, -30}, {15, -25}, {5, 85}, {15, 90}, {-10, 78}, {-90, 10}, {-95, -15}, {-50, -75}}};
// clang-format on
constexpr PuffSet kSetE = [] {
  // Differs from the first set only in its highest puff, which must stay last in the array for
  // throw_up.
  PuffSet set = kSetA;
  set.back() = {-60, -70};
  return set;
}();

using Burst = std::array<const PuffSet*, 2>;

constexpr Burst kOpeningBurst{&kSetA, &kSetE};
/// By timer.
constexpr Burst kBursts[] = {
    {&kSetC, &kSetB}, {&kSetD, &kSetA}, {&kSetB, &kSetC}, {&kSetE, &kSetA}};

// One burst makes 69 puffs: 15 scattered ones, and for each of its two sets 16 + 10 + 1.
void throw_up(Game& game, Point at, const Burst& burst) {
  scatter_dust(game, kScatterArea.moved(at), kScatteredPuffs);
  for (const PuffSet* set : burst) {
    // A set's highest puff is raised last, to lie over the others.
    const std::span own(*set);
    raise_dust(game, at, own.first(own.size() - 1));
    raise_dust(game, at, kCommonPuffs);
    raise_dust(game, at, own.last(1));
  }
}

}  // namespace

Collapse::Collapse(Clan clan) : clan_(clan) {
  sprite = &spr_watchtowerdeathD;
  palette = palette_of(clan);
  mask = kRubbleArea;
  image_speed = kCollapseSpeed;
}

void Collapse::create(Game& game) {
  play(game, kFirstCrash);
  arm(kSecondCrash, kSecondCrashFrames);
  arm(kFirstBurst, kBurstFrames);
  depth = -y;
  // The other heap is armed too, as its rubble may have been laid while this tower still stood.
  // The delay lets this heap's blocks be laid first.
  if (!game.room.exists<GateRuin>()) {
    for (Collapse& each : game.room.all<Collapse>()) each.arm(kTurnRubble, 1);
  }
  lay_rubble(game);
  throw_up(game, position(), kOpeningBurst);
}

void Collapse::timer(Game& game, int which) {
  if (which == kTurnRubble) turn_rubble(game);
  if (which == kSecondCrash) play(game, kLastCrash);
  // The burst timers are 0 to 3 and also index the table of bursts, so the two higher timers must
  // not get past this line.
  if (which > kLastBurst) return;
  // Each burst arms the next, so a round takes 4 x 4 = 16 frames. Only the last one checks for the
  // rubble frame: a round once begun is finished, and its last burst is thrown even when no new
  // round follows.
  if (which < kLastBurst) {
    arm(which + 1, kBurstFrames);
  } else if (frame() != kRubbleFrame) {
    arm(kFirstBurst, kBurstFrames);
  }
  throw_up(game, position(), kBursts[which]);
}

void Collapse::animation_end(Game& game) {
  // Holding this frame is also what ends the ring of dust bursts.
  image_index = kRubbleFrame;
  image_speed = 0;
  for (const Point offset : kCorpsePlaces) {
    Corpse& corpse =
        game.room.create<Corpse>(position() + offset, "obj_{}archerslimedeathL", clan_,
                                 slime_sprite(UnitKind::kArcher, SlimePose::kDeath, Facing::kLeft));
    corpse.depth = kOnTopDepth;
    // Mirrors the sprite, which faces left, so the archers lie facing right.
    corpse.image_xscale = -1;
    corpse.come_to_rest();
  }
}

bool Collapse::in_lower_half() const { return y > kLowerHalfY; }

Facing Collapse::toward_middle() const { return in_lower_half() ? Facing::kUp : Facing::kDown; }

void Collapse::lay_rubble(Game& game) const {
  RubbleRow top = row_of(Facing::kUp);
  RubbleRow bottom = row_of(Facing::kDown);
  // A tower in the lower half has number 2 as its partner, one in the upper half number 1.
  const auto is_partner = [partner = in_lower_half() ? 2 : 1](const Watchtower& tower) {
    return tower.number() == partner;
  };
  // With the gate in ruins, both rows lead to the middle. With the partner still standing, the row
  // farther from the middle parts units to both sides. Otherwise the rows lead away from each
  // other, up and down.
  if (game.room.exists<GateRuin>()) {
    top = bottom = row_of(toward_middle());
  } else if (game.room.all<Watchtower>().where(is_partner).any()) {
    (in_lower_half() ? bottom : top) = kPartingRow;
  }
  lay_row(game, {x, y - kRubbleRowOffset}, top);
  lay_row(game, {x, y + kRubbleRowOffset}, bottom);
}

void Collapse::turn_rubble(Game& game) const {
  if (game.room.exists<GateRuin>() || game.room.all<Collapse>().count() != 2) return;
  // Only a parting row has blocks heading right, so a heap without one is left as it is.
  if (!blocks_heading(game, Facing::kRight).touching(*this)) return;
  // Each pass replaces the nearest block of its heading. The new one heads up or down and is not
  // found again, so the second pass for a heading gets the other block. In the end both rows of
  // the heap lead to the middle.
  for (const Facing heading : kPartingRow) {
    if (SteeringBlock* old = blocks_heading(game, heading).nearest(position())) {
      game.room.create<SteeringBlock>(old->position(), toward_middle(), kRubbleBlock);
      game.room.destroy(*old);
    }
  }
}

}  // namespace oozeholm
