// The names of the five files that the game keeps.
#pragma once

#include <string_view>

namespace oozeholm {

inline constexpr std::string_view kProgressFile = "savedata.ini";
inline constexpr std::string_view kCampaignWorldFile = "worldsave.ini";
inline constexpr std::string_view kConquestWorldFile = "randomworldsave.ini";
inline constexpr std::string_view kConquestSettingsFile = "neededrandomworldsave.ini";
inline constexpr std::string_view kConquestAdviceFile = "kingrandommap.ini";

}  // namespace oozeholm
