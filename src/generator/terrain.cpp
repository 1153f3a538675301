/*
 * Raises land by random walks, closes its gaps row by row, roughens its straight edges, then
 * strews islets in the remaining sea and marks the coasts. Everything is written into one draft,
 * and each step reads what the earlier ones left there. Coasts come last because they depend on
 * all land and islets, and because the islet steps look for plain sea.
 */
#include "generator/terrain.h"

#include "platform/random.h"

namespace oozeholm {
namespace {

// Cells of sea between the room's edge and the walks, to the top and left and on the far sides.
constexpr int kNearMargin = 10;
constexpr int kFarMargin = 11;
// The same for islets.
constexpr int kIsletNearMargin = 4;
constexpr int kIsletFarMargin = 6;

constexpr int kCellsPerIslet = 200;
constexpr int kShortestIsletWalk = 10;
constexpr int kLongestIsletWalk = 25;

CellRange within_margins(const Draft& draft, int near, int far) {
  return {{near, near}, {draft.columns() - 1 - far, draft.rows() - 1 - far}};
}

void maybe_turn(Cell& way, Random& random) {
  if (random.up_to(1) == 1) way = random.pick(kWalkerWays);
}

// ---- The main island ----

void take_walk(Draft& draft, const IslandWalk& walk, int land_wanted, Cell& way, Random& random) {
  Cell at = walk.start;
  draft[at].terrain = Terrain::kLand;
  // Only newly raised cells count, besides the start, so crossing old land costs nothing. The box
  // must hold enough sea, or the walk would not end. With 300 cells wanted, the jump comes once,
  // at the 150th.
  for (int land = 1; land < land_wanted;) {
    maybe_turn(way, random);
    at = {std::clamp(at.x + way.x, walk.box.first.x, walk.box.last.x),
          std::clamp(at.y + way.y, walk.box.first.y, walk.box.last.y)};
    if (is_land(draft[at])) continue;
    draft[at].terrain = Terrain::kLand;
    if (++land == land_wanted / 2) at = walk.halfway_jump.value_or(at);
  }
}

// The direction carries over from one walk to the next. The strips are raised first, so the walks
// don't count their cells as new.
void grow_land(Draft& draft, const IslandLayout& layout, Random& random) {
  Cell way = random.pick(kWalkerWays);
  for (const CellRange& strip : layout.join_strips) {
    for (const Cell cell : strip) draft[cell].terrain = Terrain::kLand;
  }
  for (const IslandWalk& walk : layout.walks) {
    take_walk(draft, walk, layout.land_per_walk, way, random);
  }
}

/// Makes each row one unbroken run of land.
void fill_rows(Draft& draft) {
  // In a row without land, first ends up beyond last and nothing is filled.
  for (int y = 0; y < draft.rows(); ++y) {
    int first = 0;
    int last = draft.columns() - 1;
    while (first <= last && !is_land(draft[{first, y}])) ++first;
    while (first <= last && !is_land(draft[{last, y}])) --last;
    for (int x = first; x <= last; ++x) draft[{x, y}].terrain = Terrain::kLand;
  }
}

/// Where the walks ran along the margins, they left a straight edge.
void roughen_edges(Draft& draft, Random& random) {
  const auto [first, last] = within_margins(draft, kNearMargin, kFarMargin);
  const int right = draft.columns() - 1;
  const int bottom = draft.rows() - 1;
  const std::pair<CellRange, Cell> edges[] = {
      {{{first.x, 0}, {first.x, bottom}}, kLeftward},
      {{{last.x, 0}, {last.x, bottom}}, kRightward},
      {{{0, first.y}, {right, first.y}}, kUpward},
      {{{0, last.y}, {right, last.y}}, kDownward},
  };
  // Only the cell just beyond an edge can rise, one time in three. Filling rows after this would
  // join the bumps at the top and bottom into straight runs again.
  for (const auto& [edge, outward] : edges) {
    for (const Cell cell : edge) {
      GroundCell& beyond = draft[cell + outward];
      if (is_land(draft[cell]) && !is_land(beyond) && random.chance(1, 3)) {
        beyond.terrain = Terrain::kLand;
      }
    }
  }
}

// ---- Islets ----

/// An islet keeps clear of the main island and of the room's edge.
bool islet_may_spread(const Draft& draft, Cell from, Cell way) {
  if (any_around(draft, from, two_steps_ahead(way), is_land)) return false;
  const Cell to = from + way;
  const int along = way.x != 0 ? to.x : to.y;
  // Columns serve as the limit downward too, which holds because the draft is square. With a side
  // of 60, an islet may spread to 5 at the least and 53 at the most.
  return way.x + way.y < 0 ? along > kIsletNearMargin : along < draft.columns() - kIsletFarMargin;
}

void grow_islet(Draft& draft, Cell at, Random& random) {
  Cell way = random.pick(kWalkerWays);
  bool blocked = false;
  for (int steps = random.between(kShortestIsletWalk, kLongestIsletWalk); steps > 0; --steps) {
    // A blocked walk stays where it is and only turns, so its cell isn't raised again and draws no
    // second side cell. Blocked steps still use up the length.
    if (!blocked) {
      draft[at].terrain = Terrain::kIslet;
      if (random.chance(1, 2)) {
        const Cell side = random.pick(kSpreadingWays);
        if (islet_may_spread(draft, at, side)) draft[at + side].terrain = Terrain::kIslet;
      }
    }
    maybe_turn(way, random);
    blocked = !islet_may_spread(draft, at, way);
    if (!blocked) at = at + way;
  }
}

void scatter_islets(Draft& draft, Random& random) {
  for (const Cell cell : within_margins(draft, kIsletNearMargin, kIsletFarMargin)) {
    if (random.chance(1, kCellsPerIslet) && draft[cell].terrain == Terrain::kSea &&
        !any_around(draft, cell, kCellRing, is_land)) {
      grow_islet(draft, cell, random);
    }
  }
}

void close_islet_gaps(Draft& draft, Cell way) {
  for (const Cell cell : draft.cells()) {
    // Closes gaps of exactly one cell: with islets in rows 3 and 5, sea in row 4 becomes islet.
    // The second call, across, also sees what the first one filled.
    if (draft[cell].terrain == Terrain::kSea && draft[cell - way].terrain == Terrain::kIslet &&
        draft[cell + way].terrain == Terrain::kIslet) {
      draft[cell].terrain = Terrain::kIslet;
    }
  }
}

void mark_coasts(Draft& draft) {
  const auto is_dry = [](GroundCell cell) { return !is_water(cell.terrain); };
  for (const Cell cell : draft.cells()) {
    // Changing sea to coast during the scan is harmless, as both count as water for the neighbours
    // still to come.
    if (!is_dry(draft[cell]) && any_around(draft, cell, kCellSides, is_dry)) {
      draft[cell].terrain = Terrain::kCoast;
    }
  }
}

}  // namespace

Draft shape_terrain(const IslandLayout& layout, Random& random) {
  Draft draft(layout.side, layout.side);
  grow_land(draft, layout, random);
  fill_rows(draft);
  roughen_edges(draft, random);
  scatter_islets(draft, random);
  close_islet_gaps(draft, kDownward);
  close_islet_gaps(draft, kRightward);
  mark_coasts(draft);
  return draft;
}

}  // namespace oozeholm
