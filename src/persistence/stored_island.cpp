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

bool on_conquest(const Game& game) { return game.globals.currentlevel == kConquestLevel; }

/// Whether the save can be laid over the island. One that cannot is set aside, so that it is not
/// lost to the next save or deletion.
bool usable(const Game& game, std::string_view name, const IniFile& file) {
  return !game.storage.oversized(name) && holds_towns(file) &&
         within_limits(file, game.globals.currentlevel);
}

/// A save of another level is of no use either, but it is readable, and the island's start
/// deletes it.
std::optional<IniFile> campaign_save(Game& game) {
  const int level = game.globals.currentlevel;
  if (level == kTutorialLevel || !game.storage.exists(kCampaignWorldFile)) return {};
  IniFile file = game.storage.load(kCampaignWorldFile);
  const std::optional<int> saved_level = saved_campaign_level(file);
  if (saved_level && saved_level != level) return {};
  if (!saved_level || !usable(game, kCampaignWorldFile, file)) {
    game.storage.set_aside(kCampaignWorldFile);
    return {};
  }
  return file;
}

/// Its settings go along, for their seed makes the land that the save was of.
void set_conquest_save_aside(Storage& storage) {
  storage.copy_aside(kConquestSettingsFile);
  storage.set_aside(kConquestWorldFile);
}

/// Both flags are read, and the file judged, before the settings are written again, so that what is
/// set aside is what was there. Both flags are 1 on an island that was entered before, whose save
/// is judged in frame 2, the first time it is looked at.
std::optional<IniFile> conquest_save(Game& game, const EntryFlag& flag) {
  Storage& storage = game.storage;
  IniFile settings = storage.load(kConquestSettingsFile);
  const auto is_set = [&](const EntryFlag& each) {
    return settings.read(each.section, each.key, each.fallback) == 1;
  };
  std::optional<IniFile> file;
  if (storage.exists(kConquestWorldFile)) {
    file = storage.load(kConquestWorldFile);
    // A new island has no save, and one whose towns stand elsewhere is of an island that the
    // seed no longer makes.
    const bool entered_before = is_set(kTreesWereCut) && is_set(kWasEntered);
    if (!entered_before || !usable(game, kConquestWorldFile, *file) ||
        !towns_fit_island(game, *file)) {
      set_conquest_save_aside(storage);
      file.reset();
    }
  }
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

void continue_or_start_afresh(Game& game) {
  if (const auto file = save_to_continue(game, kWasEntered)) {
    restore_world(game, *file);
  } else if (on_conquest(game)) {
    bring_king_through_portal(game);
  } else {
    // The head start and the king's opening advice come only when there is no such file.
    game.storage.remove(kCampaignWorldFile);
  }
}

void save_world(Game& game) {
  game.storage.save_in_background(on_conquest(game) ? kConquestWorldFile : kCampaignWorldFile,
                                  world_as_text(game));
}

}  // namespace

IslandHooks island_hooks() { return {bring_back_stumps, continue_or_start_afresh, save_world}; }

}  // namespace oozeholm
