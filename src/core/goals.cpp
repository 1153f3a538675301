#include "core/goals.h"

#include <array>

#include "core/levels.h"
#include "core/progress.h"

namespace oozeholm {
namespace {

constexpr PerLevel<std::array<GoalText, kMostStarsPerLevel>> kGoalTexts{{
    {{
        {"Take over the island by following the", "kings advice."},
    }},
    {{
        {"Gather 1000 resources from mines or", "trees."},
        {"Clear the island of all grey warrior", "camps."},
        {"Take claim to the island by taking out", "the enemy king."},
    }},
    {{
        {"Gather a total of 700 coins through", "markets or battles."},
        {"Include your king in 5 battles."},
        {"Defend the wind machine region until", "charged and defeat all enemies."},
    }},
    {{
        {"Gather a total of 15 battle cards", "through shrines."},
        {"Defeat 1000 enemy warriors in battle."},
        {"Defeat both of the enemy clan kings."},
    }},
    {{
        {"Have 5 towns fully protected with", "walls and towers."},
        {"Have 300 or more warriors at any", "one time."},
        {"Defeat all of the enemy clan kings."},
    }},
    {{
        {"Have at least 5 towns with fully", "upgraded available workers."},
        {"Win 10 battles."},
        {"Control all 4 crystal regions to", "open up a portal to another world."},
    }},
}};

}  // namespace

std::string GoalText::sentence() const {
  return std::string(first_line).append(second_line.empty() ? "" : " ").append(second_line);
}

const GoalText& goal_text(int level, int goal) {
  return kGoalTexts[level].at(static_cast<std::size_t>(goal - 1));
}

}  // namespace oozeholm
