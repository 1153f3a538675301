/*
 * Compares the counters of the level in play with its goals, awards a star for each goal met, and
 * then begins whatever ending is due. The wind machine's and the crystals' levels end with a
 * speech: play stops, the speech opens and the third star is given, while the banner waits until
 * no speech menu is left. In other cases the banner comes in the same call. Repeated checks are
 * harmless, because a star already held and a banner already shown change nothing.
 */
#include "map/endings/objective_check.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/goals.h"
#include "core/sounds.h"
#include "frontend/progress_file.h"
#include "map/advice/notice.h"
#include "map/advice/speech_menu.h"
#include "map/controller/map_camera.h"
#include "map/controller/map_controller.h"
#include "map/controller/selection.h"
#include "map/endings/outcome.h"
#include "map/extras/balloon.h"
#include "map/extras/crystal.h"
#include "map/extras/portal.h"
#include "map/extras/wind_machine.h"
#include "map/hud/hud.h"
#include "towns/army.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr Cue kStarChime{sound_starcollected, 70, 0.3};

constexpr int kTutorialTerritories = 3;
constexpr int kEndingStar = 3;
constexpr Point kLockBelowKing{0, 15};

using Goals = std::array<bool, kMostStarsPerLevel>;

/// The last stars of the wind machine's and the crystals' levels come with their endings.
Goals goals_reached(const Globals& globals, const MapController& map) {
  const GoalCounters& goals = map.goals;
  // A loss reached along with the win denies the star for winning.
  const bool won = globals.winpoint == map.winmap && globals.losepoint != map.losemap;
  switch (globals.currentlevel) {
    case 1:
      // Entries left out of a list are false, so on levels 3 and 6 the third star comes from
      // `begin_closing_speech` instead.
      return {won};
    case 2:
      return {goals.totalresourcesgathered >= 1000, goals.totalgreycamps == 5, won};
    case 3:
      return {globals.totalcoinsgathered >= kCoinGoal, goals.kingbattles >= 5};
    case 4:
      return {goals.totalcardsgathered >= 15, globals.totalenemieskilled >= kKillGoal, won};
    case 5:
      return {goals.totalguardedtowns >= 5, goals.totalunits >= 300, won};
    case 6:
      return {goals.upgradedworkers >= 5, goals.totalbattleswon == 10};
    default:
      return {};
  }
}

void award_star(Game& game, int goal) {
  const int level = game.globals.currentlevel;
  // The exchange sets the star and tells whether it was there before, so a goal that stays met
  // chimes and saves once.
  if (std::exchange(game.globals.progress.star(level, goal), true)) return;
  play(game, kStarChime);
  for (StatusPanel& panel : game.room.all<StatusPanel>()) ++panel.collectedstars;
  write_progress_file(game);
  announce(game, goal_text(level, goal).sentence(), Notice::Kind::kStar);
}

// A territory without a town counts as not held.
bool holds(const Game& game, std::initializer_list<int> territories) {
  return std::ranges::all_of(territories, [&game](int territory) {
    const Town* town = town_of(game, territory);
    return town && town->owner == Clan::kGreen;
  });
}

auto kings(Game& game) {
  return game.room.all<Army>(Clan::kGreen).where([](const Army& army) { return army.has_king(); });
}

bool wind_machine_is_safe(const Game& game) {
  const WindMachine* machine = game.room.first<WindMachine>();
  const auto on_island = [](const Army& army) { return army.on_island(); };
  // Any balloon still in the room holds the ending back, even an empty one flying home.
  return machine && machine->completebuilding && !game.room.exists<Balloon>() &&
         !game.room.all<Army>(Clan::kRed).where(on_island).any() && holds(game, {1, 2, 3});
}

void begin_closing_speech(Game& game, int speechturn) {
  game.room.destroy_all<CameraGlide>();
  stop_play(game);
  open_advice(game, speechturn);
  award_star(game, kEndingStar);
}

void try_wind_machine_ending(Game& game, const MapController& map) {
  // A single loss point bars this ending, whatever `losemap` is. The open speech keeps it from
  // starting twice, and later `speechturn` does.
  if (game.globals.losepoint != 0 || !wind_machine_is_safe(game) ||
      game.room.exists<SpeechMenu>() || map.speechturn == kWindSpeechOver) {
    return;
  }
  for (WindMachine& machine : game.room.all<WindMachine>()) machine.spin_up();
  for (const Army& king : kings(game)) game.room.create<CameraLock>(king.position());
  deselect_all(game);
  begin_closing_speech(game, kWindSpeech);
}

void try_crystal_ending(Game& game, MapController& map) {
  // The win points double as the mark that this ending has begun: they are raised at once, so the
  // next check returns here.
  if (game.globals.winpoint >= map.winmap || !holds(game, {2, 4, 6, 8})) return;
  game.globals.winpoint = map.winmap;
  map.arm(MapController::kDeselectAll, 1);
  for (Army& king : kings(game)) {
    game.room.create<CameraLock>(king.position() + kLockBelowKing);
    open_portal_for(game, king);
  }
  release_crystals(game);
  begin_closing_speech(game, kCrystalSpeech);
}

}  // namespace

void check_objectives(Game& game, MapController& map) {
  const int level = game.globals.currentlevel;
  if (level == kTutorialLevel && map.goals.totalcontrolledregions == kTutorialTerritories) {
    // Raised before the goals are judged below, so that the star for winning is awarded in this
    // same call.
    game.globals.winpoint = map.winmap;
    end_island(game, Outcome::kWon);
  }

  int goal = 0;
  for (const bool reached : goals_reached(game.globals, map)) {
    // Goals count from 1: on level 2, 1000 resources with 3 camps fallen and no win give star 1
    // alone.
    ++goal;
    if (reached) award_star(game, goal);
  }

  if (level == kWindMachineLevel) try_wind_machine_ending(game, map);
  if (level == kCrystalLevel) try_crystal_ending(game, map);

  // A victory lets the king finish; the end of his speech arms the check again.
  const Outcome state = outcome(game);
  // A loss does not wait for a speech; `end_island` closes it.
  if (state == Outcome::kLost || (state == Outcome::kWon && !game.room.exists<SpeechMenu>())) {
    end_island(game, state);
  }
}

}  // namespace oozeholm
