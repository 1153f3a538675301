// An island as plain data: its ground, and a record for everything that stands on it at the start.
#pragma once

#include <optional>

#include "core/unit_kind.h"
#include "ground/island_ground.h"
#include "towns/makers.h"

namespace oozeholm {

/// A town stands a little off the middle of its cell, and a plot's icon on the upper edge.
constexpr Point town_spot(Cell centre) { return centre.corner() + Point{15, 12}; }
constexpr Point icon_spot(Cell centre) { return centre.corner() + Point{16, 0}; }

struct TownRecord {
  Cell centre;
  TownStart start;
  std::optional<int> population{};  ///< Where it is not three slimes a level.
};

struct PlotName {
  int territory = 0;
  int number = 0;

  friend constexpr bool operator==(PlotName, PlotName) = default;
};

struct MineRecord {
  Point dropoff;
  int waiting = 0;  ///< Stones ready for a collector.
};

struct PlotRecord {
  PlotName name;
  Cell centre;
  int treezone = 0;
  std::optional<MineRecord> mine{};  ///< In place of the icon.
};

struct CampRecord {
  PlotName plot;
  int watchtower = 0;
  bool gatewall = false;
};

/// A finished building of the plot's owner. A grey one comes with its stationed workers.
struct BuildingRecord {
  PlotName plot;
  BuildingKind kind = BuildingKind::kFarm;
  int food = 0;
  int food_left = kFarmYield;  ///< In a farm's soil.
  int dancers = kMostWorkers;  ///< At a shrine.
};

struct ArmyRecord {
  Point at;
  Clan clan = Clan::kGrey;
  UnitCounts units;
};

struct TerritoryCellRecord {
  Point at;
  int territory = 0;
};

struct ArrowRecord {
  Point at;
  int one = 0;  ///< The lower territory of the two.
  int other = 0;
  double angle = 0;
  std::optional<int> label{};  ///< Where `linkedwithtowns` does not follow from the two.
};

struct DefencePointRecord {
  Point at;
  int number = 0;
};

struct RoutePointRecord {
  Point at;
  int waypoint = 0;
  int one = 0;
  int other = 0;
};

/// Something that only one level or another has.
struct Landmark {
  enum Kind { kFigure, kHoleMonster, kWindMachine, kBalloonStart, kLandingZone, kCrystal, kCount };

  Kind kind = kFigure;
  Point at;
  int number = 0;  ///< A landing zone's, or a balloon start's `pointonmap`.
  int group = 0;   ///< A balloon start's `startingposition`.
};

/// Each list is in the order of creation.
struct IslandRecords {
  IslandGround ground;
  /// The icons under the player's buildings wait for a saved game to claim their plots.
  bool can_be_continued = true;

  std::vector<TownRecord> towns;
  std::vector<PlotRecord> plots;
  std::vector<TerritoryCellRecord> territory_cells;
  std::vector<CampRecord> camps;
  std::vector<BuildingRecord> buildings;
  std::vector<ArmyRecord> armies;
  std::vector<ArrowRecord> arrows;
  std::vector<DefencePointRecord> defence_points;
  std::vector<RoutePointRecord> route_points;
  std::vector<Landmark> landmarks;

  // These throw when there is no such record.
  TownRecord& town(int territory);
  const TownRecord& town(int territory) const;
  const PlotRecord& plot(PlotName name) const;
};

}  // namespace oozeholm
