// The campaign's sixteen star goals: their wording, how many each level offers, and the two that
// battles count toward.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/levels.h"

namespace oozeholm {

inline constexpr int kMostStarsPerLevel = 3;

// Each counter stops at its goal.
inline constexpr int kCoinGoalLevel = 3;
inline constexpr int kCoinGoal = 700;
inline constexpr int kKillGoalLevel = 4;
inline constexpr int kKillGoal = 1000;

struct GoalText {
  std::string_view first_line{};
  std::string_view second_line{};  ///< Empty when one line holds it all.

  /// Both lines as one.
  std::string sentence() const;
};

/// A level has as many star goals as it has goals written here.
inline constexpr PerLevel<std::array<GoalText, kMostStarsPerLevel>> kGoalTexts{{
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

/// Levels and goals count from 1.
const GoalText& goal_text(int level, int goal);

/// The tutorial offers one star, every other campaign level three.
constexpr int stars_offered(int level) {
  return static_cast<int>(std::ranges::count_if(
      kGoalTexts[level], [](const GoalText& goal) { return !goal.first_line.empty(); }));
}

/// All that the campaign's levels offer together.
constexpr int stars_in_campaign() {
  int stars = 0;
  for (int level = kTutorialLevel; level <= kLastLevel; ++level) stars += stars_offered(level);
  return stars;
}

}  // namespace oozeholm
