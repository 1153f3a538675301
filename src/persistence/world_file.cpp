#include "persistence/world_file.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "core/files.h"
#include "map/armies/marches.h"
#include "map/armies/marshal.h"
#include "map/hud/hud.h"
#include "persistence/section_table.h"
#include "platform/ini_file.h"
#include "towns/army.h"
#include "towns/buildings/building.h"
#include "towns/territory.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"
#include "towns/trees.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

struct HeadKey {
  std::string_view section;
  std::string_view key;
};

constexpr HeadKey kLevelKey{kSavedLevelSection, kSavedLevelKey};
/// A Large island, with every tree cut, has some 3,600 stumps, and no other section comes near.
constexpr std::size_t kMostRecords = 20'000;
constexpr HeadKey kTerritoriesKey{"currentterritoriescount", "count"};

void write(IniWriter& writer, HeadKey head, int value) {
  writer.begin_section(head.section);
  writer.add(head.key, value);
}

void clear_buildings(Game& game) {
  for (Building& building : game.room.all<Building>()) {
    // The player's first buildings have left their icons standing for this.
    if (building.armed(Building::kTakePlot)) {
      game.room.destroy(building);
    } else {
      building.give_plot_back(game, building.owner);
    }
  }
  game.room.destroy_all<TownWorker>();
}

/// A camp that fell in play left its marker point behind, where armies may stand or be heading.
/// Only the camps that the save brings back make theirs anew.
void clear_camps(Game& game, const IniFile& file) {
  const SectionFormat format = camp_format();
  std::vector<Point> saved;
  for (const Record& record : format.read(file)) saved.push_back(format.position_in(record));
  for (Camp& camp :
       game.room.all<Camp>().where([](const Camp& each) { return each.on_island(); })) {
    if (std::ranges::find(saved, camp.position()) != saved.end()) {
      game.room.destroy(*game.room.all<MarkerPoint>().nearest(camp.position() + kDoorstep));
    }
    game.room.destroy(camp);
  }
}

void clear_armies(Game& game) {
  for (Army& army : game.room.all<Army>()) {
    if (army.on_island()) remove_army(game, army);
  }
}

/// A save does not say how long its island has been played. With the whole truce at each Continue,
/// a player of short sittings would never be attacked.
void shorten_truce(Game& game) {
  game.room.first<Marshal>()->runningframes =
      truce_frames(game.globals.currentlevel) - kTruceFramesAfterContinue;
}

}  // namespace

std::string world_as_text(Game& game) {
  const int level = game.globals.currentlevel;
  IniWriter writer;
  if (level != kConquestLevel) write(writer, kLevelKey, level);
  write(writer, kTerritoriesKey, game.room.first<StatusPanel>()->territorycount);
  for (const Section& section : section_table(level)) section.save(game, writer);
  return std::move(writer).finish();
}

bool holds_towns(const IniFile& file) { return !town_format().read(file).empty(); }

bool within_limits(const IniFile& file, int level) {
  return std::ranges::none_of(section_table(level), [&](const Section& section) {
    return section.format().holds_more_than(file, kMostRecords);
  });
}

bool towns_fit_island(const Game& game, const IniFile& file) {
  const SectionFormat towns = town_format();
  return std::ranges::all_of(towns.read(file), [&](const Record& record) {
    const Point at = towns.position_in(record);
    const Town* town = game.room.all<Town>().nearest(at);
    return town && town->position() == at;
  });
}

void restore_cut_trees(Game& game, const IniFile& file) {
  const SectionFormat format = stump_format();
  std::map<std::pair<double, double>, int> stumps;
  for (const Record& record : format.read(file)) {
    const Stump& stump = game.room.create<Stump>(format.position_in(record));
    ++stumps[{stump.x, stump.y}];
  }
  // Where trees share a spot, a stump stands for one tree of each zone.
  std::map<std::tuple<int, double, double>, int> removed;
  for (Tree& tree : game.room.all<Tree>()) {
    const auto here = stumps.find({tree.x, tree.y});
    if (here != stumps.end() && removed[{tree.zone, tree.x, tree.y}]++ < here->second) {
      game.room.destroy(tree);
    }
  }
}

void restore_world(Game& game, const IniFile& file) {
  clear_buildings(game);
  clear_camps(game, file);
  clear_armies(game);
  shorten_truce(game);
  game.room.first<StatusPanel>()->territorycount =
      file.read_int(kTerritoriesKey.section, kTerritoriesKey.key, 1, 0, kMostTerritories);
  for (const Section& section : section_table(game.globals.currentlevel)) {
    section.restore(game, file);
  }
}

}  // namespace oozeholm
