// The numbers that stand for kinds of object and for sprites in a world save. Players' files hold
// them: add new ones at the end, and never change or reuse one.
#pragma once

#include "core/clan.h"

namespace oozeholm {

enum class KindCode {
  kNone = 0,  ///< For records that name no kind.
  kCamp = 1,
  kTown = 2,
  kGatewallSite = 3,
  kWatchtowerSite = 4,
  kHouseSite = 5,
  kGreenArmy = 6,
  kRedArmy = 7,
  kBlueArmy = 8,
  kYellowArmy = 9,
  kSharingArrow = 10,
  kPlotIcon = 11,
  // Each kind of building has five codes, in the order of the clans.
  kGreenFarm = 12,
  kGreenWoodCamp = 17,
  kGreenMarket = 22,
  kGreenBarracks = 27,
  kGreenArchery = 32,
  kGreenShrine = 37,
  kMine = 42,
  kWarningSymbol = 43,
  kBalloon = 44,
  kCrystal = 45,
};

/// A building's code, from that of the player's building of its kind.
constexpr KindCode code_for_clan(KindCode green, Clan clan) {
  return static_cast<KindCode>(static_cast<int>(green) + static_cast<int>(clan));
}

/// 0 for a sprite that has no code.
int code_of(const Sprite* sprite);
/// Null for an unknown code.
const Sprite* sprite_coded(int code);

}  // namespace oozeholm
