// The names of the five files that the game keeps, and what the player calls them.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"

namespace oozeholm {

class IniFile;

inline constexpr std::string_view kProgressFile = "savedata.ini";
inline constexpr std::string_view kCampaignWorldFile = "worldsave.ini";
inline constexpr std::string_view kConquestWorldFile = "randomworldsave.ini";
inline constexpr std::string_view kConquestSettingsFile = "neededrandomworldsave.ini";
inline constexpr std::string_view kConquestAdviceFile = "kingrandommap.ini";

inline constexpr std::array kKeptFiles{kProgressFile, kCampaignWorldFile, kConquestWorldFile,
                                       kConquestSettingsFile, kConquestAdviceFile};
/// Those that an island writes, besides the progress.
inline constexpr std::array kIslandFiles{kCampaignWorldFile, kConquestWorldFile,
                                         kConquestSettingsFile, kConquestAdviceFile};

/// Where a campaign world save names its level.
inline constexpr std::string_view kSavedLevelSection = "save";
inline constexpr std::string_view kSavedLevelKey = "currentlevel";

/// The level that a campaign world save is of, if it names one that can be saved: 2 to 6.
std::optional<int> saved_campaign_level(const IniFile& file);

/// The most letters that a line about a file may have, for the strips in which lines are shown.
inline constexpr std::size_t kLongestFileLine = 68;

/// The words for what the file holds, within a sentence.
constexpr std::string_view what_it_holds(std::string_view file) {
  if (file == kProgressFile) return "your progress";
  if (file == kCampaignWorldFile) return "the saved campaign island";
  if (file == kConquestAdviceFile) return "the king's advice switch";
  return "the saved Conquest island";
}

/// What the player is told of a file that the game kept aside: whole, for one that it could not
/// use or that another program changed while the game had it, or as a copy, for one that it used
/// in part. Where it fits, the line names the copy.
std::string kept_aside_line(const KeptFile& kept);

/// What the player is told of damaged Conquest settings: on the island that was made from them,
/// and on any screen after it.
struct SettingsLine {
  std::string_view here;
  std::string_view elsewhere;
};
inline constexpr SettingsLine kSettingsCopiedLine{
    "This island's settings were damaged. A copy is kept; play goes on.",
    "The Conquest island's settings were damaged; a copy of them is kept."};
inline constexpr SettingsLine kSettingsLostIslandLine{
    "Damaged settings: this island starts afresh. Both files are kept.",
    "Damaged settings: the Conquest island began afresh; both are kept."};
inline constexpr SettingsLine kSettingsNewIslandLine{
    "Damaged settings: this island starts afresh. A copy is kept.",
    "Damaged settings: the Conquest island began afresh; a copy is kept."};

/// The two files of a Conquest island are one to the player.
inline void add_once(std::vector<std::string>& lines, std::string line) {
  if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
}

/// What the player is told of a file that the game cannot write.
inline std::string not_saved_line(std::string_view file, std::string_view reason) {
  const bool island =
      file == kCampaignWorldFile || file == kConquestWorldFile || file == kConquestSettingsFile;
  std::string_view what = island ? "This island" : "Your progress";
  if (file == kConquestAdviceFile) what = "\"Don't show again\"";
  return std::string(what) + " is not being saved: " + std::string(reason) + ".";
}

}  // namespace oozeholm
