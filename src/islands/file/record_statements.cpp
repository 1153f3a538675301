/*
 * Turns the statements about towns, plots, armies, arrows and landmarks into records of the
 * sketch's island. Each reader takes plain words in their written order and pairs by key, and
 * throws when one is missing or malformed. Towns, plots and mines also clear ground through
 * settle(), which leaves the claims that territories later grow from. Towns must be read before
 * the plots and arrows that look them up, and plots before the camps and buildings that stand on
 * them.
 */
#include "islands/file/record_statements.h"

#include <stdexcept>

#include "ground/sprites.h"
#include "islands/file/sketch.h"

namespace oozeholm {
namespace {

constexpr Size kPileSize{52, 44};
// The ground that is kept bare around a landmark.
constexpr Box kLandmarkYard{-32, -32, 32, 32};
// Offsets from the landmark's place, to which read_landmark moves the box.
constexpr Box kWindMachineYard{-48, -64, 48, 44};

// The order must match the enum's, because clan_in casts the position of a word to a Clan: "blue"
// is at 3.
constexpr PerClan<std::string_view> kClanWords{{"green", "grey", "red", "blue", "yellow"}};
constexpr PerUnitKind<std::string_view> kUnitWords{
    {"slimes", "medium", "heavy", "spear", "archers", "slingers", "big", "kings"}};
constexpr EnumArray<Landmark::Kind, std::string_view> kLandmarkWords{
    {"figure", "holemonster", "windmachine", "balloonstart", "landingzone", "crystal"}};
constexpr PerBuildingKind<std::string_view> kBuildingWords{
    {"farm", "woodcamp", "market", "shrine", "barracks", "archery"}};

// The cast needs no range check, since choice_in throws for a word that is not listed.
Clan clan_in(std::string_view word) {
  return static_cast<Clan>(choice_in(word, kClanWords.values));
}

/// Claims the centre's cell and its ring for the territory.
Cell settle(IslandSketch& sketch, Statement& statement, Terrain terrain, int territory) {
  const Cell centre = cell_at(sketch.place(statement.value("at")));
  const CellRange yard{centre - Cell{1, 1}, centre + Cell{1, 1}};
  // Clearing comes first, so that the centre's own terrain then replaces the clearing in the
  // middle. A centre in water throws.
  sketch.cover(yard, Terrain::kClearing);
  sketch.dry_cell(centre).terrain = terrain;
  // Claims are made for the whole yard, even where cover() changed nothing. share_out_land passes
  // over those on water.
  for (const Cell cell : yard) sketch.claims.push_back({cell.centre(), territory});
  return centre;
}

// The name's territory must already have a town, whose count of plots goes up, for mines too. The
// reference returned holds only until another plot is added.
PlotRecord& add_plot(IslandSketch& sketch, Statement& statement) {
  const PlotName name = plot_name_in(statement.word());
  ++sketch.island.town(name.territory).start.plots;
  const Cell centre = settle(sketch, statement, Terrain::kPlotCentre, name.territory);
  return sketch.island.plots.emplace_back(PlotRecord{name, centre});
}

/// The plot that the next word names, which must not be a mine.
PlotName open_plot(const IslandSketch& sketch, Statement& statement) {
  const PlotRecord& plot = sketch.island.plot(plot_name_in(statement.word()));
  if (plot.mine) throw std::runtime_error("nothing can stand on a mine");
  return plot.name;
}

}  // namespace

void read_town(IslandSketch& sketch, Statement& statement) {
  TownRecord town{};
  TownStart& start = town.start;
  start.territory = whole_number_in(statement.word());
  start.owner = clan_in(statement.word());
  start.level = statement.number("level");
  // One number fills both stores.
  start.food = start.resources = statement.number("stock");
  start.workers = statement.number("workers", 0);
  start.collectors = statement.number("collectors");
  start.watchtower = statement.number("towers", 0);
  start.gatewall = statement.flag("wall");
  // Both piles are offsets from the town's spot, not places on the island.
  start.foodlocation = pair_in(statement.value("food"));
  start.resourcelocation = pair_in(statement.value("resources"));
  // Left empty when not stated, and then add_town keeps the number that make_town has set.
  if (const auto stated = statement.option("population")) {
    town.population = whole_number_in(*stated);
  }
  town.centre = settle(sketch, statement, Terrain::kTownCentre, start.territory);
  // cover() changes only free land, so a pile that overlaps the town's centre leaves it as it is.
  for (const Point pile : {start.foodlocation, start.resourcelocation}) {
    sketch.cover(cells_under(Box::centred(town_spot(town.centre) + pile, kPileSize)),
                 Terrain::kClearing);
  }
  sketch.island.towns.push_back(town);
}

void read_plot(IslandSketch& sketch, Statement& statement) {
  // It does not matter which side reads the statement first, as pairs are found by key and not by
  // position.
  add_plot(sketch, statement).treezone = statement.number("trees", 0);
}

void read_mine(IslandSketch& sketch, Statement& statement) {
  PlotRecord& plot = add_plot(sketch, statement);
  plot.mine = {pair_in(statement.value("dropoff")), statement.number("waiting", 0)};
  // A dropoff of 40,10 lies to the right, so the flags become false and true. An x of 0 counts as
  // left.
  const bool pile_on_right = plot.mine->dropoff.x > 0;
  sketch.ground().mine_faces.push_back(
      {plot.centre.centre(), plot.name.territory % kMountains, !pile_on_right, pile_on_right});
}

void read_camp(IslandSketch& sketch, Statement& statement) {
  sketch.island.camps.push_back(
      {open_plot(sketch, statement), statement.number("towers", 0), statement.flag("wall")});
}

void read_building(IslandSketch& sketch, Statement& statement) {
  const PlotName plot = open_plot(sketch, statement);
  const auto kind = static_cast<BuildingKind>(choice_in(statement.word(), kBuildingWords.values));
  // add_building relies on this check: it makes a shrine of any grey building that is neither farm
  // nor market.
  const bool suits_greys =
      kind == BuildingKind::kFarm || kind == BuildingKind::kMarket || kind == BuildingKind::kShrine;
  if (!suits_greys && sketch.island.town(plot.territory).start.owner == Clan::kGrey) {
    throw std::runtime_error("greys have only farms, markets and shrines");
  }
  sketch.island.buildings.push_back(
      {plot, kind, statement.number("food", 0), statement.number("soil", kFarmYield)});
}

void read_army(IslandSketch& sketch, Statement& statement) {
  ArmyRecord army{sketch.standing_place(statement.value("at")), clan_in(statement.word()), {}};
  // The unit's word is the key, as in spear=12. Kinds that are not mentioned count 0.
  for (const UnitKind kind : kUnitKinds) {
    army.units[kind] = statement.number(kUnitWords[kind], 0);
  }
  sketch.island.armies.push_back(army);
}

void read_arrow(IslandSketch& sketch, Statement& statement) {
  // Braces evaluate from left to right, so the first word is `one` and the second `other`.
  ArrowRecord arrow{{}, whole_number_in(statement.word()), whole_number_in(statement.word())};
  const auto at = statement.option("at");
  // Both towns must exist even if the arrow has a place of its own. Without one it goes midway:
  // centres at 100,200 and 300,400 add up to 400,600, and half of that is 200,300.
  const Point ends = sketch.island.town(arrow.one).centre.centre() +
                     sketch.island.town(arrow.other).centre.centre();
  arrow.at = at ? sketch.place(*at) : ends * 0.5;
  arrow.angle = statement.number("angle");
  if (const auto label = statement.option("label")) arrow.label = whole_number_in(*label);
  sketch.island.arrows.push_back(arrow);
}

void read_defence_point(IslandSketch& sketch, Statement& statement) {
  do {
    // Read ahead of the record, whose place comes first in the braces although the number comes
    // first in the text. One statement may hold several such couples, but at least one.
    const int number = whole_number_in(statement.word());
    sketch.island.defence_points.push_back({sketch.standing_place(statement.word()), number});
  } while (statement.has_words());
}

void read_route_point(IslandSketch& sketch, Statement& statement) {
  // The pair arrives as doubles and is cut back to whole numbers below: towns=2,5 links 2 and 5.
  const Point link = pair_in(statement.value("towns"));
  // Traders stop at its doorstep, which must lie on the road.
  sketch.island.route_points.push_back({sketch.standing_place(statement.value("at")) - kDoorstep,
                                        whole_number_in(statement.word()), static_cast<int>(link.x),
                                        static_cast<int>(link.y)});
}

void read_landmark(IslandSketch& sketch, Statement& statement) {
  const auto kind = static_cast<Landmark::Kind>(choice_in(statement.word(), kLandmarkWords.values));
  const std::string_view word = statement.value("at");
  // Only a landing zone is moved to the nearest road spot. The others stay exactly where the text
  // puts them.
  const Point at =
      kind == Landmark::kLandingZone ? sketch.standing_place(word) : sketch.place(word);
  const Box& yard = kind == Landmark::kWindMachine ? kWindMachineYard : kLandmarkYard;
  sketch.cover(cells_under(yard.moved(at)), Terrain::kClearing);
  sketch.island.landmarks.push_back(
      {kind, at, statement.number("number", 0), statement.number("group", 0)});
}

}  // namespace oozeholm
