// The measurements that the five battlefields share, in room pixels.
#pragma once

#include "platform/geometry.h"

namespace oozeholm {

inline constexpr Size kBattlefieldSize{3168, 1280};
/// Shows the attackers walking in.
inline constexpr Point kBattleStartView{1488, 275};

/// Units are turned back at its top and bottom. The view never shows what lies to the right of it,
/// where the attackers gather.
inline constexpr Box kField{0, 160, kBattlefieldSize.width - 480, 1088};

inline constexpr Point kHomeSpawn{1184, 640};
inline constexpr Point kAwaySpawn{2688, 640};
inline constexpr Point kGatewallSpawn{704, 672};
inline constexpr Point kTower1Spawn{512, 896};
inline constexpr Point kTower2Spawn{512, 448};

}  // namespace oozeholm
