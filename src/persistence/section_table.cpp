/*
 * Builds the list of sections that make up a world save. Each entry pairs a format, which gives
 * the name, record width and kind code, with contents that say which instances are written, how a
 * record gets its instance, and what is read and settled. The widths are typed by hand, apart from
 * the level block's, and have to equal the number of fields written. The list's order is also that
 * of restoring, on which several settling steps depend.
 */
#include "persistence/section_table.h"

#include <algorithm>

#include "map/endings/outcome.h"
#include "persistence/records/armies.h"
#include "persistence/records/extras.h"
#include "persistence/records/level_block.h"
#include "persistence/records/towns.h"
#include "persistence/records/workplaces.h"
#include "platform/full_array.h"
#include "towns/makers.h"
#include "towns/trees.h"

namespace oozeholm {
namespace {

using Table = std::vector<Section>;

struct BuildingRow {
  std::string_view name;
  // The farm's 24 are 3 leading fields, 6 common to buildings, 11 for the staff and 4 of its own.
  std::size_t width;
  // The green clan's code, from which code_for_clan gets that of the section's clan.
  KindCode green;
  BuildingKind kind;
};

/// In the order of the save, which is not that of the kinds.
constexpr FullArray<BuildingRow, kCountOf<BuildingKind>> kBuildingRows{{
    {"{}farm", 24, KindCode::kGreenFarm, BuildingKind::kFarm},
    {"{}woodcamp", 22, KindCode::kGreenWoodCamp, BuildingKind::kWoodCamp},
    {"{}market", 53, KindCode::kGreenMarket, BuildingKind::kMarket},
    {"{}barracks", 12, KindCode::kGreenBarracks, BuildingKind::kBarracks},
    {"{}archery", 12, KindCode::kGreenArchery, BuildingKind::kArchery},
    {"{}shrine", 32, KindCode::kGreenShrine, BuildingKind::kShrine},
}};

/// No kind is saved twice, and so none is left out.
constexpr bool one_row_for_each_kind() {
  return std::ranges::all_of(kBuildingKinds, [](BuildingKind kind) {
    return std::ranges::count(kBuildingRows, kind, &BuildingRow::kind) == 1;
  });
}
// A kind with no row, or with two, stops the build here instead of going missing from saves.
static_assert(one_row_for_each_kind());

void add_camps_and_towns(Table& table) {
  // Without its garrison, a camp that was coming down would block its plot for good.
  table.push_back(
      {camp_format(), Contents<Camp>{.holds = [](const Camp& camp) { return !camp.falling(); },
                                     .source = recreated_on_island<Camp>(),
                                     .fields = camp_fields}});
  // Towns come with the island, so a record changes the nearest one and creates none.
  table.push_back(
      {town_format(),
       Contents<Town>{.source = matched<Town>, .fields = town_fields, .settle = settle_town}});
}

// The kinds of work share one class, so each section filters out its own. The work also goes to
// the new site, where site_fields looks at it.
void add_sites(Table& table, SectionFormat format, TownWork work) {
  table.push_back({std::move(format),
                   Contents<ConstructionSite>{
                       .holds = [work](const ConstructionSite& site) { return site.work == work; },
                       .source = recreated<ConstructionSite>(work),
                       .fields = site_fields}});
}

// A restored army gets its clan from the section, not from the record.
void add_armies(Table& table, SectionFormat format, Clan clan) {
  table.push_back({std::move(format),
                   Contents<Army>{.holds = [clan](const Army& army) { return army.clan == clan; },
                                  .source = recreated_on_island<Army>(clan),
                                  .fields = army_fields,
                                  .settle = settle_army}});
}

void add_arrows_and_plots(Table& table) {
  table.push_back(
      {{"arrowshare", 6, KindCode::kSharingArrow},
       Contents<SharingArrow>{.source = matched<SharingArrow>, .fields = arrow_fields}});
  table.push_back({{"buildplot", 9, KindCode::kPlotIcon},
                   Contents<PlotIcon>{.source = matched<PlotIcon>, .fields = plot_icon_fields}});
}

void add_buildings(Table& table, const BuildingRow& row, Clan clan) {
  const BuildingKind kind = row.kind;
  const auto holds = [=](const Building& each) { return each.kind == kind && each.owner == clan; };
  // building_fields relies on the kind and class that creation gives, because it does not take
  // them from the record.
  const auto source = [=](Game& game, Point at, const Record&) {
    return &create_building(game, at, kind, clan);
  };
  table.push_back({{with_clan_name(row.name, clan), row.width, code_for_clan(row.green, clan)},
                   Contents<Building>{holds, source, building_fields, settle_building}});
}

void add_mines_and_warnings(Table& table) {
  table.push_back(
      {{"mineinfo", 31, KindCode::kMine},
       Contents<Mine>{.source = matched<Mine>, .fields = mine_fields, .settle = settle_mine}});
  // The three fields are the kind and the position, so a warning needs no functions of its own.
  table.push_back({{"warning", 3, KindCode::kWarningSymbol},
                   Contents<WarningSymbol>{.source = recreated<WarningSymbol>()}});
}

void add_level_block(Table& table, int level) {
  // Level 4 gives level4save, and Conquest gives levelrandomsave.
  const std::string word = level == kConquestLevel ? "random" : std::to_string(level);
  // With neither kind nor position, the fields start at 0 and the controller is matched from a
  // default point. The width is measured for the level, so there is no number to keep in step
  // here.
  table.push_back({{.name = "level" + word + "save",
                    .width = level_block_width(level),
                    .placed = false,
                    .single = true},
                   Contents<MapController>{.source = matched<MapController>,
                                           .fields = level_block_fields,
                                           .settle = settle_level_block}});
}

void add_extras(Table& table, int level) {
  if (level == kWindMachineLevel) {
    table.push_back(
        {{"level3balloon", 17, KindCode::kBalloon},
         Contents<Balloon>{
             .source = recreated<Balloon>(), .fields = balloon_fields, .settle = settle_balloon}});
    // Nothing in this record tells one machine from another, so the one nearest to the default
    // point takes it. That suits a level with a single machine.
    table.push_back(
        {{.name = "level3specialbuilding", .width = 6, .placed = false},
         Contents<WindMachine>{.source = matched<WindMachine>, .fields = wind_machine_fields}});
  }
  if (level == kCrystalLevel) {
    table.push_back(
        {{.name = "level6crystal", .width = 11, .kind = KindCode::kCrystal, .placed = false},
         Contents<Crystal>{
             .source = crystal_of_territory, .fields = crystal_fields, .settle = settle_crystal}});
  }
}

}  // namespace

// The two fields are the position, with no kind before it.
SectionFormat stump_format() { return {"findcutdowntrees", 2}; }

SectionFormat camp_format() { return {"camps", 8, KindCode::kCamp}; }

// Three leading fields, then fields 3 to 33 from town_fields. A field added there has to be added
// to this width as well, or a restore would not read the last one.
SectionFormat town_format() { return {"townsave", 34, KindCode::kTown}; }

// The order matters. Towns aim attack points at camps, and armies claim the camps' marker points.
// Buildings and mines take their workers from the towns, and their plots from the icons. The level
// block counts the armies.
std::vector<Section> section_table(int level) {
  Table table;
  // Without a source: the stumps have come back a frame earlier, while the trees were still awake.
  table.push_back({stump_format(), Contents<Stump>{}});
  add_camps_and_towns(table);
  add_sites(table, {"gatewall", 5, KindCode::kGatewallSite}, TownWork::kGatewall);
  add_sites(table, {"tower", 6, KindCode::kWatchtowerSite}, TownWork::kWatchtower);
  add_sites(table, {"house", 5, KindCode::kHouseSite}, TownWork::kHouse);
  add_armies(table, {"greenarmysave", 13, KindCode::kGreenArmy}, Clan::kGreen);
  // Without a kind, the position is in fields 0 and 1, and no record is turned away for what its
  // field 0 holds.
  add_armies(table, {"greyarmysave", 10, KindCode::kNone}, Clan::kGrey);
  add_armies(table, {"redarmysave", 11, KindCode::kRedArmy}, Clan::kRed);
  add_armies(table, {"bluearmysave", 11, KindCode::kBlueArmy}, Clan::kBlue);
  add_armies(table, {"yellowarmysave", 11, KindCode::kYellowArmy}, Clan::kYellow);
  add_arrows_and_plots(table);
  // The farms of all clans come first, then all wood camps, and so on through the rows.
  for (const BuildingRow& row : kBuildingRows) {
    for (const Clan clan : kClans) add_buildings(table, row, clan);
  }
  add_mines_and_warnings(table);
  add_level_block(table, level);
  // A level without extras adds nothing here, so its table ends with the level block.
  add_extras(table, level);
  return table;
}

}  // namespace oozeholm
