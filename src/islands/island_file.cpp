/*
 * Reads an island by running its statements in stages, each a table from keywords to readers. All
 * stages share one sketch, which collects the ground, records, claims and road spots, and whose
 * island is returned at the end. The order of the stages is what lets readers look up towns,
 * plots, roads and territories whatever the order of the text.
 */
#include "islands/island_file.h"

#include <map>
#include <stdexcept>

#include "ground/roads.h"
#include "islands/file/ground_statements.h"
#include "islands/file/record_statements.h"
#include "islands/file/sketch.h"
#include "islands/file/territories.h"

namespace oozeholm {
namespace {

using Action = void (*)(IslandSketch&, Statement&);
using Stage = std::map<std::string_view, Action>;

// Runs a reader, then refuses words that it left unused. Either error gets the number of the
// statement's first line.
void carry_out(Action action, IslandSketch& sketch, Statement& statement) {
  try {
    action(sketch, statement);
    statement.finish();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("line " + std::to_string(statement.line()) + ": " + error.what());
  }
}

void read_unknown(IslandSketch&, Statement& statement) {
  throw std::runtime_error("\"" + std::string(statement.keyword()) + "\" is not a keyword");
}

// Cells change during the loop, so is_water must hold for kCoast too, or the coast would spread
// from cell to cell.
void mark_coast(IslandGround& ground) {
  for (const Cell cell : ground.cells.cells()) {
    const auto is_dry = [&](Cell side) { return !is_water(ground.terrain(cell + side)); };
    if (is_water(ground.terrain(cell)) && std::ranges::any_of(kCellSides, is_dry)) {
      ground.cells[cell].terrain = Terrain::kCoast;
    }
  }
}

}  // namespace

/// Goes through the text in stages, so that a statement may name what a later one places.
IslandRecords read_island(std::string_view text) {
  std::vector<Statement> statements = statements_of(text);
  IslandSketch sketch;
  // Within a stage statements run in the order of the text, even when their keywords differ.
  const auto run = [&](const Stage& stage) {
    for (Statement& statement : statements) {
      const auto action = stage.find(statement.keyword());
      if (action != stage.end()) carry_out(action->second, sketch, statement);
    }
    // Statements that have been carried out are removed, so what remains after the last stage has
    // an unknown keyword.
    std::erase_if(statements, [&](const Statement& s) { return stage.contains(s.keyword()); });
  };

  run({{"island", read_header}});
  if (sketch.ground().cells.columns() == 0)
    throw std::runtime_error("the \"island\" line is missing");
  run({{"land", read_land}, {"water", read_water}, {"islet", read_islet}});
  // Waits until all land, water and islets are in place, since it looks at neighbouring cells.
  mark_coast(sketch.ground());
  run({{"town", read_town}});
  // Comes after all towns, because each plot is counted at the town of its territory.
  run({{"plot", read_plot}, {"mine", read_mine}});
  run({{"road", read_road}});
  // From here on standing_place moves places to the nearest of these spots.
  sketch.road_spots = marker_spots(sketch.ground());
  run({{"landmark", read_landmark}, {"glade", read_glade}});
  run({{"ridge", read_ridge}, {"forest", read_forest}});
  run({{"claim", read_claim}});
  // Needs the claims of towns, plots and mines as well as those of the stage just before.
  share_out_land(sketch.ground(), sketch.claims);
  run({{"cells", read_cells},
       {"camp", read_camp},
       {"building", read_building},
       {"army", read_army},
       {"arrow", read_arrow},
       {"defence", read_defence_point},
       {"waypoint", read_route_point}});
  if (!statements.empty()) carry_out(read_unknown, sketch, statements.front());
  // A member of a local variable is not moved by itself on return, so without std::move the island
  // would be copied.
  return std::move(sketch.island);
}

}  // namespace oozeholm
