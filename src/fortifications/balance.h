// How strong towers, gates and their archers are.
#pragma once

#include "core/game.h"

namespace oozeholm {

struct StructureStats {
  double hp;
  double tutorial_hp;   ///< Of grey's, on level 1.
  int kills;            ///< What its fall adds to the count of kills.
  double archer_range;  ///< Pixels.
};

inline constexpr StructureStats kTowerStats{100, 50, 3, 1054};
inline constexpr StructureStats kGateStats{200, 80, 6, 799};

inline double full_hp(const Game& game, const StructureStats& stats, Clan clan) {
  const bool tutorial = clan == Clan::kGrey && game.globals.currentlevel == kTutorialLevel;
  return tutorial ? stats.tutorial_hp : stats.hp;
}

}  // namespace oozeholm
