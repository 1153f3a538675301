// What the islands have: the campaign's level by level, and Conquest's sizes.
#pragma once

#include <span>

#include "core/clan.h"
#include "core/rooms.h"
#include "platform/full_array.h"

namespace oozeholm {

constexpr bool is_campaign_level(int level) {
  return level >= kTutorialLevel && level <= kLastLevel;
}

inline constexpr std::size_t kCampaignLevels = kLastLevel - kTutorialLevel + 1;

/// One row for each campaign level, from the first: a table a row short does not build.
template <class T>
class PerLevel : public FullArray<T, kCampaignLevels> {
 public:
  using FullArray<T, kCampaignLevels>::FullArray;

  /// From `kTutorialLevel` to `kLastLevel`; throws for any other level.
  constexpr const T& operator[](int level) const {
    return this->values.at(static_cast<std::size_t>(level - kTutorialLevel));
  }
};

/// Conquest islands come in four sizes: Tiny, Small, Medium and Large.
inline constexpr int kSmallestIsland = 1;
inline constexpr int kLargestIsland = 4;
inline constexpr std::size_t kIslandSizes = kLargestIsland - kSmallestIsland + 1;

/// The rival clans that play on a campaign level: the first so many of red, blue and yellow. A
/// Conquest island has room for all three, however many the player chose.
std::span<const Clan> rival_clans_on(int level);

}  // namespace oozeholm
