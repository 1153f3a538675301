/*
 * Gives each cell at most one picture, at a random spot near its middle. `sow` draws the spot and
 * hands it to the rule for the cell's terrain; the rules weigh the neighbours and the landscape's
 * depths at the spot, and end in `lay_flat` or `stand`. The choices come from one random source in
 * the order of the cells, so an added or moved draw changes what is sown after it.
 */
#include "ground/look/ground_cover.h"

#include "ground/half_cells.h"
#include "ground/layers.h"
#include "ground/look/landscape.h"
#include "ground/noise.h"
#include "ground/sprites.h"
#include "platform/random.h"
#include "platform/tiles.h"

namespace oozeholm {
namespace {

struct Frames {
  int first;
  int last;
};
// These are frames of `spr_groundcover`, with both ends included, so `kMushrooms` has a single
// one.
constexpr Frames kTufts{0, 2}, kFlowers{3, 5}, kPebbles{6, 7}, kMushrooms{8, 8}, kShells{9, 11};
constexpr Frames kPeaks{0, 2}, kBoulders{3, 5};
constexpr Frames kShrubs{0, 2}, kReefs{0, 1};

class Sower {
 public:
  Sower(const IslandGround& ground, const Landscape& landscape, Random& random, TileLayers& tiles)
      : ground_(ground),
        landscape_(landscape),
        look_(look_of(ground.climate)),
        random_(random),
        tiles_(tiles) {}

  void sow(Cell cell) {
    // Up to 12 pixels from the middle each way. The spot is drawn even for terrain that gets
    // nothing, so each cell uses up these two draws.
    const Point spot = cell.centre() + Point{random_.real(24) - 12, random_.real(24) - 12};
    switch (ground_.terrain(cell)) {
      case Terrain::kLand:
      case Terrain::kIslet:
        return sow_turf(cell, spot);
      case Terrain::kRidge:
        return sow_ridge(cell, spot);
      case Terrain::kCoast:
        return sow_beach(spot);
      case Terrain::kSea:
        return sow_sea(spot);
      default:
        return;
    }
  }

 private:
  void sow_turf(Cell cell, Point spot) {
    if (landscape_.turf_depth(spot) < 12 || sides_with(Terrain::kRoad, cell) > 1) return;
    // Flowers and shrubs grow in drifts, with plain grass between them.
    const double lushness = noise(spot, 260);
    const bool roomy = around(ground_.terrain(cell), cell) == std::ssize(kCellRing);
    // A failed chance falls through to the next case. On roomy land with a lushness of 0, away
    // from ridges and forests, a shrub comes up in 1/24 of cells, a tuft in 23/24 * 1/3, about
    // 32%, and some 62% stay bare.
    if (around(Terrain::kRidge, cell) > 0 && random_.chance(1, 3)) {
      lay_flat(kPebbles, spot, look_.rocks);
    } else if (around(Terrain::kForest, cell) > 0 && random_.chance(1, 9)) {
      lay_flat(kMushrooms, spot, look_.plants);
    } else if (lushness > 0.3 && random_.chance(2, 5)) {
      lay_flat(kFlowers, spot, look_.plants);
    } else if (roomy && random_.chance(1, lushness < -0.25 ? 4 : 24)) {
      stand(spr_shrub, kShrubs, spot, look_.plants);
    } else if (random_.chance(1, 3)) {
      lay_flat(kTufts, spot, look_.plants);
    } else if (random_.chance(1, 40)) {
      lay_flat(kPebbles, spot, look_.rocks);
    }
  }

  void sow_ridge(Cell cell, Point spot) {
    // Peaks need five ridge neighbours and stand on alternate cells, like the squares of one
    // colour on a chessboard; the cells between them stay empty.
    if (peak_would_hide_something(cell) || around(Terrain::kRidge, cell) < 5) {
      if (random_.chance(3, 4)) stand(spr_crag, kBoulders, spot, look_.rocks);
    } else if ((cell.x + cell.y) % 2 == 0) {
      stand(spr_crag, kPeaks, spot, look_.rocks);
    }
  }

  /// A peak rises two cells, but lies under trees and under whatever walks.
  bool peak_would_hide_something(Cell foot) const {
    // Three cells wide and three high: for a foot at (5, 9), from (4, 7) to (6, 9).
    for (const Cell cell : CellRange{foot - Cell{1, 2}, foot + Cell{1, 0}}) {
      const Terrain terrain = ground_.terrain(cell);
      if (terrain == Terrain::kForest || terrain == Terrain::kRoad ||
          terrain == Terrain::kClearing) {
        return true;
      }
    }
    return false;
  }

  void sow_beach(Point spot) {
    if (landscape_.shore_depth(spot) > 8 && landscape_.turf_depth(spot) < -12 &&
        random_.chance(1, 2)) {
      lay_flat(kShells, spot, look_.rocks);
    }
  }

  void sow_sea(Point spot) {
    // Drawn first, which spares 27 of 28 sea cells the measuring of their depth.
    if (!random_.chance(1, 28)) return;
    const double offshore = -landscape_.shore_depth(spot);
    if (offshore > 28 && offshore < 90) stand(spr_searock, kReefs, spot, look_.rocks);
  }

  int around(Terrain terrain, Cell cell) const { return count(terrain, cell, kCellRing); }
  int sides_with(Terrain terrain, Cell cell) const { return count(terrain, cell, kCellSides); }
  int count(Terrain terrain, Cell cell, const auto& ways) const {
    return static_cast<int>(std::ranges::count_if(
        ways, [&](Cell way) { return ground_.terrain(cell + way) == terrain; }));
  }

  void lay_flat(Frames frames, Point spot, const Palette& palette) {
    lay(kGroundCoverDepth, spr_groundcover, frames, spot, palette);
  }
  // The depth falls by one with each half-cell row, on the same scale as the hills and mountains,
  // so that what stands lower comes in front. Flat cover shares one depth.
  void stand(const Sprite& sprite, Frames frames, Point foot, const Palette& palette) {
    lay(kDecorationDepth - static_cast<int>(foot.y) / kHalfCellSize, sprite, frames, foot, palette);
  }
  void lay(int depth, const Sprite& sprite, Frames frames, Point spot, const Palette& palette) {
    // Rounded down to whole pixels, and shifted so that the sprite's origin falls on the spot.
    const Point corner = Point{std::floor(spot.x), std::floor(spot.y)} - sprite.origin;
    tiles_.add(depth, {&sprite, random_.between(frames.first, frames.last), corner, &palette});
  }

  const IslandGround& ground_;
  const Landscape& landscape_;
  const ClimateLook& look_;
  Random& random_;
  TileLayers& tiles_;
};

}  // namespace

void lay_ground_cover(const IslandGround& ground, const Landscape& landscape, Random& random,
                      TileLayers& tiles) {
  Sower sower(ground, landscape, random, tiles);
  for (const Cell cell : ground.cells.cells()) sower.sow(cell);
}

}  // namespace oozeholm
