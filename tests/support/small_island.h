// A bare island of one screen, with three territories side by side, for staging its economy.
#pragma once

#include "support/test_game.h"
#include "towns/island.h"
#include "towns/makers.h"

namespace oozeholm {

/// Territory 1 is green, 2 red and 3 grey, each 400 px wide, with a level-1 town that holds 100 of
/// each good and five free plots, of which the first has trees. Towns 1 and 2 are linked in slot 1,
/// 2 and 3 in slot 2. A pond lies between the first two towns. It has no controller's rules, HUD or
/// sentinels, starts running, and the rival's turns are not armed.
class SmallIsland {
 public:
  static constexpr Box kPond{370, 250, 430, 450};
  static constexpr int kTreesPerZone = 12;

  /// The link tables and goal counters follow `level`. The towns' set-up has not run yet.
  explicit SmallIsland(std::uint32_t seed = 1, int level = kConquestLevel);

  void pause();
  void run();
  /// Lays the path grid anew.
  void block(const std::vector<Box>& obstacles);

  Island& island() { return *game.room.first<Island>(); }
  Town& town(int territory) { return *town_of(game, territory); }
  /// Null when the plot is not free.
  PlotIcon* plot(int territory, int number);

  /// Finished, on a free plot.
  Building& building(int territory, int number, BuildingKind kind);
  template <class Kind>
  Kind& building(int territory, int number, BuildingKind kind) {
    return dynamic_cast<Kind&>(building(territory, number, kind));
  }
  /// In place of the territory's last plot.
  Mine& mine(int territory);
  static void set_stocks(Town& town, int food, int resources);

  template <class T>
  int count() const {
    return game.room.all<T>().count();
  }

  TempDir files;
  TestGame game;

 private:
  void lay_out(int territory, Clan owner);
};

/// What is wrong with the town's count of its workers and collectors or with its stocks; empty when
/// all is well.
std::string accounting_fault(const Game& game, const Town& town);

}  // namespace oozeholm
