// The two heaviest scenes of the game, which are measured both headless and in the window.
#pragma once

#include "map/armies/marshal.h"
#include "support/staged_battle.h"
#include "towns/running_state.h"

namespace oozeholm {

inline constexpr int kFramesPerMinute = 60 * kFramesPerSecond;

/// 99 and a king on each side, two towers and a wall.
inline BattlePlan largest_siege_plan() {
  using enum UnitKind;
  const UnitCounts host = army({{kSlime, 12},
                                {kMedium, 14},
                                {kHeavy, 28},
                                {kSpear, 15},
                                {kSlinger, 15},
                                {kArcher, 15},
                                {kKing, 1}});
  return {.player = host, .foe = host, .watchtower = 2, .gatewall = 1};
}

/// The truce is renewed, because an attack on the idle player would stop the map.
inline void run_a_minute(TestGame& game) {
  game.room.first<Marshal>()->runningframes = 0;
  game.step(kFramesPerMinute);
}

/// From the entry of an island that opens without advice.
inline void let_the_rivals_grow_for_half_an_hour(TestGame& game) {
  game.step_until([&] { return game.globals.paused == 0; }, kFramesPerMinute);
  if (const Instance* play = game.room.first<PlayButtonBase>()) game.tap(*play);
  for (int minute = 0; minute < 30; ++minute) run_a_minute(game);
}

}  // namespace oozeholm
