// Keeps the goal counters true, and has the goals judged whenever something they rest on changes.
#pragma once

#include <optional>

#include "platform/instance.h"

namespace oozeholm {

class GoalKeeper final : public Instance {
 public:
  GoalKeeper() { visible = false; }

  void end_step(Game& game) override;
  std::string type_name() const override { return "obj_goalkeeper"; }

 private:
  /// What can be counted at any moment. The towns and units are the player's.
  struct Census {
    int towns = 0;
    int guarded_towns = 0;
    int grown_towns = 0;
    int units = 0;
    int red_armies = 0;
    int winpoint = 0;
    int losepoint = 0;

    static Census of(const Game& game);
    friend bool operator==(const Census&, const Census&) = default;
  };

  std::optional<Census> last_;
};

/// Whoever beat it: the goal is an island without camps.
void count_fallen_camp(Game& game);
void count_battle(Game& game, bool with_king, bool won);

}  // namespace oozeholm
