/*
 * Carries out the ground statements of an island's file on a shared sketch. The header creates the
 * grid that the others write to, so it has to come first. Later statements work on what earlier
 * ones left, which makes their order in the file matter.
 */
#include "islands/file/ground_statements.h"

#include "ground/climate.h"
#include "islands/file/shapes.h"
#include "islands/file/sketch.h"
#include "islands/file/territories.h"

namespace oozeholm {
namespace {

// Pixels either way: a tree's foot lies 5 to 11 pixels into its half-cell across.
constexpr int kTreeScatter = 3;

// Overwrites whatever terrain was there. Cells of the shape that fall outside the grid are
// skipped, so a shape may reach over the edge.
void flood(IslandSketch& sketch, Statement& statement, Terrain terrain) {
  for (const Cell cell : sketch.shape(statement)) {
    if (sketch.ground().cells.holds(cell)) sketch.ground().cells[cell].terrain = terrain;
  }
}

}  // namespace

// Replaces the whole grid, and with it anything written to the cells before.
void read_header(IslandSketch& sketch, Statement& statement) {
  const Point size = pair_in(statement.value("size"));
  sketch.ground().cells = {static_cast<int>(size.x), static_cast<int>(size.y)};
  std::vector<std::string_view> climates;
  for (const Climate climate : kClimates) climates.push_back(look_of(climate).plants.name);
  // The choice among the names is cast straight to a Climate, so kClimates must list the climates
  // in the order of their values.
  sketch.ground().climate = static_cast<Climate>(choice_in(statement.value("climate"), climates));
  sketch.ground().share_target_layers = true;
  sketch.ground().tree_scatter = kTreeScatter;
  sketch.island.can_be_continued = !statement.flag("unsaved");
}

void read_land(IslandSketch& sketch, Statement& statement) {
  flood(sketch, statement, Terrain::kLand);
}

void read_water(IslandSketch& sketch, Statement& statement) {
  flood(sketch, statement, Terrain::kSea);
}

void read_islet(IslandSketch& sketch, Statement& statement) {
  flood(sketch, statement, Terrain::kIslet);
}

void read_road(IslandSketch& sketch, Statement& statement) {
  for (const Cell cell : cells_along(sketch.places(statement))) {
    Terrain& terrain = sketch.dry_cell(cell).terrain;
    // Centres keep their terrain, so a road may be drawn right through them.
    if (!is_centre(terrain)) terrain = Terrain::kRoad;
  }
}

void read_glade(IslandSketch& sketch, Statement& statement) {
  sketch.cover(sketch.shape(statement), Terrain::kClearing);
}

void read_ridge(IslandSketch& sketch, Statement& statement) {
  sketch.cover(sketch.shape(statement), Terrain::kRidge);
}

void read_forest(IslandSketch& sketch, Statement& statement) {
  // The zone's number must be read before the shape, as both take their words from the same
  // statement.
  const int zone = whole_number_in(statement.word());
  sketch.cover(sketch.shape(statement), Terrain::kForest, zone);
}

// One territory number comes first, and every place after it is claimed for that territory.
void read_claim(IslandSketch& sketch, Statement& statement) {
  const int territory = whole_number_in(statement.word());
  for (const Point at : sketch.places(statement)) sketch.claims.push_back({at, territory});
}

// Words belong to territories by position, counted from 1: in "5 3", 5 goes with territory 1 and 3
// with territory 2. The cells are appended in that order.
void read_cells(IslandSketch& sketch, Statement& statement) {
  for (int territory = 1; statement.has_words(); ++territory) {
    const auto cells =
        spread_territory_cells(sketch.ground(), territory, whole_number_in(statement.word()));
    sketch.island.territory_cells.insert(sketch.island.territory_cells.end(), cells.begin(),
                                         cells.end());
  }
}

}  // namespace oozeholm
