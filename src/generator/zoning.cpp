/*
 * Deals the land of each band out to its territories in equal shares, then assigns leftover cells,
 * makes the borders jagged and absorbs cells cut off from their territory. The coasts must already
 * be marked, since the border rules look for them. Territories are numbered row by row across the
 * layout, so the one above is a whole row of numbers lower and the one to the left is one lower.
 */
#include "generator/zoning.h"

#include "platform/random.h"

namespace oozeholm {
namespace {

bool is_unclaimed(GroundCell cell) { return is_land_of(cell, 0); }

/// In scan order.
std::vector<Cell> land_of_band(const Draft& draft, const IslandLayout& layout, int column) {
  std::vector<Cell> land;
  const int band_width = draft.columns() / layout.columns;
  for (const Cell cell : draft.cells()) {
    // The last band also takes the columns left by the division: 50 columns in 3 bands make a
    // width of 16, and columns 48 and 49 go to band 2.
    const int band = std::min(cell.x / band_width, layout.columns - 1);
    if (band == column && is_land(draft[cell])) land.push_back(cell);
  }
  return land;
}

/// Hands over what one territory holds of this cell's row and the row above, out to the sea.
void cede_outward(Draft& draft, Cell cell, Cell outward, int from, int to) {
  for (Cell at = cell; draft.holds(at); at = at + outward) {
    for (const Cell each : {at, at + kUpward}) {
      if (is_land_of(draft[each], from)) draft[each].territory = to;
    }
  }
}

/// Keeps a border from leaving a strip one cell high along the coast.
void fix_thin_row(Draft& draft, Cell cell, Cell outward, int territory, int above) {
  // The cell has just been claimed. If the coast lies right below, this territory's strip is the
  // thin one and goes to the territory above; if it lies two cells up, the upper strip is thin and
  // comes here.
  if (!is_land_of(draft[cell + kUpward], above)) return;
  if (is_coast(draft[cell + kDownward])) {
    cede_outward(draft, cell, outward, territory, above);
  } else if (is_coast(draft[cell + kUpward + kUpward])) {
    cede_outward(draft, cell, outward, above, territory);
  }
}

void fill_bands(Draft& draft, const IslandLayout& layout) {
  for (int territory = 1; territory <= layout.territories(); ++territory) {
    const int column = layout.column_of(territory);
    const int row = layout.row_of(territory);
    const bool outer_band = column == 0 || column == layout.columns - 1;
    const std::vector<Cell> band = land_of_band(draft, layout, column);
    // A band of 100 cells with 3 rows gives 33 to each territory and leaves the last one
    // unclaimed.
    const int quota = static_cast<int>(band.size()) / layout.rows;
    for (const Cell cell :
         std::span(band.begin() + row * quota, band.begin() + (row + 1) * quota)) {
      draft[cell].territory = territory;
      if (outer_band && row > 0) {
        fix_thin_row(draft, cell, column == 0 ? kLeftward : kRightward, territory,
                     territory - layout.columns);
      }
    }
  }
}

/// What the quotas leave over lies at the bottom of a band.
void claim_leftover(Draft& draft, Cell cell, const IslandLayout& layout) {
  const int last = layout.territories();
  // These are the territories of the bottom row, 10 to 12 for 3 columns and 4 rows. The lowest
  // number that touches the cell wins. A cell that touches none is tried again in the next
  // territory's pass.
  for (int territory = last - layout.columns + 1; territory <= last; ++territory) {
    if (any_around(draft, cell, std::array{kUpward, kLeftward, kRightward},
                   [&](GroundCell other) { return is_land_of(other, territory); })) {
      draft[cell].territory = territory;
      return;
    }
  }
}

/// Pushes the border with a neighbour out by a cell, now and then, but not near the coast.
void jag_border(Draft& draft, Cell cell, Cell way, int neighbour, Random& random) {
  if (!is_land_of(draft[cell + way], neighbour) || !random.chance(1, 3)) return;
  if (any_around(draft, cell, two_steps_ahead(way), is_coast)) return;
  if (is_coast(draft[cell + way + way + way])) return;
  draft[cell + way].territory = draft[cell].territory;
}

void finish_borders(Draft& draft, const IslandLayout& layout, int territory, Random& random) {
  for (const Cell cell : draft.cells()) {
    if (is_unclaimed(draft[cell])) {
      claim_leftover(draft, cell, layout);
    } else if (is_land_of(draft[cell], territory)) {
      // Borders move only up and left, to cells the scan has already passed, so a cell just won
      // can't win another in the same pass. Column 0 has no left neighbour: the number one lower
      // is at the far end of the row above.
      if (layout.row_of(territory) > 0) {
        jag_border(draft, cell, kUpward, territory - layout.columns, random);
      }
      if (layout.column_of(territory) > 0) {
        jag_border(draft, cell, kLeftward, territory - 1, random);
      }
    }
  }
}

void merge_lone_cells(Draft& draft) {
  for (const Cell cell : draft.cells()) {
    GroundCell& lone = draft[cell];
    const auto is_alike = [&](GroundCell other) { return is_land_of(other, lone.territory); };
    if (!is_free(lone) || any_around(draft, cell, kCellSides, is_alike)) continue;
    // The first free side in the order left, right, up, down decides. Without one, the cell stays
    // as it is.
    const auto side =
        std::ranges::find_if(kCellSides, [&](Cell way) { return is_free(draft[cell + way]); });
    if (side != kCellSides.end()) lone.territory = draft[cell + *side].territory;
  }
}

}  // namespace

void zone_territories(Draft& draft, const IslandLayout& layout, Random& random) {
  fill_bands(draft, layout);
  for (int territory = 1; territory <= layout.territories(); ++territory) {
    finish_borders(draft, layout, territory, random);
  }
  // Comes last, because jagging the borders can cut single cells off.
  merge_lone_cells(draft);
}

}  // namespace oozeholm
