/*
 * Ends the wait for play either with the king's advice or by releasing play at once. The head
 * start runs on an earlier timer, so a developed home town is already there when the advice opens.
 * Head start, advice and autosave all depend on the level and on `level2tutorial`, so a change to
 * one condition has to be checked against the others.
 */
#include "map/controller/start_of_play.h"

#include "core/files.h"
#include "core/game.h"
#include "map/advice/speech_menu.h"
#include "map/controller/map_controller.h"
#include "towns/makers.h"
#include "towns/rivals/turn.h"

namespace oozeholm {
namespace {

constexpr int kHomeTerritory = 1;
constexpr int kHeadStartTownLevel = 4;
constexpr int kHeadStartCollectors = 4;

struct HeadStartBuilding {
  int plot;
  BuildingKind kind;
};
constexpr HeadStartBuilding kHeadStartBuildings[]{
    {1, BuildingKind::kMarket}, {2, BuildingKind::kBarracks}, {4, BuildingKind::kShrine}};

/// The step with which the king opens the island, if he does.
std::optional<int> opening_advice(Game& game, MapController& map) {
  const Globals& globals = game.globals;
  if (globals.currentlevel == kConquestLevel) {
    // Asking for the flag uses it up, even when the advice then turns out not to be wanted.
    const bool due = map.take_new_island_flag(game) && conquest_advice_wanted(game);
    return due ? std::optional(kOpeningAdvice) : std::nullopt;
  }
  if (game.storage.usable(kCampaignWorldFile)) return std::nullopt;
  const bool head_start =
      globals.currentlevel == kHeadStartLevel && !globals.progress.level2tutorial;
  return head_start ? kAdviceAfterHeadStart : kOpeningAdvice;
}

bool is_saved(const Globals& globals) {
  // Outside Conquest nothing is saved while `level2tutorial` is set, nor on kTutorialLevel or
  // below.
  return globals.currentlevel == kConquestLevel ||
         (globals.currentlevel > kTutorialLevel && !globals.progress.level2tutorial);
}

void give_player_control(Game& game) {
  game.room.destroy_all<CameraLock>();
  game.globals.dontdeselect = false;
}

void develop(Town& town) {
  town.townlevel = town.predictedtownlevel = kHeadStartTownLevel;
  // With n slimes to a level the town gets 4n: 4 of them collect, and 4n - 4 are left as workers.
  town.totalslimeworkersfree = kHeadStartTownLevel * kSlimesPerLevel;
  town.slimeresourcecolletors = town.slimeresourcecolletorsfree = kHeadStartCollectors;
  town.slimeworkers = town.totalslimeworkersfree - kHeadStartCollectors;
}

}  // namespace

void start_play(Game& game, MapController& map) {
  if (game.globals.currentlevel == 0) {
    give_player_control(game);
    game.globals.paused = 2;
    return;
  }
  if (const auto advice = opening_advice(game, map)) {
    // This branch does not call release_play, so the rivals, the camera lock and the taps stay
    // held back while the advice opens.
    open_advice(game, *advice);
  } else {
    release_play(game);
  }
  map.dosave = is_saved(game.globals);
  game.globals.paused = 0;
}

void release_play(Game& game) {
  start_rival_turns(game);
  give_player_control(game);
}

void give_head_start(Game& game) {
  if (game.globals.progress.level2tutorial || game.storage.usable(kCampaignWorldFile)) return;
  if (Town* home = town_of(game, kHomeTerritory)) develop(*home);
  for (PlotIcon& icon : game.room.all<PlotIcon>()) {
    for (const auto& [plot, kind] : kHeadStartBuildings) {
      // Plots 1, 2 and 4 stand for one building each, so an icon matches at most once.
      if (icon.linkedtotown == kHomeTerritory && icon.plot == plot) {
        make_finished_building(game, icon, kind);
      }
    }
  }
}

}  // namespace oozeholm
