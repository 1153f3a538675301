// A battle between the player and one other clan, staged in the real game.
#pragma once

#include "support/test_game.h"

namespace oozeholm {

struct BattlePlan {
  UnitCounts player{};
  UnitCounts foe{};
  Clan enemy = Clan::kRed;
  bool defending = false;  ///< The battle is at the player's home, not the enemy's.
  int watchtower = 0;
  int gatewall = 0;
  int level = 2;
  std::uint32_t seed = 1;
};

/// An army from the counts of the kinds that it has.
UnitCounts army(std::initializer_list<std::pair<UnitKind, int>> counts);

/// Any battle that an island can ask for: mixed armies, lone kings, empty garrisons, any walls.
BattlePlan random_battle(std::uint32_t seed);

/// Holds the folder, which has to exist before the game that uses it.
struct OwnFiles {
  TempDir files;
};

class StagedBattle : private OwnFiles, public TestGame {
 public:
  /// The battle's room is up, and no frame has run.
  explicit StagedBattle(const BattlePlan& plan);

  /// Waits for the Begin button, and taps it.
  void begin();
  /// Runs until the banner shows won or lost. False when that takes more than ten minutes.
  bool fight_to_verdict();
  bool won() const;

  /// The active instances of a flat type name, in creation order.
  std::vector<Instance*> named(std::string_view type);
  /// The units of a clan that are on the field.
  UnitCounts units_of(Clan clan) const;
};

}  // namespace oozeholm
