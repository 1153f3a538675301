#include "map/controller/level_table.h"

#include <span>

#include "core/game.h"
#include "core/goals.h"
#include "core/levels.h"
#include "map/controller/map_controller.h"
#include "towns/army.h"

namespace oozeholm {
namespace {

struct ClanStart {
  int armies;  ///< At most.
  int coins;
};

struct LevelStart {
  int kings_to_beat;
  ClanStart player;
  ClanStart rival;  ///< For each of the level's rival clans.
  Point grid_corner;
  Size grid_shortfall;  ///< By how much the path grid is smaller than the room.
  GoalCounters goals{};
};

constexpr PerLevel<LevelStart> kCampaign{{
    {1, {2, 0}, {0, 0}, {310, 383}, {320, 425}, {.totalcontrolledregions = 1}},
    {1, {3, 50}, {3, 25}, {300, 258}, {325, 370}},
    {1, {3, 100}, {3, 20}, {350, 280}, {352, 315}},
    {2, {5, 100}, {4, 30}, {350, 330}, {600, 265}},
    {3, {5, 125}, {4, 50}, {485, 400}, {530, 485}, {.totalunits = 45, .totalguardedtowns = 1}},
    {5, {4, 100}, {4, 75}, {595, 440}, {591, 460}},
}};
/// Its kings are as many as the rivals that the player chose.
constexpr LevelStart kConquest{0, {5, 100}, {4, 100}, {0, 0}, {0, 0}};

const LevelStart& start_of(int level) {
  return level < kTutorialLevel ? kConquest : kCampaign[level];
}

/// The tutorial has no rival, but clears red's cap and coins all the same.
std::span<const Clan> clans_started_on(int level) {
  return level == kTutorialLevel ? std::span(kRivalClans).first(1) : rival_clans_on(level);
}

void start_clan(Game& game, Clan clan, ClanStart start) {
  Globals& globals = game.globals;
  globals.maxarmycount[clan] = start.armies;
  globals.currentarmycount[clan] =
      game.room.all<Army>(clan).where([](const Army& army) { return army.on_island(); }).count();
  globals.coins[clan] = start.coins;
}

/// Of a clan that fights no battle on the island only the total is cleared.
void deal_cards(Globals& globals) {
  globals.cards[Clan::kGreen] = {};
  for (const Clan clan : kRivalClans) globals.cards[clan].total = 0;
  if (globals.currentlevel == kTutorialLevel) {
    globals.cards[Clan::kGreen].add(CardKind::kMinorHealth, 1);
    return;
  }
  for (const Clan clan : rival_clans_on(globals.currentlevel)) globals.cards[clan] = {};
}

}  // namespace

void apply_level_table(Game& game, MapController& map, int level) {
  Globals& globals = game.globals;
  globals.currentlevel = level;
  if (level == 0) return;

  const LevelStart& start = start_of(level);
  globals.winpoint = 0;
  globals.losepoint = 0;
  globals.kingretreated = false;
  map.winmap = level == kConquestLevel ? globals.totalfactions - 1 : start.kings_to_beat;
  map.goals = start.goals;
  if (level == kCoinGoalLevel) globals.totalcoinsgathered = 0;
  if (level == kKillGoalLevel) globals.totalenemieskilled = 0;

  start_clan(game, Clan::kGreen, start.player);
  for (const Clan clan : clans_started_on(level)) start_clan(game, clan, start.rival);
  deal_cards(globals);
}

Box path_grid_area(int level, Size room) {
  const LevelStart& start = start_of(level);
  return Box::from_corner(start.grid_corner, {room.width - start.grid_shortfall.width,
                                              room.height - start.grid_shortfall.height});
}

}  // namespace oozeholm
