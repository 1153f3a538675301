// What is fixed for each of the four sizes of Conquest island.
#pragma once

#include <optional>
#include <span>

#include "core/levels.h"
#include "ground/cell_grid.h"

namespace oozeholm {

/// The random walk that grows one territory's share of the land.
struct IslandWalk {
  CellRange box;  ///< It never steps outside, though it may start there.
  Cell start;
  std::optional<Cell> halfway_jump{};
};

/// Two towns that can share goods.
struct TownLink {
  int lower;  ///< Their territories.
  int higher;
  int slot;  ///< The share slot at both ends, from 1.
};

/// Carved from one territory's town to another's.
struct TownRoad {
  int source;
  int target;
};

/// Territories are numbered from 1, row by row.
struct IslandLayout {
  int side;  ///< Of the square room, in cells.
  int columns;
  int rows;
  int land_per_walk;  ///< In cells.
  std::span<const IslandWalk> walks;
  std::span<const CellRange> join_strips;  ///< Land that ties the top walks to the bottom ones.
  std::span<const TownLink> links;
  std::span<const TownRoad> roads;

  int territories() const { return columns * rows; }
  int column_of(int territory) const { return (territory - 1) % columns; }
  int row_of(int territory) const { return (territory - 1) / columns; }
};

/// From `kSmallestIsland` (Tiny) to `kLargestIsland` (Large).
const IslandLayout& layout_of(int islandsize);

}  // namespace oozeholm
