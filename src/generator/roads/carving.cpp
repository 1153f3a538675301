/*
 * Paves the cells of a course where there is room, then mends and thins the result by looking at
 * the cells around each road cell. A road over a ring has territory 0 and one on the land has its
 * territory's number, and most tests here rest on that difference. Plot roads are tidied before
 * the town roads are carved, and the whole net after that.
 */
#include "generator/roads/carving.h"

namespace oozeholm {
namespace {

/// No road is carved on a cell with this many road cells around it.
constexpr int kCrowded = 3;

/// Where a loose end looks for a road to join, in order.
constexpr std::array<Cell, 16> kGaps{{
    {2, 0},
    {-2, 0},
    {0, 2},
    {0, -2},
    {-1, 1},
    {1, 1},
    {-1, -1},
    {1, -1},  //
    {-2, 1},
    {-2, -1},
    {2, 1},
    {2, -1},
    {-1, -2},
    {1, -2},
    {-1, 2},
    {1, 2},
}};
/// Those that one cell closes.
constexpr auto kShortGaps = std::span(kGaps).first<8>();

int roads_beside(const Draft& draft, Cell cell) {
  return count_around(draft, cell, kCellSides, is_road);
}
int roads_at_corners(const Draft& draft, Cell cell) {
  return count_around(draft, cell, kCellCorners, is_road);
}

bool is_dead_end(const Draft& draft, Cell cell) {
  return is_territory_road(draft[cell]) && roads_beside(draft, cell) == 1;
}

/// A road over a ring that no road on the land takes further.
bool ends_on_ring(const Draft& draft, Cell cell) {
  return is_ring_road(draft[cell]) && !any_around(draft, cell, kCellSides, is_territory_road);
}

/// Goes sideways first where the land is free, and otherwise up or down first.
void span_gap(Draft& draft, Cell from, Cell gap) {
  // For a gap of {2, 1} the steps are {1, 0} and {0, 1}. Sideways first paves {1, 0} and {2, 0};
  // upright first paves {0, 1} and {1, 1}. The far end is a road already and is left alone.
  const Cell sideways{std::clamp(gap.x, -1, 1), 0};
  const Cell upright{0, std::clamp(gap.y, -1, 1)};
  const bool sideways_first = is_free(draft[from + sideways]);
  const auto step_from = [&](Cell at) {
    const bool goes_sideways = sideways_first ? at.x != gap.x : at.y == gap.y;
    return at + (goes_sideways ? sideways : upright);
  };
  for (Cell at = step_from({}); at != gap; at = step_from(at)) {
    GroundCell& cell = draft[from + at];
    if (is_free(cell) || is_road(cell)) cell = {Terrain::kRoad, draft[from].territory};
  }
}

void join_nearby_road(Draft& draft, Cell from, std::span<const Cell> gaps) {
  for (const Cell gap : gaps) {
    if (!is_territory_road(draft[from + gap])) continue;
    const bool straight = gap.x == 0 || gap.y == 0;
    // With a road cell in the middle the two are joined already, as when a dead end looks back
    // along its own road.
    if (straight && is_territory_road(draft[from + Cell{gap.x / 2, gap.y / 2}])) continue;
    span_gap(draft, from, gap);
    return;
  }
}

void extend_plot_entrances(Draft& draft) {
  for (const Cell cell : draft.cells()) {
    if (!ends_on_ring(draft, cell)) continue;
    for (const Cell way : kCellSides) {
      // The way leads from the ring to the centre, so the opposite one leads out. With the centre
      // at {20, 20} and the entrance at {20, 21}, the cell {20, 22} is paved.
      if (draft[cell + way].terrain == Terrain::kPlotCentre && is_free(draft[cell - way])) {
        pave(draft[cell - way]);
      }
    }
  }
}

bool is_unused_town_gate(const Draft& draft, Cell cell) {
  const auto is_town = [](GroundCell other) { return other.terrain == Terrain::kTownCentre; };
  return ends_on_ring(draft, cell) && any_around(draft, cell, kCellSides, is_town);
}

bool is_inside_thick_road(const Draft& draft, Cell cell) {
  // With four corners and three sides paved, the cells around stay joined to each other when this
  // one goes.
  return is_territory_road(draft[cell]) && roads_at_corners(draft, cell) == 4 &&
         roads_beside(draft, cell) >= 3;
}

/// The outer cell of a bend whose two arms also meet on the inside.
bool is_spare_corner(const Draft& draft, Cell cell) {
  if (!is_territory_road(draft[cell]) || roads_beside(draft, cell) != 2 ||
      roads_at_corners(draft, cell) != 2) {
    return false;
  }
  // For a cell at {5, 5} and an inner corner of {1, 1}, the arms {6, 5} and {5, 6} meet at {6, 6}.
  // They stay joined there without this cell, provided that {4, 4} is no road.
  return std::ranges::any_of(kCellCorners, [&](Cell inner) {
    return is_territory_road(draft[cell + Cell{inner.x, 0}]) &&
           is_territory_road(draft[cell + Cell{0, inner.y}]) && is_road(draft[cell + inner]) &&
           !is_road(draft[cell - inner]);
  });
}

/// One scan, in which each cell sees what happened to those before it.
void unpave_where(Draft& draft, bool (*test)(const Draft&, Cell)) {
  for (const Cell cell : draft.cells()) {
    // A straight dead end goes cell by cell when the scan follows it from its tip, but loses just
    // the tip when the scan comes the other way.
    if (test(draft, cell)) unpave(draft[cell]);
  }
}

void unpave_spare_corners_backward(Draft& draft) {
  for (const Cell mirrored : draft.cells()) {
    const Cell cell = draft.cells().last - mirrored;
    if (is_spare_corner(draft, cell)) unpave(draft[cell]);
  }
}

}  // namespace

// Territory 0 is the mark by which `unpave` knows to give back a clearing instead of land.
void pave(GroundCell& cell) { cell = {Terrain::kRoad, is_ring(cell) ? 0 : cell.territory}; }

void unpave(GroundCell& cell) {
  cell.terrain = is_ring_road(cell) ? Terrain::kClearing : Terrain::kLand;
}

void carve_road(Draft& draft, std::span<const Cell> course) {
  for (const Cell cell : course) {
    if (is_ring(draft[cell])) {
      // Ring cells are paved however crowded they are, or a road could stop short of its centre.
      pave(draft[cell]);
    } else if (is_free(draft[cell]) && count_around(draft, cell, kCellRing, is_road) < kCrowded) {
      // A cell alongside a straight road has three road cells around it and is left out, so a
      // course beside an older road merges with it. Where the course leaves that road again, the
      // new cell may touch no road, and the gap is closed at once.
      pave(draft[cell]);
      if (roads_beside(draft, cell) == 0) join_nearby_road(draft, cell, kShortGaps);
    }
  }
}

void tidy_plot_roads(Draft& draft) {
  // Entrances come first: a new cell that meets another road stays, while one that touches nothing
  // but its entrance is taken up again as a dead end. Gates come last, as they may fall out of use
  // when dead ends go.
  extend_plot_entrances(draft);
  unpave_where(draft, is_dead_end);
  unpave_where(draft, is_unused_town_gate);
}

void tidy_all_roads(Draft& draft) {
  // Loose ends are joined before the thinning, as the later scan for dead ends would take them up.
  for (const Cell cell : draft.cells()) {
    if (is_dead_end(draft, cell)) join_nearby_road(draft, cell, kGaps);
  }
  unpave_where(draft, is_inside_thick_road);
  unpave_where(draft, is_spare_corner);
  // Taking up one corner can make a spare one of a cell that the first scan had passed, so a
  // second scan runs the other way.
  unpave_spare_corners_backward(draft);
  unpave_where(draft, is_dead_end);
  unpave_where(draft, is_unused_town_gate);
}

}  // namespace oozeholm
