#include "persistence/stored_island.h"

#include "core/files.h"
#include "core/game.h"
#include "map/extras/portal.h"
#include "persistence/world_file.h"
#include "platform/ini_file.h"

namespace oozeholm {
namespace {

/// A flag of the Conquest settings that is 0 on a new island, and 1 from its first entry on.
struct EntryFlag {
  std::string_view section;
  std::string_view key;
  int fallback;
};

constexpr EntryFlag kTreesWereCut{"deletetrees", "trees", 1};
constexpr EntryFlag kWasEntered{"deleteexistingarmiesandbuildings", "exists", 0};
/// 1 on a new island, and 0 once the map has opened it.
constexpr EntryFlag kNewIslandFlag{"newlevel", "level", 1};

bool on_conquest(const Game& game) { return game.globals.currentlevel == kConquestLevel; }

/// Whether the save can be laid over the island. One that cannot is set aside, so that it is not
/// lost to the next save or deletion.
bool usable(const Game& game, const IniFile& file) {
  return holds_towns(file) && within_limits(file, game.globals.currentlevel);
}

/// A save of another level is of no use either, but it is readable, and the island's start
/// discards it.
std::optional<IniFile> campaign_save(Game& game) {
  const int level = game.globals.currentlevel;
  if (level == kTutorialLevel) return {};
  bool of_another_level = false;
  std::optional<IniFile> file = game.storage.open(kCampaignWorldFile, [&](const IniFile& read) {
    const std::optional<int> saved_level = saved_campaign_level(read);
    of_another_level = saved_level && saved_level != level;
    if (of_another_level) return Verdict::kUse;
    return saved_level && usable(game, read) ? Verdict::kUse : Verdict::kRefuse;
  });
  if (of_another_level) return {};
  return file;
}

/// Both flags are read, and the file judged, before the settings are written again, so that what is
/// set aside is what was there. Both flags are 1 on an island that was entered before, whose save
/// is judged in frame 2, the first time it is looked at. Its settings go along with a save that is
/// kept aside, for their seed makes the land that the save was of.
std::optional<IniFile> conquest_save(Game& game, const EntryFlag& flag) {
  Storage& storage = game.storage;
  IniFile settings = storage.load(kConquestSettingsFile);
  const auto is_set = [&](const EntryFlag& each) {
    return settings.read(each.section, each.key, each.fallback) == 1;
  };
  // A new island has no save, and one whose towns stand elsewhere is of an island that the seed
  // no longer makes.
  const bool entered_before = is_set(kTreesWereCut) && is_set(kWasEntered);
  std::optional<IniFile> file = storage.open(
      kConquestWorldFile,
      [&](const IniFile& read) {
        return entered_before && usable(game, read) && towns_fit_island(game, read)
                   ? Verdict::kUse
                   : Verdict::kRefuse;
      },
      kConquestSettingsFile);
  settings.write(flag.section, flag.key, 1);
  storage.save(kConquestSettingsFile, settings);
  return file;
}

std::optional<IniFile> save_to_continue(Game& game, const EntryFlag& conquest_flag) {
  return on_conquest(game) ? conquest_save(game, conquest_flag) : campaign_save(game);
}

void bring_back_stumps(Game& game) {
  if (const auto file = save_to_continue(game, kTreesWereCut)) restore_cut_trees(game, *file);
}

/// Whatever of the save the island did not read back is kept, before the first save replaces it.
void continue_or_start_afresh(Game& game) {
  if (const auto file = save_to_continue(game, kWasEntered)) {
    restore_world(game, *file);
    if (file->understood(true)) return;
    const bool conquest = on_conquest(game);
    game.storage.keep_a_copy(conquest ? kConquestWorldFile : kCampaignWorldFile,
                             conquest ? kConquestSettingsFile : std::string_view());
  } else if (on_conquest(game)) {
    bring_king_through_portal(game);
  } else {
    // The head start and the king's opening advice come only when there is no such file.
    game.storage.discard(kCampaignWorldFile);
  }
}

/// A Conquest island's flags are written at its entry. If that failed, they are written again
/// with its save, until they are on the disk.
void save_world(Game& game) {
  if (on_conquest(game) && game.storage.write_failure(kConquestSettingsFile)) {
    IniFile settings = game.storage.load(kConquestSettingsFile);
    for (const EntryFlag& flag : {kTreesWereCut, kWasEntered}) {
      settings.write(flag.section, flag.key, 1);
    }
    settings.write(kNewIslandFlag.section, kNewIslandFlag.key, 0);
    game.storage.save(kConquestSettingsFile, settings);
  }
  game.storage.save_in_background(on_conquest(game) ? kConquestWorldFile : kCampaignWorldFile,
                                  world_as_text(game));
}

}  // namespace

IslandHooks island_hooks() { return {bring_back_stumps, continue_or_start_afresh, save_world}; }

}  // namespace oozeholm
