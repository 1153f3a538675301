/*
 * Looks up towns by territory and plots by name. The first match counts, and a missing one throws,
 * so callers need not check the reference.
 */
#include "islands/island_records.h"

#include <stdexcept>
#include <utility>

namespace oozeholm {

// as_const picks the const overload, without which this would call itself. Casting the result back
// is allowed, as this object is not const.
TownRecord& IslandRecords::town(int territory) {
  return const_cast<TownRecord&>(std::as_const(*this).town(territory));
}

const TownRecord& IslandRecords::town(int territory) const {
  for (const TownRecord& each : towns) {
    if (each.start.territory == territory) return each;
  }
  throw std::runtime_error("there is no town " + std::to_string(territory));
}

const PlotRecord& IslandRecords::plot(PlotName name) const {
  const auto found = std::ranges::find(plots, name, &PlotRecord::name);
  if (found != plots.end()) return *found;
  throw std::runtime_error("territory " + std::to_string(name.territory) + " has no plot " +
                           std::to_string(name.number));
}

}  // namespace oozeholm
