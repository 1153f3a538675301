/*
 * Joins a goal's two lines, with a space only when both have words, and looks goals up by numbers
 * from 1.
 */
#include "core/goals.h"

namespace oozeholm {

std::string GoalText::sentence() const {
  return std::string(first_line).append(second_line.empty() ? "" : " ").append(second_line);
}

const GoalText& goal_text(int level, int goal) {
  return kGoalTexts[level].at(static_cast<std::size_t>(goal - 1));
}

}  // namespace oozeholm
