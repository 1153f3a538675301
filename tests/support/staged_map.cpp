/*
 * Puts the map's real controller over an island built by hand. The constructors all end in the one
 * that takes a HookMaker, which hands build_island to the game as its room builder and then enters
 * the island's room. There build_island creates the land, towns and armies first and the
 * controller last, with the hooks made at that moment. Tests call start_playing() to get past the
 * opening, then use the finders and tap_named().
 */
#include "support/staged_map.h"

#include "persistence/stored_island.h"

#include <stdexcept>

#include "core/ui/speech_panel.h"
#include "map/controller/start_of_play.h"
#include "map/menus/bar_button.h"
#include "map/menus/wide_button.h"

namespace oozeholm {
namespace {

constexpr Point kHome{1000, 900};
constexpr Point kNeighbour{1400, 900};
constexpr int kFramesBeforePlay = 90;

TownStart start_of(int territory, Clan owner, int plots) {
  return {.territory = territory,
          .owner = owner,
          .plots = plots,
          .food = 200,
          .resources = 200,
          .workers = 2,
          .collectors = 1};
}

void build_island(Game& game, const StagedMap::HookMaker& hooks) {
  empty_room(game);
  // The builder serves every room the game enters. One that belongs to no level gets its sounds
  // and nothing else.
  if (!level_of(game.room_id())) return;
  game.room.size = StagedMap::kRoomSize;
  game.room.create<TerritoryCell>(kHome, 1);
  game.room.create<TerritoryCell>(kNeighbour, 2);

  Town& home = make_town(game, kHome, start_of(1, Clan::kGreen, kMostPlots));
  Town& neighbour = make_town(game, kNeighbour, start_of(2, Clan::kRed, 0));
  link_towns(home, neighbour, 1);
  make_sharing_arrow(game, {1200, 900}, 1, 2, 0);
  // Plots 1 to 4 stand at x 710, 820, 930 and 1040. The fifth number goes to the mine at 1150, so
  // no icon is made for it.
  for (int plot = 1; plot < kMostPlots; ++plot) {
    make_plot(game, {600.0 + 110 * plot, 1000}, home, plot, plot == 1 ? 1 : 0);
  }
  make_mine(game, {1150, 1010}, home, kMostPlots, {24, 20});
  game.room.create<Tree>({660, 1000}, 1);
  make_army(game, {880, 800}, Clan::kGreen, {{10, 0, 0, 0, 0, 0, 0, 0}});
  make_army(game, {1400, 780}, Clan::kRed, {{10, 0, 0, 0, 0, 0, 0, 0}});
  game.room.create<MapController>({}, hooks(game));
}

}  // namespace

StagedMap::StagedMap(const TempDir& files, int level)
    : StagedMap(files, level, [level](Game&) {
        // Hooks left unset keep the island from being saved or continued; only Conquest gets one
        // here.
        IslandHooks hooks;
        // The settings are read when the flag is asked for, so that what a test sets in the
        // globals before it holds until then.
        if (level == kConquestLevel) {
          hooks.take_new_island_flag = [](Game& running) {
            return conquest_island_hooks(running).take_new_island_flag(running);
          };
        }
        return hooks;
      }) {}

StagedMap::StagedMap(const TempDir& files, int level, IslandHooks hooks)
    : StagedMap(files, level, [hooks](Game&) { return hooks; }) {}

// The builder holds its own copy of the hook maker, because it is run again for later rooms, when
// the argument is gone.
StagedMap::StagedMap(const TempDir& files, int level, HookMaker hooks)
    : TestGame(files, [hooks](Game& game) { build_island(game, hooks); }) {
  enter_afresh(island_room(level));
}

void StagedMap::start_playing() {
  step(kFramesBeforePlay);
  // Removing the speech and its buttons skips what tapping through them would have done, so play
  // is released by hand if dontdeselect is still set.
  room.destroy_all<SpeechPanel>();
  room.destroy_all<WideButton>();
  if (globals.dontdeselect) release_play(*this);
}

// The number is enough without a territory, since only the player's town has plots. It must be a
// free one, from 1 to 4.
PlotIcon& StagedMap::plot(int number) {
  return *room.all<PlotIcon>().where([=](auto& icon) { return icon.plot == number; }).first();
}

Army& StagedMap::army(Clan clan) { return *room.all<Army>(clan).first(); }

Instance* StagedMap::find(std::string_view type) {
  return room.all<Instance>().where([=](auto& each) { return each.type_name() == type; }).first();
}

// Looks the instance up afresh for each tap, because a tap may remove or replace it. A missing one
// throws with its name, which tells more than a failed dereference.
void StagedMap::tap_named(std::string_view type, int times) {
  while (times-- > 0) {
    const Instance* target = find(type);
    if (!target) throw std::runtime_error("there is no " + std::string(type) + " to tap");
    tap(*target);
  }
}

std::vector<std::string> StagedMap::bar() const {
  std::vector<std::string> names;
  for (const BarButton& button : room.all<BarButton>()) names.push_back(button.type_name());
  return names;
}

}  // namespace oozeholm
