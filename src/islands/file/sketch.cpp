/*
 * Translates the words for places and shapes into points and cells. Words beginning with t look up
 * towns and plots already recorded, so these must have been read before. Every other place is a
 * pair of numbers, counted in cells or, after px:, in pixels.
 */
#include "islands/file/sketch.h"

#include <stdexcept>

#include "islands/file/shapes.h"

namespace oozeholm {

PlotName plot_name_in(std::string_view word) {
  // A word without a dot is split after its last character, which leaves the second number empty
  // and so makes it throw.
  const std::size_t dot = std::min(word.find('.'), word.size() - 1);
  return {whole_number_in(word.substr(0, dot)), whole_number_in(word.substr(dot + 1))};
}

Point IslandSketch::place(std::string_view word) const {
  if (word.starts_with("px:")) return pair_in(word.substr(3));
  // Counted in cells and moved to the middle: 3,2 is the centre of column 3, row 2.
  if (!word.starts_with('t')) return pair_in(word) * kCellSize + Cell{}.centre();
  word.remove_prefix(1);
  if (word.find('.') != word.npos) return island.plot(plot_name_in(word)).centre.centre();
  return town_spot(island.town(whole_number_in(word)).centre);
}

Point IslandSketch::standing_place(std::string_view word) const {
  const Point wish = place(word);
  // Named towns and plots are never moved to a road, nor is anything before road_spots is filled.
  if (word.starts_with('t') || road_spots.empty()) return wish;
  return std::ranges::min(road_spots, {}, [&](Point spot) { return distance(spot, wish); });
}

std::vector<Point> IslandSketch::places(Statement& statement) const {
  std::vector<Point> points{place(statement.word())};
  while (statement.has_words()) points.push_back(place(statement.word()));
  return points;
}

std::vector<Cell> IslandSketch::shape(Statement& statement) const {
  const auto width = statement.option("width");
  const std::vector<Point> points = places(statement);
  // The width is written in cells, while the brush wants pixels. Without a width the points are an
  // outline to fill.
  return width ? cells_brushed(points, number_in(*width) * kCellSize) : cells_within(points);
}

GroundCell& IslandSketch::dry_cell(Cell cell) {
  if (!is_water(ground().terrain(cell))) return ground().cells[cell];
  throw std::runtime_error(std::to_string(cell.x) + "," + std::to_string(cell.y) + " is water");
}

}  // namespace oozeholm
