// The wording of the campaign's sixteen star goals.
#pragma once

#include <string>
#include <string_view>

namespace oozeholm {

struct GoalText {
  std::string_view first_line{};
  std::string_view second_line{};  ///< Empty when one line holds it all.

  /// Both lines as one.
  std::string sentence() const;
};

/// Levels and goals count from 1.
const GoalText& goal_text(int level, int goal);

}  // namespace oozeholm
