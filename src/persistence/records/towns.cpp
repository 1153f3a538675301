/*
 * Describes the records of camps, towns, construction sites, sharing arrows and plot icons as
 * calls in file order. Saving and restoring run the same calls, so inserting or moving one changes
 * the layout for both. Only towns have a settling step here, which rebuilds the worker numbers
 * from the level and the collectors just read and puts the owner on the map.
 */
#include "persistence/records/towns.h"

#include <algorithm>

#include "map/armies/capture.h"
#include "towns/territory.h"

namespace oozeholm {
namespace {

constexpr int kMostSlimes = kSlimesPerLevel * kHighestTownLevel;
constexpr double kFullTurn = 360;

void share_fields(Record& record, Town& town) {
  for (ShareSlot& slot : town.sharing) {
    if (slot.partner) {
      record.choice(slot.status, Sharing::kResources);
    } else {
      // A slot without a partner still takes its field, so that the fields of the other slots stay
      // in place.
      record.write_only(0);
    }
  }
}

}  // namespace

void camp_fields(Game&, Record& record, Camp& camp) {
  record.count(camp.linkedtotown, kMostTerritories);  // 3
  record.count(camp.totalbuildingplots, kMostPlots);
  record.count(camp.plot, kMostPlots);
  record.count(camp.watchtower, kMostWatchtowers);
  record.flag(camp.gatewall);
}

void town_fields(Game&, Record& record, Town& town) {
  record.count(town.watchtower, kMostWatchtowers);  // 3
  record.count(town.drawwatchtower, kMostWatchtowers);
  record.flag(town.gatewall);
  record.flag(town.drawgatewall);
  record.ordinal(town.townlevel, kHighestTownLevel);
  record.ordinal(town.predictedtownlevel, kHighestTownLevel);
  record.owner(town.owner);  // 9 to 13
  record.count(town.addincomes, kTurnsPerIncome - 1);
  for (const Good good : kGoods) {  // 15 to 18
    record.count(town.stock(good).held);
    record.write_only(town.stock(good).predicted);
  }
  record.count(town.barracksinzone, kMostPlots);  // 19
  record.count(town.archeryinzone, kMostPlots);
  record.write_only(town.slimeworkers);
  record.count(town.slimeresourcecolletors, kMostSlimes);
  record.count(town.slimeresourcecolletorstochangetoslimeworkers, kMostSlimes);
  record.write_only(town.slimeresourcecolletorsfree);
  record.write_only(town.slimeworkerhold);  // 25
  record.count(town.totalrequired);
  record.count(town.addtotownforplayer, kDripFrames);
  share_fields(record, town);  // 28 to 33
}

void settle_town(Game& game, Town& town, const Record&) {
  // With nobody on the road after a restore, what a town expects to have is what it holds.
  for (const Good good : kGoods) town.stock(good).predicted = town.stock(good).held;
  // Left at 0, the population would let a rival's first settlers come a second time.
  town.totalslimeworkersfree = kSlimesPerLevel * town.predictedtownlevel;
  // A population of 10 with 3 collectors leaves 7 workers at home. The player's workplaces settle
  // later and take their own workers from this number.
  town.slimeworkers = std::max(0, town.totalslimeworkersfree - town.slimeresourcecolletors);
  town.slimeresourcecolletorsfree = town.slimeresourcecolletors;
  town.slimeworkerhold = 1;
  show_owner(game, town.linkedtotown, town.owner);
  move_attack_points(game, town, town.owner);
}

void site_fields(Game&, Record& record, ConstructionSite& site) {
  record.flag(site.beingcreated);  // 3
  record.frame(site);
  // The work is given when a site is created, before its fields are read, so it can decide here
  // whether there is a field 5.
  if (site.work == TownWork::kWatchtower) record.ordinal(site.tower, kMostWatchtowers);
}

void arrow_fields(Game&, Record& record, SharingArrow& arrow) {
  record.choice(arrow.arrowimage, Sharing::kResources);  // 3
  record.real(arrow.image_angle, 0, kFullTurn);
  record.sprite(arrow);
}

void plot_icon_fields(Game&, Record& record, PlotIcon& icon) {
  record.owner(icon.owner);  // 3 to 7
  record.flag(icon.availableresourcesonplot);
}

}  // namespace oozeholm
