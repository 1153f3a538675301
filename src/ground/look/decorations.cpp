/*
 * Lays the mine faces from positions given with the ground, then goes over the half-cells once and
 * draws a random number for each that is still land or islet. The number picks a decoration or
 * nothing, and the cells around must pass that decoration's test. The cells it takes become
 * clearings at once, which keeps later half-cells in the same pass from using them again.
 * Volcanoes also leave a crater point for the caller.
 */
#include "ground/look/decorations.h"

#include "ground/climate.h"
#include "ground/half_cells.h"
#include "ground/layers.h"
#include "ground/sprites.h"
#include "platform/random.h"
#include "platform/tiles.h"

namespace oozeholm {
namespace {

constexpr int kLastMountain = kMountains - 1;
// Kinds 0 to 3 are mountains and 4 to 6 volcanoes, so a volcano is any kind above `kLastMountain`,
// and kind 4 has the crater at index 0.
constexpr int kLastVolcano = kMountains + kVolcanoes - 1;
/// From the corner of each volcano's picture.
constexpr FullArray<Point, kVolcanoes> kCraters{{{36, -6}, {28, -6}, {31, -7}}};
constexpr int kRailDepth = 998458;
/// Pixels from a mine's entrance up to the top of each mountain.
constexpr FullArray<double, kMountains> kMineMountainHeights{{27, 25, 25, 26}};

/// Walks the half-cells once. Offsets count from the half-cell in hand.
class Decorator {
 public:
  Decorator(IslandGround& ground, Random& random, TileLayers& tiles)
      : cells_(ground.cells), look_(look_of(ground.climate)), random_(random), tiles_(tiles) {}

  std::vector<Point> decorate() && {
    for (const Cell half : half_cells_of(cells_)) {
      half_ = half;
      // A copy, made after earlier decorations did their work: a cell that one of them took reads
      // as a clearing here and matches neither case.
      here_ = at({});
      if (here_.terrain == Terrain::kLand) decorate_land();
      if (here_.terrain == Terrain::kIslet) decorate_islet();
    }
    return std::move(craters_);
  }

 private:
  /// What a decoration leaves of a cell.
  static constexpr Terrain kTaken = Terrain::kClearing;

  void decorate_land() {
    // Each decoration has one draw in 200. Hills and mountains then need one chance in four, so a
    // half-cell that fits gets either in 1 of 800 cases.
    const int draw = random_.up_to(199);
    if (draw == 0 && !amid_forest()) {
      const int kind = random_.up_to(3);
      // The palm is for islets; here its draw leaves the cell bare.
      if (take_for_small_tree() && kind < 3) lay_small_tree(kind + 1);
    } else if (draw == 1 && same({{-1, 0}, {2, 0}}) && same({{0, -1}, {1, 1}})) {
      if (random_.chance(1, 4)) lay_hill(half_.y % 2 != 0);
    } else if (draw == 2 && same({{0, -1}, {4, 1}}) && !any(Terrain::kRoad, {{0, -3}, {4, -2}})) {
      if (!random_.chance(1, 4)) return;
      // Two in three of these leave volcanoes out. The third picks among 7 kinds, so a mountain on
      // land is a volcano in 1/3 * 3/7 = 1/7 of cases.
      lay_mountain(random_.up_to(random_.chance(1, 3) ? kLastVolcano : kLastMountain));
    }
  }

  void decorate_islet() {
    const int draw = random_.up_to(49);
    if (draw <= 2) {
      const int kind = random_.up_to(3);
      if (take_for_small_tree()) lay_small_tree(kind);
    } else if (draw == 3 && same({{1, 0}, {1, 0}}) && !any(kTaken, {{0, -1}, {1, -1}})) {
      lay_hill(half_.y % 2 != 0 && same({{0, 1}, {0, 1}}));
    } else if (draw == 4 && same({{0, 0}, {3, 1}}) && at({4, 0}).terrain != kTaken) {
      lay_mountain(random_.up_to(kLastVolcano));
    }
  }

  bool take_for_small_tree() {
    // A tree in an even column stands 4 pixels lower, so the half-cell below must have the same
    // terrain.
    if (half_.x % 2 == 0 && at({0, 1}).terrain != here_.terrain) return false;
    take(1);
    return true;
  }

  void lay_small_tree(int frame) {
    lay({&spr_smalltree, frame, {0, half_.x % 2 == 0 ? 4.0 : -4.0}, &look_.plants});
  }

  void lay_hill(bool room_below) {
    take(2);
    // The shift runs from -8 to 8 with room below, otherwise from -8 to -3.
    lay({&spr_hill, 0, {0, random_.up_to(room_below ? 16 : 5) - 8.0}, &look_.plants});
  }

  void lay_mountain(int kind) {
    take(4);
    const bool raised = cell_holding(half_).x % 2 != 0;
    const Point offset{-5, raised ? -18.0 : -8.0};
    lay({&kMountainSprites[kind], 0, offset, &look_.rocks}, raised ? 1 : 0);
    if (kind > kLastMountain) {
      craters_.push_back(corner_of_half(half_) + offset + kCraters[kind - kLastMountain - 1]);
    }
  }

  // The depth falls by one with each row down, so that lower things come in front; `farther` sets
  // a raised mountain one row back.
  void lay(Tile tile, int farther = 0) {
    tile.corner = tile.corner + corner_of_half(half_);
    tiles_.add(kDecorationDepth - half_.y + farther, tile);
  }

  GroundCell& at(Cell offset) { return cells_[cell_holding(half_ + offset)]; }

  // Counts half-cells but marks whole cells, and only in the row of the half-cell in hand: 4 from
  // an odd column touch three cells.
  void take(int half_cells) {
    for (int x = 0; x < half_cells; ++x) at({x, 0}).terrain = kTaken;
  }

  bool same(CellRange offsets) {
    for (const Cell offset : offsets) {
      const GroundCell& cell = at(offset);
      if (cell.terrain != here_.terrain || cell.territory != here_.territory) return false;
    }
    return true;
  }

  bool any(Terrain terrain, CellRange offsets) {
    for (const Cell offset : offsets) {
      if (at(offset).terrain == terrain) return true;
    }
    return false;
  }

  bool amid_forest() {
    return std::ranges::all_of(kCellRing, [&](Cell way) {
      return at({3 * way.x, 3 * way.y}).terrain == Terrain::kForest;
    });
  }

  CellGrid<GroundCell>& cells_;
  const ClimateLook& look_;
  Random& random_;
  TileLayers& tiles_;
  Cell half_;
  GroundCell here_;
  std::vector<Point> craters_;
};

void lay_mine_face(const MineFace& face, const Palette& rocks, TileLayers& tiles) {
  const Point rails[]{{face.rails_to_the_right ? -5.0 : -6.0, 7},
                      {face.rails_to_the_right ? -4.0 : -7.0, 11}};
  for (const Point rail : rails) tiles.add(kRailDepth, {&spr_minerail, 0, face.entrance + rail});
  const Point corner{face.mountain_to_the_right ? -29.0 : -41.0,
                     -kMineMountainHeights[face.mountain]};
  tiles.add(kDecorationDepth - static_cast<int>(face.entrance.y) / kHalfCellSize,
            {&kMountainSprites[face.mountain], 0, face.entrance + corner, &rocks});
}

}  // namespace

std::vector<Point> lay_decorations(IslandGround& ground, Random& random, TileLayers& tiles) {
  for (const MineFace& face : ground.mine_faces) {
    lay_mine_face(face, look_of(ground.climate).rocks, tiles);
  }
  return Decorator(ground, random, tiles).decorate();
}

}  // namespace oozeholm
