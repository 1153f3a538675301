// The campaign's sixteen star goals: their wording, and the two that battles count toward.
#pragma once

#include <string>
#include <string_view>

namespace oozeholm {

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

/// Levels and goals count from 1.
const GoalText& goal_text(int level, int goal);

}  // namespace oozeholm
