/*
 * Works out which territory a point lies in by looking for the nearest cell, and switches the tile
 * layers that colour a territory. The island's index sorts the cells into a grid of squares, which
 * the first question fills and later ones reuse. A new cell empties that grid, so the next
 * question builds it again. A cell that moves after the build stays filed under its old square
 * until then.
 */
#include "towns/territory.h"

#include <algorithm>

#include "core/game.h"
#include "ground/layers.h"
#include "platform/fields.h"
#include "towns/island.h"

namespace oozeholm {
namespace {

constexpr double kSquareSide = 64;  // pixels

// Clamping puts a coordinate outside the room into the square at the edge, so the result is a
// valid index. With 10 squares, 130 gives 2, -5 gives 0 and 9000 gives 9.
int square_along(double coordinate, int squares) {
  return static_cast<int>(std::clamp(coordinate / kSquareSide, 0.0, squares - 1.0));
}

/// The nearest of the cells offered to it so far.
struct Closest {
  Point point;
  const TerritoryCell* cell = nullptr;
  double measure = std::numeric_limits<double>::infinity();

  // On a tie the lower id wins, whatever order the squares are visited in. `cell` may be read
  // there because a finite distance can equal `measure` only after an earlier offer has set both.
  void offer(const TerritoryCell& other) {
    const double others = squared_distance(point, other.position());
    if (others < measure || (others == measure && other.id() < cell->id())) {
      cell = &other;
      measure = others;
    }
  }
};

}  // namespace

TerritoryCell::TerritoryCell(int territory) : linkedtotown(territory) {
  visible = false;
  settle();
}

// Only the grid is dropped here, and the next call of `nearest` picks this cell up from the room.
void TerritoryCell::create(Game& game) {
  if (Island* island = game.room.first<Island>()) island->territories.forget();
}

void TerritoryCell::describe(Fields& fields) {
  fields.add("linkedtotown", linkedtotown, kNoTerritory, kMostTerritories);
}

// The extra column and row take in cells on the far edge: a width of 640 gives 11 columns. They
// also leave at least one square after a build, which is why an empty `squares_` can mean "not
// built". Cells are appended, so building over a filled grid would list them twice.
void TerritoryIndex::build(const Room& room) const {
  columns_ = static_cast<int>(room.size.width / kSquareSide) + 1;
  rows_ = static_cast<int>(room.size.height / kSquareSide) + 1;
  squares_.resize(static_cast<std::size_t>(columns_ * rows_));
  for (const TerritoryCell& cell : room.all<TerritoryCell>()) {
    square(square_along(cell.x, columns_), square_along(cell.y, rows_)).emplace_back(cell);
  }
}

const TerritoryCell* TerritoryIndex::nearest(const Room& room, Point point) const {
  if (squares_.empty()) build(room);
  const int column = square_along(point.x, columns_);
  const int row = square_along(point.y, rows_);

  Closest closest{point};
  // Searches outwards in square rings around the point's own square. The last ring number is
  // enough to reach the whole grid even from a corner.
  for (int ring = 0; ring < std::max(columns_, rows_); ++ring) {
    for (int y = std::max(row - ring, 0); y <= std::min(row + ring, rows_ - 1); ++y) {
      // The top and bottom rows of a ring are walked in full, the rows between only at their two
      // ends. In ring 2 those ends are 4 columns apart. Ring 0 takes the first branch, so the
      // stride is never 0.
      const int stride = std::abs(y - row) == ring ? 1 : 2 * ring;
      for (int x = column - ring; x <= column + ring; x += stride) {
        if (x < 0 || x >= columns_) continue;
        for (const auto& cell : square(x, y)) {
          if (cell) closest.offer(*cell);
        }
      }
    }
    // Whatever lies beyond this ring is at least so far away.
    const double reach = ring * kSquareSide;
    // After ring 1 the reach is 64 pixels: a cell 50 away ends the search (2500 < 4096), one 70
    // away does not. The comparison is strict so that an equally near cell with a lower id can
    // still turn up in the next ring.
    if (closest.measure < reach * reach) break;
  }
  return closest.cell;
}

int territory_at(const Game& game, Point point) {
  // An island that is still being laid out has no controller yet.
  const Island* island = game.room.first<Island>();
  const TerritoryCell* cell = island ? island->territories.nearest(game.room, point)
                                     : game.room.all<TerritoryCell>().nearest(point);
  return cell ? cell->linkedtotown : kNoTerritory;
}

void show_owner(Game& game, int territory, Clan owner) {
  TileLayers& tiles = game.room.tiles;
  for (const Clan clan : kClans) tiles.set_visible(colour_depth(clan, territory), clan == owner);
  tiles.set_visible(selection_depth(territory), false);
  tiles.set_visible(share_target_depth(territory), false);
}

// For a territory of the green clan only: deselecting shows the green layer without asking who the
// owner is.
void show_selection(Game& game, int territory, bool selected) {
  game.room.tiles.set_visible(selection_depth(territory), selected);
  game.room.tiles.set_visible(colour_depth(Clan::kGreen, territory), !selected);
}

}  // namespace oozeholm
