/*
 * Tells from the points, the speech turn or the banner whether the island is decided, and closes
 * it once it is. `end_island` drops the selection, halts the armies, records a victory and puts up
 * the banner. From then on `outcome` repeats the banner's result, so points that change later
 * cannot turn it.
 */
#include "map/endings/outcome.h"

#include <algorithm>

#include "core/files.h"
#include "core/game.h"
#include "frontend/progress_file.h"
#include "map/advice/speech_menu.h"
#include "map/controller/map_controller.h"
#include "map/controller/selection.h"
#include "map/endings/banner.h"
#include "towns/army.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

void record_victory(Game& game) {
  Globals& globals = game.globals;
  if (globals.currentlevel == kConquestLevel) {
    game.storage.discard(kConquestWorldFile);
    game.storage.discard(kConquestSettingsFile);
    return;
  }
  // Replaying an early level does not lower the mark: with 5 open, winning level 2 gives max(5, 3)
  // = 5.
  globals.progress.uptolevel = std::max(globals.progress.uptolevel, globals.currentlevel + 1);
  write_progress_file(game);
  game.storage.discard(kCampaignWorldFile);
}

}  // namespace

Outcome outcome(const Game& game) {
  const MapController* map = game.room.first<MapController>();
  if (!map) return Outcome::kOpen;
  if (const EndBanner* banner = game.room.first<EndBanner>()) return banner->how;

  const Globals& globals = game.globals;
  const bool won = globals.currentlevel == kWindMachineLevel
                       ? map->speechturn == kWindSpeech || map->speechturn == kWindSpeechOver
                       : globals.winpoint >= map->winmap;
  // The crystals open their portal even if the king fell in the battle for the last of them.
  if (won && globals.currentlevel == kCrystalLevel) return Outcome::kWon;
  // Tested before the win, so a loss prevails when both are reached together.
  if (globals.losepoint >= map->losemap) return Outcome::kLost;
  return won ? Outcome::kWon : Outcome::kOpen;
}

void stop_play(Game& game) {
  game.room.destroy_all<PreBattleMenuBase>();
  for (Army& army : game.room.all<Army>()) army.halt();
  game.globals.dontdeselect = true;
  game.globals.paused = 1;
}

void end_island(Game& game, Outcome how) {
  // Without this a repeated check would record the victory again.
  if (game.room.exists<EndBanner>()) return;
  deselect_all(game);
  stop_play(game);
  game.room.destroy_all<SpeechMenu>();
  if (how == Outcome::kWon) record_victory(game);
  game.room.create_in_view<EndBanner>(EndBanner::kPlace, how);
  lock_camera(game);
}

}  // namespace oozeholm
