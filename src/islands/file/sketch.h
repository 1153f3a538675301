// An island whose file is being read, and the places and shapes that statements can name on it.
#pragma once

#include "islands/file/statement.h"
#include "islands/island_records.h"

namespace oozeholm {

/// "3.2" is plot 2 of territory 3.
PlotName plot_name_in(std::string_view word);

struct IslandSketch {
  Point place(std::string_view word) const;
  /// A town or a plot itself, or else the nearest spot on a road.
  Point standing_place(std::string_view word) const;
  // Both use up the statement's words.
  std::vector<Point> places(Statement& statement) const;
  std::vector<Cell> shape(Statement& statement) const;

  IslandGround& ground() { return island.ground; }
  /// Throws for a cell of water.
  GroundCell& dry_cell(Cell cell);
  /// Changes only land that is still free.
  void cover(const auto& cells, Terrain terrain, int treezone = 0) {
    for (const Cell cell : cells) {
      if (ground().terrain(cell) == Terrain::kLand) ground().cells[cell] = {terrain, 0, treezone};
    }
  }

  IslandRecords island;
  std::vector<TerritoryCellRecord> claims;  ///< From which the territories grow.
  std::vector<Point> road_spots;            ///< Known once the roads are laid.
};

}  // namespace oozeholm
