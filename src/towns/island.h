// What the rules share of the island in play. The map's controller derives from it.
#pragma once

#include <optional>

#include "platform/path_grid.h"
#include "towns/territory.h"
#include "towns/trees.h"

namespace oozeholm {

/// Each counts only on its own level.
struct GoalCounters {
  int totalcontrolledregions = 0;  ///< Level 1.
  int totalresourcesgathered = 0;  ///< Level 2.
  int totalgreycamps = 0;          ///< Level 2.
  int kingbattles = 0;             ///< Level 3.
  int specialbuilding = 0;         ///< Level 3.
  int totalcardsgathered = 0;      ///< Level 4.
  int totalunits = 0;              ///< Level 5.
  int totalguardedtowns = 0;       ///< Level 5.
  int totalbattleswon = 0;         ///< Level 6.
  int upgradedworkers = 0;         ///< Level 6.
};

class Island : public Instance {
 public:
  static constexpr int kObjectiveCheckTimer = 0;

  /// Offers the goal counters.
  void describe(Fields& fields) override;

  std::optional<PathGrid> grid;
  GoalCounters goals;
  TerritoryIndex territories;
  Forests forests;
};

/// The shortest way over the island's path grid, if there is one.
std::optional<Path> find_route(const Game& game, Point from, Point to);

/// Has the goals judged in the next frame.
void arm_objective_check(Game& game);

/// Null unless that level is the one in play.
GoalCounters* goals_of_level(Game& game, int level);
/// Raises a counter of that level, if it is the one in play, and has the goals judged.
void count_toward_goal(Game& game, int level, int GoalCounters::*counter);

// What the player's buildings tell the goals.
void count_gathered_resource(Game& game);
void count_gathered_coin(Game& game);
void count_gathered_card(Game& game);

}  // namespace oozeholm
