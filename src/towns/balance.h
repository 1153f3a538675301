// The figures of the island's economy. docs/gameplay.md tells how they play together.
#pragma once

#include "core/unit_kind.h"
#include "towns/goods.h"

namespace oozeholm {

// ---- What can be built, and what it costs ----

enum class BuildingKind { kFarm, kWoodCamp, kMarket, kShrine, kBarracks, kArchery, kCount };

inline constexpr auto kBuildingKinds = values_of<BuildingKind>();

template <class T>
using PerBuildingKind = EnumArray<BuildingKind, T>;

inline constexpr PerBuildingKind<Cost> kBuildingCosts{
    {{30, 30}, {30, 30}, {50, 40}, {60, 60}, {60, 40}, {60, 40}}};

/// What a town adds to itself.
enum class TownWork { kHouse, kWatchtower, kGatewall, kCount };

template <class T>
using PerTownWork = EnumArray<TownWork, T>;

inline constexpr PerTownWork<Cost> kTownWorkCosts{{{30, 30}, {30, 40}, {55, 60}}};
inline constexpr PerTownWork<int> kTownWorkFrames{{300, 300, 450}};

inline constexpr Cost kCheapestBuilding{30, 30};
inline constexpr Cost kReplenishCost{0, 20};

constexpr Cost refund_for(BuildingKind kind) {
  return {kBuildingCosts[kind].food / 2, kBuildingCosts[kind].resources / 2};
}

// ---- Towns ----

inline constexpr int kHighestTownLevel = 7;
inline constexpr int kSlimesPerLevel = 3;
inline constexpr int kMostWatchtowers = 2;
inline constexpr int kTownCapacity = 200;  ///< Of each good.
inline constexpr int kDripFrames = 1500;   ///< Counted up to; the drip comes one frame later.
inline constexpr int kDripAmount = 20;     ///< Of each good.
inline constexpr int kShareHoldFrames = 60;

// ---- Work. A worker-frame is one worker at work for one frame. ----

inline constexpr double kWorkerSpeed = 1.5;  ///< Pixels a frame.
inline constexpr int kMostWorkers = 3;       ///< At one building or mine.
inline constexpr int kFramesBetweenDepartures = 12;
inline constexpr int kWorkToBuild = 450;     ///< Worker-frames.
inline constexpr int kWorkPerGood = 45;      ///< Worker-frames, at a farm, wood camp or mine.
inline constexpr int kWorkPerCoin = 60;      ///< Worker-frames; a coin also takes one good.
inline constexpr int kWorkPerOffering = 45;  ///< Worker-frames for one food at a shrine.
inline constexpr int kFoodPerCard = 40;
inline constexpr int kSaleFrames = 30;

inline constexpr int kFullLoad = 20;           ///< What a collector carries.
inline constexpr int kMostGoodsWaiting = 100;  ///< Work stops while so much lies uncollected.
inline constexpr int kTownReserve = 40;        ///< Markets and shrines leave this much in town.
inline constexpr int kFarmYield = 440;
inline constexpr int kMineYield = 500;
inline constexpr int kTreeYield = 5;

// ---- Rival towns ----

inline constexpr int kShortestTurnFrames = 210;
inline constexpr int kLongestTurnFrames = 360;
inline constexpr int kTurnsPerIncome = 3;
inline constexpr int kRivalIncome = 20;  ///< Of each good that is short.
inline constexpr int kStagnantIncomesForBonus = 5;
/// With this much of a good a rival town builds and shares, and gets no income.
inline constexpr int kRivalPlenty = 60;
inline constexpr int kRivalLeastStock = 20;
inline constexpr int kRivalMostStock = 179;
inline constexpr int kRivalClampPerFrame = 20;
inline constexpr int kLowestSharingLevel = 3;
inline constexpr int kCoinsToRecruit = 40;
inline constexpr double kTooLateToRecall = 50;  ///< Pixels between an intruder and the town.

// ---- Armies ----

inline constexpr double kArmySpeed = 1.5;  ///< Pixels a frame.
inline constexpr int kFullArmySize = 99;

struct UnitTerms {
  int weight;  ///< In an army's size.
  int coins;
  Cost goods;
  int most_per_turn;  ///< For a rival town.
};

/// Kings cannot be bought.
inline constexpr PerUnitKind<UnitTerms> kUnitTerms{{
    {1, 1, {1, 0}, 60},  // slime
    {1, 2, {1, 1}, 60},  // medium
    {1, 3, {1, 2}, 30},  // heavy
    {1, 2, {1, 2}, 30},  // spear
    {1, 2, {1, 2}, 30},  // archer
    {1, 1, {1, 0}, 60},  // slinger
    {8, 8, {10, 0}, 6},  // big
    {11, 0, {0, 0}, 0},  // king
}};

constexpr int army_size(const UnitCounts& units) {
  int size = 0;
  for (const UnitKind kind : kUnitKinds) size += units[kind] * kUnitTerms[kind].weight;
  return size;
}

}  // namespace oozeholm
