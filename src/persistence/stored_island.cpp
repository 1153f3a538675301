#include "persistence/stored_island.h"

#include <memory>

#include "core/files.h"
#include "core/game.h"
#include "map/extras/portal.h"
#include "persistence/conquest_settings.h"
#include "persistence/world_file.h"
#include "platform/ini_file.h"

namespace oozeholm {
namespace {

using Settings = std::shared_ptr<ConquestSettings>;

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

/// The save is judged before the flag is written, so that the flags say whether it is of an island
/// entered before. Both are 1 on such an island, whose save is judged in frame 2, the first time
/// it is looked at. Its settings go along with a save that is kept aside, for their seed makes
/// the land that the save was of.
std::optional<IniFile> conquest_save(Game& game, ConquestSettings& settings,
                                     ConquestSettings::Flag flag) {
  // A new island has no save, and one whose towns stand elsewhere is of an island that the seed
  // no longer makes.
  std::optional<IniFile> file = game.storage.open(kConquestWorldFile, [&](const IniFile& read) {
    return settings.entered_before() && usable(game, read) && towns_fit_island(game, read)
               ? Verdict::kUse
               : Verdict::kRefuse;
  });
  settings.set(game, flag);
  return file;
}

std::optional<IniFile> save_to_continue(Game& game, const Settings& settings,
                                        ConquestSettings::Flag flag) {
  return settings ? conquest_save(game, *settings, flag) : campaign_save(game);
}

/// Whatever of the save the island did not read back is kept, before the first save replaces it.
void continue_or_start_afresh(Game& game, const Settings& settings) {
  if (const auto file = save_to_continue(game, settings, ConquestSettings::Flag::kWasEntered)) {
    restore_world(game, *file);
    if (!file->understood(true)) {
      game.storage.keep_a_copy(settings ? kConquestWorldFile : kCampaignWorldFile);
    }
  } else if (settings) {
    bring_king_through_portal(game);
  } else {
    // The head start and the king's opening advice come only when there is no such file.
    game.storage.discard(kCampaignWorldFile);
  }
}

/// A Conquest island's settings go with each of its saves where they are not on the disk as they
/// were last written.
void save_world(Game& game, const Settings& settings) {
  if (settings) settings->make_good(game);
  game.storage.save_in_background(settings ? kConquestWorldFile : kCampaignWorldFile,
                                  world_as_text(game));
}

IslandHooks hooks_with(Settings settings) {
  return {
      .restore_cut_trees =
          [settings](Game& game) {
            const auto file =
                save_to_continue(game, settings, ConquestSettings::Flag::kTreesWereCut);
            if (settings) settings->tell_of_damage(game, file.has_value());
            if (file) restore_cut_trees(game, *file);
          },
      .restore_world = [settings](Game& game) { continue_or_start_afresh(game, settings); },
      .save_world = [settings](Game& game) { save_world(game, settings); },
      .take_new_island_flag =
          [settings](Game& game) { return settings && settings->take_new_island_flag(game); },
  };
}

}  // namespace

IslandHooks campaign_island_hooks() { return hooks_with(nullptr); }

IslandHooks conquest_island_hooks(Game& game) {
  return hooks_with(std::make_shared<ConquestSettings>(game));
}

}  // namespace oozeholm
