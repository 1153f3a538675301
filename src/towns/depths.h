// The drawing order on an island. Buildings, trees and workers lie at minus their y, behind these.
#pragma once

namespace oozeholm {

/// Plots and the ground under a shrine, in front of every tile.
inline constexpr double kGroundDepth = 1000;
/// Less its y, for a building or mine: the slimes in its yard are drawn over it.
inline constexpr double kBehindItsYard = 20;
inline constexpr double kRearHouseSiteDepth = -9009;
inline constexpr double kTownDepth = -9010;
inline constexpr double kFrontHouseSiteDepth = -9011;
inline constexpr double kDefenceSiteDepth = -9012;
/// Less the army's y.
inline constexpr double kArmyDepth = -9100;
/// Less the room's height: in front of every army.
inline constexpr double kArmyBadgeDepth = kArmyDepth - 1;
/// Whatever flies.
inline constexpr double kSkyDepth = -14000;
inline constexpr double kIndicatorDepth = -15000;

}  // namespace oozeholm
