/*
 * Paints a small island written out as text and checks what comes of it, for the eye and for the
 * game. The fixture paints it afresh for each test: the pictures go into the tile layers, while
 * road pieces, markers, obstacles and trees come back as lists of spots. Some tests compare these
 * lists with the ground they came from, others read colours back by painting patches from a
 * layer's mural. The walking test joins the two, as it finds a path around the obstacles and looks
 * up the colour under its bends.
 */
#include "ground/painter.h"

#include <gmock/gmock.h>

#include "ground/layers.h"
#include "platform/mural.h"
#include "platform/path_grid.h"
#include "platform/random.h"
#include "platform/tiles.h"

namespace oozeholm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Territory 1 lies left of column 9, and territory 2 from there on.
IslandGround sample_ground() {
  constexpr std::string_view kRows[]{
      "                  ",  //
      "                  ",  //
      "  ..............  ",  //
      "  ..........fff.  ",  //
      "  ..ooo.....fPf.  ",  //
      "  ..oT###...f#f.  ",  //
      "  ..ooo.#....#..  ",  //
      "  ......######..  ",  //
      "  ..............  ",  //
      "                  ",  //
      "                  ",
  };
  // A letter's position is its terrain's number, so letters that the rows do not use must still
  // hold their places.
  constexpr std::string_view kLetters = " ,:.^f#oTP";  // In the order of the terrains.
  IslandGround ground{.cells = {18, 11}, .mine_faces = {}};
  for (const Cell cell : ground.cells.cells()) {
    const char letter = kRows[cell.y][static_cast<std::size_t>(cell.x)];
    const int territory = letter == ' ' ? 0 : cell.x < 9 ? 1 : 2;
    ground.cells[cell] = {static_cast<Terrain>(kLetters.find(letter)), territory,
                          letter == 'f' ? 7 : 0};
  }
  return ground;
}

class Painter : public testing::Test {
 protected:
  /// Red, green, blue and alpha of a layer at a point.
  std::vector<std::uint8_t> pixel(int depth, Point at) const {
    MuralPatch patch(at, 1, 1);
    tiles.layers().at(depth).mural->paint(patch);
    return patch.bytes();
  }

  std::vector<std::string_view> pieces_at(Cell cell) const {
    std::vector<std::string_view> names;
    for (const auto& [name, corner] : spots.road_pieces) {
      if (corner == cell.corner()) names.push_back(name);
    }
    return names;
  }

  // Fields are initialised from top to bottom, and painting needs the ground, the random numbers
  // and the tiles, so spots must stay last.
  IslandGround ground = sample_ground();
  Random random{1};
  TileLayers tiles;
  GroundSpots spots = paint_ground(ground, random, tiles);
};

TEST_F(Painter, RoadCellsGetPiecesAndMarkersByTheirShape) {
  // The road comes from the left and turns down here, like the top right corner of a loop. At (13,
  // 7) it comes from the left and turns up.
  EXPECT_THAT(pieces_at({8, 5}), ElementsAre("obj_pathTR"));
  EXPECT_THAT(spots.markers, Contains(Cell{8, 5}.corner() + Point{10, 21}));
  EXPECT_THAT(pieces_at({13, 7}), ElementsAre("obj_pathBR"));
  EXPECT_THAT(spots.markers, Contains(Cell{13, 7}.corner() + Point{10, 10}));

  EXPECT_THAT(pieces_at({5, 5}), ElementsAre()) << "a town with one road";
  EXPECT_THAT(pieces_at({13, 5}), ElementsAre("obj_pathcenterD"));
  EXPECT_THAT(pieces_at({12, 4}), ElementsAre("obj_pathcenterLnogap"));
  for (const Cell beside_centre : {Cell{6, 5}, Cell{13, 5}}) {
    EXPECT_THAT(spots.markers, Not(Contains(road_spot(ground, beside_centre))));
  }
}

TEST_F(Painter, WalkersReachEveryMarkerAndStayOnTheDrawnRoad) {
  const PathGrid grid(Box::from_corner({}, ground.cells.size()), spots.obstacles);
  const Point town = Cell{5, 5}.centre();
  for (const Point marker : spots.markers) EXPECT_TRUE(grid.shortest_path(town, marker));
  // The open land between the town's road and the plot's is closed, so the way has to go down and
  // round by row 7.
  EXPECT_TRUE(grid.blocked(Cell{10, 5}.centre()));

  const auto path = grid.shortest_path(town, Cell{13, 4}.centre());
  ASSERT_TRUE(path);
  for (const Point bend : path->points()) {
    const auto colour = pixel(kTerrainDepth, bend);
    // Grass is at least as green as it is red, so more red than green means the drawn road.
    EXPECT_GT(colour[0], colour[1]) << "grass at " << bend.x << "," << bend.y;
  }
}

TEST_F(Painter, TreesStandInTheirZoneAndLeaveThePlotRoom) {
  EXPECT_FALSE(spots.trees.empty());
  for (const auto& [foot, zone] : spots.trees) {
    EXPECT_EQ(zone, 7);
    EXPECT_EQ(ground.terrain(cell_at(foot)), Terrain::kForest);
    // The forest covers rows 3 to 5, and row 4 is the plot's own.
    EXPECT_NE(cell_at(foot).y, 4) << "beside the plot";
  }
}

TEST_F(Painter, ABorderShowsOnItsOwnSideAndNotTowardTheSea) {
  const auto strongest = [&](int territory, double from, double to) {
    int alpha = 0;
    for (double x = from; x < to; ++x) {
      alpha = std::max<int>(alpha, pixel(colour_depth(Clan::kRed, territory), {x, 180})[3]);
    }
    return alpha;
  };
  const double border = 9 * kCellSize;
  EXPECT_GT(strongest(1, border - 16, border + 16), 200);
  EXPECT_GT(strongest(2, border - 16, border + 16), 200);
  // From 16 pixels inside the neighbour's land onward, nothing of this territory's colour may be
  // left.
  EXPECT_EQ(strongest(1, border + 16, border + 60), 0);
  EXPECT_EQ(strongest(1, 0, 140), 0);
  EXPECT_FALSE(tiles.layers().contains(share_target_depth(1)));
}

TEST_F(Painter, PatchesMeetWithoutASeamAtAnyScale) {
  constexpr int kSide = 96;
  for (const double scale : {0.67, 1.0, 1.55}) {
    const auto paint = [&](int column, int row, int side) {
      // The corner is in units of the ground and the side in pixels: at scale 0.67, patches of 96
      // pixels begin about 143 units apart.
      MuralPatch patch(Point{1.0 * column, 1.0 * row} * (kSide / scale), side, scale);
      tiles.layers().at(kTerrainDepth).mural->paint(patch);
      EXPECT_EQ(patch.cover(), MuralPatch::Cover::kAll);
      return patch.bytes();
    };
    const auto whole = paint(0, 0, 4 * kSide);
    int worst = 0;
    for (const auto [column, row] : CellRange{{0, 0}, {3, 3}}) {
      const auto part = paint(column, row, kSide);
      for (const auto [byte, y] : CellRange{{0, 0}, {4 * kSide - 1, kSide - 1}}) {
        // A row of a part has 384 bytes, and a row of the whole has four such stretches. Column 1,
        // row 1, y 0 and byte 0 give (96 * 4 + 1) * 384 = 147840.
        const int in_whole = ((row * kSide + y) * 4 + column) * 4 * kSide + byte;
        worst =
            std::max(worst, std::abs(whole.begin()[in_whole] - part.begin()[y * 4 * kSide + byte]));
      }
    }
    EXPECT_LE(worst, 1) << "at scale " << scale;
  }
}

}  // namespace
}  // namespace oozeholm
