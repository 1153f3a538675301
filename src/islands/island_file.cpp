#include "islands/island_file.h"

#include <map>
#include <stdexcept>

#include "ground/climate.h"
#include "ground/roads.h"
#include "islands/shapes.h"
#include "islands/statement.h"
#include "islands/territories.h"

namespace oozeholm {
namespace {

constexpr int kTreeScatter = 3;
constexpr Size kPileSize{52, 44};
// The ground that is kept bare around a landmark.
constexpr Box kLandmarkYard{-32, -32, 32, 32};
constexpr Box kWindMachineYard{-48, -64, 48, 44};

// In the order of their enums.
constexpr std::string_view kClanWords[]{"green", "grey", "red", "blue", "yellow"};
constexpr std::string_view kUnitWords[]{"slimes",  "medium",   "heavy", "spear",
                                        "archers", "slingers", "big",   "kings"};
constexpr std::string_view kLandmarkWords[]{"figure",       "holemonster", "windmachine",
                                            "balloonstart", "landingzone", "crystal"};

constexpr std::string_view kBuildingWords[]{"farm", "market", "shrine", "barracks", "archery"};
constexpr BuildingKind kBuildingKinds[]{BuildingKind::kFarm, BuildingKind::kMarket,
                                        BuildingKind::kShrine, BuildingKind::kBarracks,
                                        BuildingKind::kArchery};

PlotName plot_name_in(std::string_view word) {
  const std::size_t dot = std::min(word.find('.'), word.size() - 1);
  return {whole_number_in(word.substr(0, dot)), whole_number_in(word.substr(dot + 1))};
}

Clan clan_in(std::string_view word) { return static_cast<Clan>(choice_in(word, kClanWords)); }

class Reader {
 public:
  /// Goes through the text in stages, so that a statement may name what a later one places.
  IslandRecords read(std::vector<Statement> statements) && {
    using Action = void (Reader::*)(Statement&);
    using Stage = std::map<std::string_view, Action>;
    const auto run = [&](const Stage& stage) {
      for (Statement& statement : statements) {
        const auto action = stage.find(statement.keyword());
        if (action != stage.end()) carry_out(action->second, statement);
      }
      std::erase_if(statements, [&](const Statement& s) { return stage.contains(s.keyword()); });
    };

    run({{"island", &Reader::read_header}});
    if (ground_.cells.columns() == 0) throw std::runtime_error("the \"island\" line is missing");
    run({{"land", &Reader::read_land},
         {"water", &Reader::read_water},
         {"islet", &Reader::read_islet}});
    mark_coast();
    run({{"town", &Reader::read_town}});
    run({{"plot", &Reader::read_plot}, {"mine", &Reader::read_mine}});
    run({{"road", &Reader::read_road}});
    road_spots_ = marker_spots(ground_);
    run({{"landmark", &Reader::read_landmark}, {"glade", &Reader::read_glade}});
    run({{"ridge", &Reader::read_ridge}, {"forest", &Reader::read_forest}});
    run({{"claim", &Reader::read_claim}});
    share_out_land(ground_, claims_);
    run({{"cells", &Reader::read_cells},
         {"camp", &Reader::read_camp},
         {"building", &Reader::read_building},
         {"army", &Reader::read_army},
         {"arrow", &Reader::read_arrow},
         {"defence", &Reader::read_defence_point},
         {"waypoint", &Reader::read_route_point}});
    if (!statements.empty()) carry_out(&Reader::read_unknown, statements.front());
    return std::move(island_);
  }

 private:
  void carry_out(void (Reader::*action)(Statement&), Statement& statement) {
    try {
      (this->*action)(statement);
      statement.finish();
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(statement.line()) + ": " + error.what());
    }
  }

  void read_unknown(Statement& statement) {
    throw std::runtime_error("\"" + std::string(statement.keyword()) + "\" is not a keyword");
  }

  // ---- Places and shapes ----

  Point place(std::string_view word) const {
    if (word.starts_with("px:")) return pair_in(word.substr(3));
    if (!word.starts_with('t')) return pair_in(word) * kCellSize + Cell{}.centre();
    word.remove_prefix(1);
    if (word.find('.') != word.npos) return island_.plot(plot_name_in(word)).centre.centre();
    return town_spot(island_.town(whole_number_in(word)).centre);
  }

  /// A town or a plot itself, or else the nearest spot on a road.
  Point standing_place(std::string_view word) const {
    const Point wish = place(word);
    if (word.starts_with('t') || road_spots_.empty()) return wish;
    return std::ranges::min(road_spots_, {}, [&](Point spot) { return distance(spot, wish); });
  }

  std::vector<Point> places(Statement& statement) const {
    std::vector<Point> points{place(statement.word())};
    while (statement.has_words()) points.push_back(place(statement.word()));
    return points;
  }

  std::vector<Cell> shape(Statement& statement) const {
    const auto width = statement.option("width");
    const std::vector<Point> points = places(statement);
    return width ? cells_brushed(points, number_in(*width) * kCellSize) : cells_within(points);
  }

  // ---- The ground ----

  void read_header(Statement& statement) {
    const Point size = pair_in(statement.value("size"));
    ground_.cells = {static_cast<int>(size.x), static_cast<int>(size.y)};
    std::vector<std::string_view> climates;
    for (int each = 0; each < kClimates; ++each) {
      climates.push_back(look_of(static_cast<Climate>(each)).plants.name);
    }
    ground_.climate = static_cast<Climate>(choice_in(statement.value("climate"), climates));
    ground_.share_target_layers = true;
    ground_.tree_scatter = kTreeScatter;
    island_.can_be_continued = !statement.flag("unsaved");
  }

  void flood(Statement& statement, Terrain terrain) {
    for (const Cell cell : shape(statement)) {
      if (ground_.cells.holds(cell)) ground_.cells[cell].terrain = terrain;
    }
  }
  void read_land(Statement& statement) { flood(statement, Terrain::kLand); }
  void read_water(Statement& statement) { flood(statement, Terrain::kSea); }
  void read_islet(Statement& statement) { flood(statement, Terrain::kIslet); }

  void mark_coast() {
    for (const Cell cell : ground_.cells.cells()) {
      const auto is_dry = [&](Cell side) { return !is_water(ground_.terrain(cell + side)); };
      if (is_water(ground_.terrain(cell)) && std::ranges::any_of(kCellSides, is_dry)) {
        ground_.cells[cell].terrain = Terrain::kCoast;
      }
    }
  }

  /// Changes only land that is still free.
  void cover(const auto& cells, Terrain terrain, int treezone = 0) {
    for (const Cell cell : cells) {
      if (ground_.terrain(cell) == Terrain::kLand) ground_.cells[cell] = {terrain, 0, treezone};
    }
  }
  void read_glade(Statement& statement) { cover(shape(statement), Terrain::kClearing); }
  void read_ridge(Statement& statement) { cover(shape(statement), Terrain::kRidge); }
  void read_forest(Statement& statement) {
    const int zone = whole_number_in(statement.word());
    cover(shape(statement), Terrain::kForest, zone);
  }

  GroundCell& dry_cell(Cell cell) {
    if (!is_water(ground_.terrain(cell))) return ground_.cells[cell];
    throw std::runtime_error(std::to_string(cell.x) + "," + std::to_string(cell.y) + " is water");
  }

  void read_road(Statement& statement) {
    for (const Cell cell : cells_along(places(statement))) {
      Terrain& terrain = dry_cell(cell).terrain;
      if (!is_centre(terrain)) terrain = Terrain::kRoad;
    }
  }

  /// Claims the centre's cell and its ring for the territory.
  Cell settle(Statement& statement, Terrain terrain, int territory) {
    const Cell centre = cell_at(place(statement.value("at")));
    const CellRange yard{centre - Cell{1, 1}, centre + Cell{1, 1}};
    cover(yard, Terrain::kClearing);
    dry_cell(centre).terrain = terrain;
    for (const Cell cell : yard) claims_.push_back({cell.centre(), territory});
    return centre;
  }

  void read_claim(Statement& statement) {
    const int territory = whole_number_in(statement.word());
    for (const Point at : places(statement)) claims_.push_back({at, territory});
  }

  void read_cells(Statement& statement) {
    for (int territory = 1; statement.has_words(); ++territory) {
      const auto cells =
          spread_territory_cells(ground_, territory, whole_number_in(statement.word()));
      island_.territory_cells.insert(island_.territory_cells.end(), cells.begin(), cells.end());
    }
  }

  // ---- What stands on it ----

  void read_town(Statement& statement) {
    TownRecord town{};
    TownStart& start = town.start;
    start.territory = whole_number_in(statement.word());
    start.owner = clan_in(statement.word());
    start.level = statement.number("level");
    start.food = start.resources = statement.number("stock");
    start.workers = statement.number("workers", 0);
    start.collectors = statement.number("collectors");
    start.watchtower = statement.number("towers", 0);
    start.gatewall = statement.flag("wall");
    start.foodlocation = pair_in(statement.value("food"));
    start.resourcelocation = pair_in(statement.value("resources"));
    if (const auto stated = statement.option("population"))
      town.population = whole_number_in(*stated);
    town.centre = settle(statement, Terrain::kTownCentre, start.territory);
    for (const Point pile : {start.foodlocation, start.resourcelocation}) {
      cover(cells_under(Box::centred(town_spot(town.centre) + pile, kPileSize)),
            Terrain::kClearing);
    }
    island_.towns.push_back(town);
  }

  PlotRecord& add_plot(Statement& statement) {
    const PlotName name = plot_name_in(statement.word());
    const auto town = &island_.town(name.territory) - island_.towns.data();
    ++island_.towns.begin()[town].start.plots;
    const Cell centre = settle(statement, Terrain::kPlotCentre, name.territory);
    return island_.plots.emplace_back(PlotRecord{name, centre});
  }

  void read_plot(Statement& statement) {
    add_plot(statement).treezone = statement.number("trees", 0);
  }

  void read_mine(Statement& statement) {
    PlotRecord& plot = add_plot(statement);
    plot.mine = {pair_in(statement.value("dropoff")), statement.number("waiting", 0)};
    const bool pile_on_right = plot.mine->dropoff.x > 0;
    ground_.mine_faces.push_back(
        {plot.centre.centre(), plot.name.territory % 4, !pile_on_right, pile_on_right});
  }

  /// The plot that the next word names, which must not be a mine.
  PlotName open_plot(Statement& statement) const {
    const PlotRecord& plot = island_.plot(plot_name_in(statement.word()));
    if (plot.mine) throw std::runtime_error("nothing can stand on a mine");
    return plot.name;
  }

  void read_camp(Statement& statement) {
    island_.camps.push_back(
        {open_plot(statement), statement.number("towers", 0), statement.flag("wall")});
  }

  void read_building(Statement& statement) {
    island_.buildings.push_back(
        {open_plot(statement), kBuildingKinds[choice_in(statement.word(), kBuildingWords)],
         statement.number("food", 0), statement.number("soil", kFarmYield)});
  }

  void read_army(Statement& statement) {
    ArmyRecord army{standing_place(statement.value("at")), clan_in(statement.word()), {}};
    for (const UnitKind kind : kUnitKinds) {
      army.units[kind] = statement.number(kUnitWords[static_cast<int>(kind)], 0);
    }
    island_.armies.push_back(army);
  }

  void read_arrow(Statement& statement) {
    ArrowRecord arrow{{}, whole_number_in(statement.word()), whole_number_in(statement.word())};
    const auto at = statement.option("at");
    const Point ends =
        island_.town(arrow.one).centre.centre() + island_.town(arrow.other).centre.centre();
    arrow.at = at ? place(*at) : ends * 0.5;
    arrow.angle = statement.number("angle");
    if (const auto label = statement.option("label")) arrow.label = whole_number_in(*label);
    island_.arrows.push_back(arrow);
  }

  void read_defence_point(Statement& statement) {
    do {
      const int number = whole_number_in(statement.word());
      island_.defence_points.push_back({standing_place(statement.word()), number});
    } while (statement.has_words());
  }

  void read_route_point(Statement& statement) {
    const Point link = pair_in(statement.value("towns"));
    // Traders stop at its doorstep, which must lie on the road.
    island_.route_points.push_back({standing_place(statement.value("at")) - kDoorstep,
                                    whole_number_in(statement.word()), static_cast<int>(link.x),
                                    static_cast<int>(link.y)});
  }

  void read_landmark(Statement& statement) {
    const auto kind = static_cast<Landmark::Kind>(choice_in(statement.word(), kLandmarkWords));
    const std::string_view word = statement.value("at");
    const Point at = kind == Landmark::kLandingZone ? standing_place(word) : place(word);
    const Box& yard = kind == Landmark::kWindMachine ? kWindMachineYard : kLandmarkYard;
    cover(cells_under(yard.moved(at)), Terrain::kClearing);
    island_.landmarks.push_back(
        {kind, at, statement.number("number", 0), statement.number("group", 0)});
  }

  IslandRecords island_;
  IslandGround& ground_ = island_.ground;
  std::vector<TerritoryCellRecord> claims_;
  std::vector<Point> road_spots_;
};

}  // namespace

IslandRecords read_island(std::string_view text) { return Reader().read(statements_of(text)); }

}  // namespace oozeholm
