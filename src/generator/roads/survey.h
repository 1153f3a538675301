// Finds the course of a road, around what it may not cross.
#pragma once

#include "generator/draft.h"
#include "generator/island_plan.h"

namespace oozeholm {

class Random;

class RoadSurvey {
 public:
  /// Bars the water, the corners of each town, and each plot's ring but for one entrance.
  RoadSurvey(const Draft& draft, const std::vector<TownPlan>& towns, Random& random);

  bool barred(Cell cell) const { return barred_[cell] != 0; }

  /// The cells of a shortest way, without diagonal steps. Empty when there is none.
  std::vector<Cell> course(Cell from, Cell to) const;

 private:
  CellGrid<int> count_steps(Cell start, Cell goal) const;

  CellGrid<char> barred_;
};

}  // namespace oozeholm
