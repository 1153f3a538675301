// The depths of an island's tile layers.
#pragma once

#include "core/clan.h"

namespace oozeholm {

inline constexpr int kTerrainDepth = 1003001;
inline constexpr int kSeaLifeDepth = 1003000;
inline constexpr int kGroundCoverDepth = 1002990;
/// Less the row of half-cells, so that nearer decorations cover farther ones.
inline constexpr int kDecorationDepth = 998500;
inline constexpr int kTreeDepth = 900000;

constexpr int share_target_depth(int territory) { return 1000000 + territory; }
constexpr int colour_depth(Clan clan, int territory) {
  return 999800 - 200 * static_cast<int>(clan) + territory;
}
constexpr int selection_depth(int territory) { return 998800 + territory; }

}  // namespace oozeholm
