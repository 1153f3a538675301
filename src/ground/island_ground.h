// What an island's ground is, cell by cell. Campaign and Conquest islands are painted from this.
#pragma once

#include "ground/cell_grid.h"
#include "platform/enum_array.h"

namespace oozeholm {

enum class Terrain {
  kSea,
  kCoast,     ///< Water with land at its side. The beach spills into it.
  kIslet,     ///< Land off the main island, in no territory.
  kLand,      ///< Free, and so open to decorations.
  kRidge,     ///< Rocks.
  kForest,    ///< Part of a tree zone.
  kRoad,      ///< Joins the roads and centres at its four sides.
  kClearing,  ///< Kept bare: the ring around a centre, or the room for a pile.
  kTownCentre,
  kPlotCentre,  ///< Of a building plot or a mine.
};

constexpr bool is_water(Terrain terrain) {
  return terrain == Terrain::kSea || terrain == Terrain::kCoast;
}
constexpr bool is_mainland(Terrain terrain) {
  return !is_water(terrain) && terrain != Terrain::kIslet;
}
constexpr bool is_centre(Terrain terrain) {
  return terrain == Terrain::kTownCentre || terrain == Terrain::kPlotCentre;
}

struct GroundCell {
  Terrain terrain = Terrain::kSea;
  int territory = 0;  ///< From 1; 0 for none. Roads, clearings and forests keep theirs.
  int treezone = 0;   ///< 1 to 32 in a forest.
};

/// The colours and plants of an island.
enum class Climate { kMeadow, kTropical, kAutumn, kHighland, kVolcanic, kEnchanted, kCount };

inline constexpr auto kClimates = values_of<Climate>();

/// The rocks into which a mine is dug, and its rails.
struct MineFace {
  Point entrance;
  int mountain = 0;  ///< Which of the `kMountains` pictures, from 0.
  bool mountain_to_the_right = false;
  bool rails_to_the_right = false;
};

/// Armies and workers walk along the roads and near the centres, and nowhere else.
struct IslandGround {
  CellGrid<GroundCell> cells;
  std::vector<MineFace> mine_faces;
  Climate climate = Climate::kMeadow;
  bool share_target_layers = false;
  int tree_scatter = 0;  ///< Pixels by which a tree may stand out of its row.

  Terrain terrain(Cell cell) const { return cells[cell].terrain; }
};

}  // namespace oozeholm
