/*
 * Gives each territory a town and plots, marking every chosen centre and its ring in the draft and
 * returning the plans. Each territory has a lottery of its free cells, and all are filled before
 * the first site is marked. A town is drawn first, then its plots, from the same lottery. The
 * lotteries read the live draft, so each mark closes cells to later draws. One Random serves all
 * choices, so an added or reordered draw changes what follows it.
 */
#include "generator/settlements.h"

#include "ground/half_cells.h"
#include "ground/sprites.h"
#include "platform/random.h"
#include "towns/town/plot.h"

namespace oozeholm {
namespace {

constexpr int kHighestGreyLevel = 7;
constexpr int kGarrisonSize = 44;

/// A territory keeps the plots it has after this many sites were too cramped.
constexpr int kMostCrampedSites = 500;
constexpr int kFirstCampPlot = 4;
constexpr std::array<Point, 2> kMineDropoffs{{{-20, 18}, {24, 20}}};

/// Territories up to this one have three tree zones, and later ones two: 32 in all.
constexpr int kLastWoodedTerritory = 8;

// The highest zone number of territories 1 to this one, so a territory's own zones start one above
// its predecessor's result. Territory 9 has 2 * 8 + 8 + 1 = 25 and 2 * 9 + 8 = 26.
constexpr int tree_zones_up_to(int territory) {
  return 2 * territory + std::min(territory, kLastWoodedTerritory);
}

/// Draws sites from a territory's land, in passes over its half-cells.
class SiteLottery {
 public:
  SiteLottery(const Draft& draft, int territory) : draft_(&draft), territory_(territory) {
    for (const Cell half : half_cells_of(draft)) {
      if (is_open(cell_holding(half))) tickets_.push_back(cell_holding(half));
    }
  }

  /// The border of the five by five cells around a site must be the territory's free land.
  bool is_roomy(Cell site) const {
    // The border alone reveals an overlap with a marked site: a three by three block with another
    // centre that reaches into this square also covers part of its border. Two rings thus keep at
    // least a cell between them.
    for (const Cell offset : CellRange{{-2, -2}, {2, 2}}) {
      const bool on_border = std::abs(offset.x) == 2 || std::abs(offset.y) == 2;
      if (on_border && !is_open(site + offset)) return false;
    }
    return true;
  }

  bool has_roomy_site() const {
    return std::ranges::any_of(tickets_,
                               [&](Cell site) { return is_open(site) && is_roomy(site); });
  }

  /// Goes on from where the last draw stopped. Some land must be free.
  Cell draw(Random& random) {
    while (true) {
      if (next_ == tickets_.size()) start_new_pass();
      const Cell site = tickets_[next_++];
      // Closed cells keep their tickets, four to a cell, so the odds go by the land at the start:
      // with 400 tickets, about one open ticket in 400 is taken.
      if (is_open(site) && random.up_to(static_cast<int>(tickets_.size())) == 0) return site;
    }
  }

  void start_new_pass() { next_ = 0; }

 private:
  bool is_open(Cell cell) const { return is_land_of((*draft_)[cell], territory_); }

  const Draft* draft_;
  int territory_;
  std::vector<Cell> tickets_;
  std::size_t next_ = 0;
};

void mark_site(Draft& draft, Cell centre, Terrain terrain) {
  draft[centre].terrain = terrain;
  for (const Cell offset : kCellRing) draft[centre + offset].terrain = Terrain::kClearing;
}

Defenders clan_defenders() {
  Defenders defenders{.watchtower = 2, .gatewall = true, .army = {}};
  defenders.army[UnitKind::kKing] = 1;
  return defenders;
}

Defenders draw_grey_defenders(Random& random) {
  const int works = random.up_to(5);
  // One draw from 0 to 5 settles both works: 4 gives watchtower 4 % 3 = 1 and a gatewall.
  Defenders defenders{.watchtower = works % 3, .gatewall = works >= 3, .army = {}};
  const int slingers = random.chance(1, 2) ? kGarrisonSize / 2 : 0;
  defenders.army[UnitKind::kSlinger] = slingers;
  defenders.army[UnitKind::kSlime] = kGarrisonSize - slingers;
  return defenders;
}

// A roomy site must exist, or the search would not end. Rejected sites leave no mark in the draft.
TownPlan found_town(Draft& draft, SiteLottery& sites, int territory, Clan owner, Random& random) {
  TownPlan town{.territory = territory, .owner = owner, .centre = sites.draw(random)};
  while (!sites.is_roomy(town.centre)) town.centre = sites.draw(random);
  mark_site(draft, town.centre, Terrain::kTownCentre);
  if (owner == Clan::kGrey) {
    town.level = random.between(1, kHighestGreyLevel);
    town.defenders = draw_grey_defenders(random);
  } else {
    town.defenders = clan_defenders();
  }
  return town;
}

MinePlan draw_mine(Cell centre, Random& random) {
  MinePlan mine;
  mine.face.entrance = centre.centre();
  mine.face.rails_to_the_right = random.up_to(1) == 1;
  mine.face.mountain = random.up_to(kMountains - 1);
  mine.face.mountain_to_the_right = random.up_to(1) == 1;
  mine.dropoff = random.pick(kMineDropoffs);
  return mine;
}

/// The town's next tree zone, or 0 for a plain plot.
int draw_treezone(const TownPlan& town, Random& random) {
  // Zones are handed out without gaps, so the highest one so far tells what is left. Territory 2
  // starts from 3 and may use 4, 5 and 6.
  int last_used = tree_zones_up_to(town.territory - 1);
  for (const PlotPlan& plot : town.plots) last_used = std::max(last_used, plot.treezone);
  const bool wooded = last_used < tree_zones_up_to(town.territory) && random.up_to(1) == 1;
  return wooded ? last_used + 1 : 0;
}

GreyBuildingPlan draw_grey_building(Random& random) {
  struct Choice {
    BuildingKind kind;
    int least_food;
    int most_food;
  };
  static constexpr Choice kChoices[] = {{BuildingKind::kFarm, 0, 19},
                                        {BuildingKind::kMarket, 21, 29},
                                        {BuildingKind::kShrine, 20, 40}};
  const Choice& choice = random.pick(kChoices);
  return {choice.kind, random.between(choice.least_food, choice.most_food)};
}

PlotPlan draw_plot(const TownPlan& town, Cell centre, Random& random) {
  const int number = static_cast<int>(town.plots.size()) + 1;
  if (number == kMostPlots && random.up_to(1) == 1) {
    return {.centre = centre, .occupant = draw_mine(centre, random)};
  }
  PlotPlan plot{.centre = centre, .treezone = draw_treezone(town, random)};
  if (town.owner != Clan::kGrey) return plot;
  // A camp is tried first, so from the fourth plot on a building has odds of 2/3 * 1/7, about one
  // in ten.
  if (number >= kFirstCampPlot && random.chance(1, 3)) {
    plot.occupant = draw_grey_defenders(random);
  } else if (random.chance(1, 7)) {
    plot.occupant = draw_grey_building(random);
  }
  return plot;
}

void lay_out_plots(Draft& draft, SiteLottery& sites, TownPlan& town, Random& random) {
  sites.start_new_pass();
  // Cramped sites are counted over the whole town, not for each plot.
  for (int cramped = 0; town.plots.size() < kMostPlots && cramped < kMostCrampedSites;) {
    const Cell site = sites.draw(random);
    if (sites.is_roomy(site)) {
      mark_site(draft, site, Terrain::kPlotCentre);
      town.plots.push_back(draw_plot(town, site, random));
    } else {
      ++cramped;
    }
  }
}

}  // namespace

// The first owner goes with territory 1. When nothing is returned, the towns of earlier
// territories are still marked in the draft, so another attempt needs a fresh one.
std::optional<std::vector<TownPlan>> settle_territories(Draft& draft, std::span<const Clan> owners,
                                                        Random& random) {
  // The odds go by a territory's size before anything is built.
  std::vector<SiteLottery> lotteries;
  for (int territory = 1; territory <= std::ssize(owners); ++territory) {
    lotteries.emplace_back(draft, territory);
  }

  std::vector<TownPlan> towns;
  for (SiteLottery& sites : lotteries) {
    if (!sites.has_roomy_site()) return std::nullopt;
    const int territory = static_cast<int>(towns.size()) + 1;
    towns.push_back(found_town(draft, sites, territory, owners[towns.size()], random));
    lay_out_plots(draft, sites, towns.back(), random);
  }
  return towns;
}

}  // namespace oozeholm
