// A Conquest island as plain data: all that its seed decides, before any of it is in a room.
#pragma once

#include <variant>

#include "core/unit_kind.h"
#include "ground/island_ground.h"
#include "towns/balance.h"

namespace oozeholm {

/// Of a town or a camp.
struct Defenders {
  int watchtower = 0;
  bool gatewall = false;
  UnitCounts army;
};

struct MinePlan {
  MineFace face;
  Point dropoff;  ///< From the mine to its pile.
};

struct GreyBuildingPlan {
  BuildingKind kind = BuildingKind::kFarm;
  int food = 0;
};

struct PlotPlan {
  Cell centre;
  int treezone = 0;  ///< 0 without trees.
  /// `Defenders` hold a camp.
  std::variant<std::monostate, MinePlan, GreyBuildingPlan, Defenders> occupant{};

  bool is_mine() const { return std::holds_alternative<MinePlan>(occupant); }
};

struct TownPlan {
  int territory = 0;
  Clan owner = Clan::kGrey;
  Cell centre{};
  int level = 1;
  Defenders defenders{};
  std::vector<PlotPlan> plots{};       ///< Five, or fewer in a cramped territory.
  std::vector<Cell> defence_points{};  ///< Three, or fewer where the roads are short.
  Point foodlocation{};
  Point resourcelocation{};
};

struct IslandPlan {
  IslandGround ground;
  std::vector<TownPlan> towns;  ///< By territory.
};

/// In the order in which a scan of the island meets their centres.
std::vector<PlotPlan> plots_in_scan_order(const std::vector<TownPlan>& towns);

}  // namespace oozeholm
