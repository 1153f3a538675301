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

bool test_and_set(Storage& storage, const EntryFlag& flag) {
  IniFile settings = storage.load(kConquestSettingsFile);
  const bool was_set = settings.read(flag.section, flag.key, flag.fallback) == 1;
  settings.write(flag.section, flag.key, 1);
  storage.save(kConquestSettingsFile, settings);
  return was_set;
}

bool on_conquest(const Game& game) { return game.globals.currentlevel == kConquestLevel; }

std::optional<IniFile> campaign_save(const Game& game) {
  const int level = game.globals.currentlevel;
  IniFile file = game.storage.load(kCampaignWorldFile);
  if (level == kTutorialLevel || stored_level(file) != level || !holds_towns(file)) return {};
  return file;
}

std::optional<IniFile> conquest_save(Game& game, const EntryFlag& flag) {
  const bool entered_before = test_and_set(game.storage, flag);
  IniFile file = game.storage.load(kConquestWorldFile);
  // The seed of its own island must have been lost.
  const bool foreign = !towns_fit_island(game, file);
  if (foreign) game.storage.set_aside(kConquestWorldFile);
  if (foreign || !entered_before || !holds_towns(file)) return {};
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
