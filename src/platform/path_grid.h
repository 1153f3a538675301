// Shortest paths over a grid of one-pixel cells whose obstacles never change.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/bit_grid.h"
#include "platform/path.h"

namespace oozeholm {

/// A shortest path bends only where it rounds an obstacle, so the search runs over the obstacles'
/// corners and not over the millions of cells between them.
class PathGrid {
 public:
  /// Blocked everywhere.
  PathGrid() = default;
  /// The area's edges lie on whole pixels. A cell is blocked when an obstacle overlaps it.
  PathGrid(const Box& area, std::span<const Box> obstacles);

  /// Also true outside the area.
  bool blocked(Point point) const;

  /// In straight and diagonal steps that cut no corner. Nothing when either end is blocked or no
  /// way joins them.
  std::optional<Path> shortest_path(Point from, Point to) const;

 private:
  struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr auto operator<=>(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator*(Cell a, int factor) { return {a.x * factor, a.y * factor}; }
  };
  /// From the first cell up to, but without, the column and row of `end`.
  struct Block {
    Cell first;
    Cell end;
  };

  /// The length of the way to a place from each of a few far-flung corners, the beacons. Two
  /// places lie at least as far apart as their surveys differ, which keeps a search off wrong
  /// roads.
  using Survey = std::array<double, 8>;

  /// The length of the shortest way between two cells if nothing were in it.
  static double open_length(Cell a, Cell b);
  /// Where the way that goes diagonally first and straight afterwards turns.
  static Cell bend_between(Cell from, Cell to);

  Cell cell_at(Point point) const;
  Point point_of(Cell cell) const;
  bool is_blocked(Cell cell) const { return blocked_.test(cell.x, cell.y); }
  bool can_step(Cell from, Cell way) const;
  void add_stops(const Block& block);
  void find_corners(const Block& block);

  int steps_to_stop(Cell from, Cell way) const;
  std::size_t corner_index(Cell cell) const;
  std::vector<std::size_t> corners_in_reach(Cell from) const;
  void sweep(Cell from, Cell diagonal, std::vector<std::size_t>& found) const;
  bool open_way(Cell from, Cell to) const;

  std::vector<double> lengths_from(std::size_t corner) const;
  void survey_from_beacons();
  Survey survey_of(Cell cell, std::span<const std::size_t> in_reach) const;
  double least_length(std::size_t corner, Cell goal, const Survey& goal_survey) const;
  std::optional<std::vector<Cell>> search(Cell from, Cell to) const;

  Box area_;
  BitGrid blocked_;
  /// Blocked cells and corners, by rows and by columns.
  BitGrid stops_across_, stops_down_;
  /// The free cells that touch a jutting corner of an obstacle diagonally, sorted.
  std::vector<Cell> corners_;
  /// For each corner, those that it reaches by an open way that passes no other.
  std::vector<std::vector<std::size_t>> neighbours_;
  std::vector<Survey> surveys_;  ///< Of each corner.
};

}  // namespace oozeholm
