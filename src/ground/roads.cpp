/*
 * Turns road cells into three things: a winding line to paint, named pieces for the room and spots
 * where armies stand. The line comes from knots, which are road cells and centres with their
 * neighbours; they are smoothed over several rounds and then joined by short stretches. Pieces and
 * spots come straight from the pattern of neighbouring cells, through one table of shapes. The two
 * meet in road_spot, which limits how far smoothing may move a knot.
 */
#include "ground/roads.h"

#include <bit>

#include "ground/noise.h"

namespace oozeholm {
namespace {

/// Pixels by which a road may miss the spot of one of its cells.
constexpr double kGreatestSwerve = 9;
// A double, so that its division by the number of rounds gives 1.75 and not 1.
constexpr double kWinding = 7;
constexpr int kSmoothingRounds = 4;
constexpr int kStretchesPerBend = 3;

// An empty name means that no piece is placed. The spot counts from the cell's top left corner.
struct RoadShape {
  std::string_view piece;
  std::string_view town_piece;
  Point spot{15, 15};
};

/// By the sides that have road: 1 for left, 2 for right, 4 for up and 8 for down.
constexpr RoadShape kShapes[]{
    {"", ""},
    {"obj_pathS2", ""},
    {"obj_pathS2", ""},
    {"obj_pathS2", "obj_pathtownLR"},
    {"obj_pathS1", ""},
    {"obj_pathBR", "obj_pathtownLU", {10, 10}},
    {"obj_pathBL", "obj_pathtownRU", {21, 10}},
    {"obj_pathTshapeU", "obj_pathtownLUR"},
    {"obj_pathS1", ""},
    {"obj_pathTR", "obj_pathtownLD", {10, 21}},
    {"obj_pathTL", "obj_pathtownRD", {21, 21}},
    {"obj_pathTshapeD", "obj_pathtownLDR"},
    {"obj_pathS1", "obj_pathtownUD"},
    {"obj_pathTshapeL", "obj_pathtownLUD"},
    {"obj_pathTshapeR", "obj_pathtownRUD"},
    {"obj_pathcross", "obj_pathtownALL"},
};

/// By the side on which the plot's centre lies.
constexpr std::string_view kEntrancePieces[]{"obj_pathcenterR", "obj_pathcenterL",
                                             "obj_pathcenterD", "obj_pathcenterU"};
// For a side of a plot that has no road. The index is the side, as in kEntrancePieces.
constexpr std::string_view kClosingPieces[]{"obj_pathcenterLnogap", "obj_pathcenterRnogap",
                                            "obj_pathcenterUnogap", "obj_pathcenterDnogap"};
constexpr std::pair<std::string_view, Cell> kCornerPieces[]{{"obj_pathcornerTL", {-1, -1}},
                                                            {"obj_pathcornerTR", {1, -1}},
                                                            {"obj_pathcornerBL", {-1, 1}},
                                                            {"obj_pathcornerBR", {1, 1}}};

// Sets one bit for each side, in the order of kCellSides, which has to match the order that
// kShapes is written in. Road to the left and above gives 1 + 4 = 5, which is the bend obj_pathBR
// with its spot at 10, 10.
unsigned sides_with(Terrain terrain, const IslandGround& ground, Cell cell) {
  unsigned sides = 0;
  for (std::size_t side = 0; side < kCellSides.size(); ++side) {
    if (ground.terrain(cell + kCellSides[side]) == terrain) sides |= 1U << side;
  }
  return sides;
}

// Counts road neighbours only. A road cell between another road cell and a centre thus has the
// shape of a road's end.
const RoadShape& shape_at(const IslandGround& ground, Cell cell) {
  return kShapes[sides_with(Terrain::kRoad, ground, cell)];
}

// The four corners are placed in any case, the closing pieces only where no road comes in.
void add_plot_pieces(const IslandGround& ground, Cell centre, std::vector<RoadPieceSpot>& pieces) {
  for (const auto& [name, way] : kCornerPieces) pieces.push_back({name, (centre + way).corner()});
  for (std::size_t side = 0; side < kCellSides.size(); ++side) {
    const Cell cell = centre + kCellSides[side];
    if (ground.terrain(cell) != Terrain::kRoad) {
      pieces.push_back({kClosingPieces[side], cell.corner()});
    }
  }
}

/// A road cell or a centre, and those that it joins.
struct Knot {
  Cell cell;
  // In the order of kCellSides. Two knots side by side list each other.
  std::vector<Cell> neighbours;
};

std::vector<Knot> knots_of(const IslandGround& ground) {
  const auto is_knot = [&](Cell cell) {
    return ground.terrain(cell) == Terrain::kRoad || is_centre(ground.terrain(cell));
  };
  std::vector<Knot> knots;
  for (const Cell cell : ground.cells.cells()) {
    if (!is_knot(cell)) continue;
    Knot& knot = knots.emplace_back(Knot{cell, {}});
    for (const Cell side : kCellSides) {
      if (is_knot(cell + side)) knot.neighbours.push_back(cell + side);
    }
  }
  return knots;
}

/// Four road cells in a square make one wide place, and not a ring around a speck of grass.
bool heads_block(const IslandGround& ground, Cell top_left) {
  for (const Cell cell : CellRange{top_left, top_left + Cell{1, 1}}) {
    if (ground.terrain(cell) != Terrain::kRoad) return false;
  }
  return true;
}

Point halfway(Point a, Point b) { return (a + b) * 0.5; }

// Leaves a nearby point alone and draws a farther one back along the same line. With a reach of 9,
// a point 12 away is scaled by 0.75. The division is reached only when the gap exceeds the reach,
// so it can't be zero.
Point at_most(double reach, Point from, Point point) {
  const double gap = distance(from, point);
  return gap <= reach ? point : from + (point - from) * (reach / gap);
}

/// Pulls each knot toward its neighbours, as if the road were a rope.
CellGrid<Point> smoothed_places(const IslandGround& ground, const std::vector<Knot>& knots) {
  // Cells that are no knots keep an unused default place, since neighbours are knots themselves.
  CellGrid<Point> places(ground.cells.columns(), ground.cells.rows());
  for (const Knot& knot : knots) places[knot.cell] = knot.cell.centre();
  for (int round = 1; round <= kSmoothingRounds; ++round) {
    // Places change within the round, so a later knot already feels the moves of the earlier ones.
    // The order of the knots is part of the result.
    for (const auto& [cell, neighbours] : knots) {
      // Road ends and centres stay put in the middle of their cells and anchor the rope.
      if (neighbours.size() < 2 || is_centre(ground.terrain(cell))) continue;
      Point sum;
      for (const Cell neighbour : neighbours) sum = sum + places[neighbour];
      const Point pulled =
          halfway(places[cell], sum * (1.0 / static_cast<double>(neighbours.size())));
      // Two nearly equal spans give two separate patterns, so that x and y don't sway together.
      // The sample is taken at the cell's fixed centre, and so a knot is pushed the same way in
      // each round.
      const Point sway{noise(cell.centre(), 130), noise(cell.centre(), 131)};
      places[cell] = at_most(kGreatestSwerve, road_spot(ground, cell),
                             pulled + sway * (kWinding / kSmoothingRounds));
    }
  }
  return places;
}

// Follows a quadratic curve that starts at `from`, leans toward `corner` without touching it and
// ends at `to`. From 0, 0 by 10, 0 to 10, 10, the first of three steps ends near 5.6, 1.1.
void add_bend(Point from, Point corner, Point to, std::vector<Stretch>& course) {
  Point last = from;
  for (int step = 1; step <= kStretchesPerBend; ++step) {
    const double t = 1.0 * step / kStretchesPerBend;
    // The weights add up to 1. At the last step t is exactly 1, which leaves `to` alone, so the
    // next knot's line joins without a gap.
    const Point next = from * ((1 - t) * (1 - t)) + corner * (2 * t * (1 - t)) + to * (t * t);
    course.push_back({last, next});
    last = next;
  }
}

}  // namespace

// Finds the nearest point of the line and clamps it to the ends. From 0, 0 to 10, 0, the point 13,
// 4 gives 1.3 along, clamped to 1, and so a distance of 5.
double Stretch::distance_to(Point point) const {
  const Point way = to - from;
  const Point offset = point - from;
  // The tiny addend keeps a stretch of no length from dividing zero by zero. The obstacles use
  // such stretches as round spots.
  const double along = (offset.x * way.x + offset.y * way.y) / (squared_distance(from, to) + 1e-9);
  return distance(offset, way * std::clamp(along, 0.0, 1.0));
}

Box Stretch::box() const {
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
          std::max(from.y, to.y)};
}

// Each knot draws only its own half of a link, up to the midpoint, where the neighbour's half
// meets it. Two neighbours make a bend, and any other number makes spokes from the knot.
std::vector<Stretch> road_course(const IslandGround& ground) {
  const std::vector<Knot> knots = knots_of(ground);
  const CellGrid<Point> places = smoothed_places(ground, knots);
  std::vector<Stretch> course;
  for (const auto& [cell, neighbours] : knots) {
    const Point here = places[cell];
    const auto toward = [&](Cell neighbour) { return halfway(here, places[neighbour]); };
    // A diagonal across the four cells fills the middle that their outer links would leave open.
    if (heads_block(ground, cell)) course.push_back({here, places[cell + Cell{1, 1}]});
    if (neighbours.size() == 2) {
      add_bend(toward(neighbours[0]), here, toward(neighbours[1]), course);
    } else {
      for (const Cell neighbour : neighbours) course.push_back({here, toward(neighbour)});
    }
  }
  return course;
}

Point road_spot(const IslandGround& ground, Cell cell) {
  return cell.corner() + shape_at(ground, cell).spot;
}

// A road cell without any road neighbour is left out as well.
std::vector<Point> marker_spots(const IslandGround& ground) {
  std::vector<Point> spots;
  for (const Cell cell : ground.cells.cells()) {
    if (ground.terrain(cell) == Terrain::kRoad && sides_with(Terrain::kRoad, ground, cell) != 0 &&
        sides_with(Terrain::kTownCentre, ground, cell) == 0 &&
        sides_with(Terrain::kPlotCentre, ground, cell) == 0) {
      spots.push_back(road_spot(ground, cell));
    }
  }
  return spots;
}

std::vector<RoadPieceSpot> road_pieces(const IslandGround& ground) {
  std::vector<RoadPieceSpot> pieces;
  for (const Cell cell : ground.cells.cells()) {
    const Terrain terrain = ground.terrain(cell);
    std::string_view name;
    // A plot centre adds its own pieces here and leaves the name empty, so nothing more is added
    // for it below.
    if (terrain == Terrain::kPlotCentre) add_plot_pieces(ground, cell, pieces);
    if (terrain == Terrain::kTownCentre) name = shape_at(ground, cell).town_piece;
    if (terrain == Terrain::kRoad) {
      name = shape_at(ground, cell).piece;
      const unsigned plots = sides_with(Terrain::kPlotCentre, ground, cell);
      // The lowest bit wins when several plots touch the cell. A plot below alone gives 8, hence
      // index 3. A cell without road neighbours has no name and gets no entrance either.
      if (!name.empty() && plots != 0) name = kEntrancePieces[std::countr_zero(plots)];
    }
    if (!name.empty()) pieces.push_back({name, cell.corner()});
  }
  return pieces;
}

}  // namespace oozeholm
