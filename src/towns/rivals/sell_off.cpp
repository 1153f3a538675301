#include "towns/rivals/sell_off.h"

#include <algorithm>
#include <vector>

#include "platform/full_array.h"
#include "towns/rivals/census.h"

namespace oozeholm {
namespace {

constexpr int kFewestPlots = 3;
/// What a territory of three, four and five plots keeps: farms, sources of resources, markets,
/// shrines, barracks, archery ranges.
constexpr FullArray<Census, kMostPlots - kFewestPlots + 1> kKept{
    {{{1, 1, 0, 0, 1, 1}}, {{1, 1, 1, 0, 1, 1}}, {{1, 1, 1, 1, 1, 1}}}};

}  // namespace

void sell_off(Game& game, const Town& town) {
  const int plots = town.totalbuildingplots;
  if (!is_rival(town.owner) || plots < kFewestPlots || plots > kMostPlots) return;

  const Census census = take_census(game, town, Counting::kNotOnSale);
  for (const BuildingKind kind : kBuildingKinds) {
    int surplus = std::min(census[kind] - kKept[plots - kFewestPlots][kind], plots);
    // The newest go first: a surplus comes from the turn that has just built one, and the
    // building that stood before it is finished and manned.
    std::vector<Building*> newest_first;
    for (Building& building : buildings_of(game, town, kind)) newest_first.push_back(&building);
    std::ranges::reverse(newest_first);
    for (Building* building : newest_first) {
      if (surplus <= 0) break;
      if (building->beingsold || building->plot < 1 || building->plot > kMostPlots) continue;
      building->beingsold = true;
      --surplus;
    }
  }
}

}  // namespace oozeholm
