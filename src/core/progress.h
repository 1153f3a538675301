// How far the player has come in the campaign.
#pragma once

#include <array>

#include "core/goals.h"
#include "core/rooms.h"

namespace oozeholm {

/// The `uptolevel` of a player who has been through the whole campaign.
inline constexpr int kEveryLevelOpen = kLastLevel + 1;

class Progress {
 public:
  /// Levels and goals count from 1.
  bool& star(int level, int goal) { return stars_.at(index_of(level, goal)); }
  bool star(int level, int goal) const { return stars_.at(index_of(level, goal)); }

  int stars_collected(int level) const {
    int total = 0;
    for (int goal = 1; goal <= stars_offered(level); ++goal) total += star(level, goal);
    return total;
  }

  int uptolevel = 1;           ///< The highest level that can be started.
  bool level2tutorial = true;  ///< Still due.

 private:
  static std::size_t index_of(int level, int goal) {
    return static_cast<std::size_t>((level - 1) * kMostStarsPerLevel + goal - 1);
  }

  std::array<bool, kLastLevel * kMostStarsPerLevel> stars_{};
};

}  // namespace oozeholm
