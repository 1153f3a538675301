/*
 * Keeps the record of a town and runs its frame. In step the town looks after its stocks, retrains
 * collectors and answers requests for slimes; end_step then offers a remaining free collector to a
 * share trip. Workers on the road hold the town as their home and change its counts and stocks
 * directly, so held means goods that are here, while predicted also counts goods on their way.
 * Drawing reads the record without changing it.
 */
#include "towns/town/town.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "platform/fields.h"
#include "platform/full_array.h"
#include "towns/depths.h"
#include "towns/rivals/sell_off.h"
#include "towns/rivals/turn.h"
#include "towns/sprites.h"
#include "towns/territory.h"
#include "towns/town/defences.h"
#include "towns/town/set_up.h"
#include "towns/town/sharing.h"
#include "towns/town/upkeep.h"
#include "towns/workers/dispatch.h"

namespace oozeholm {
namespace {

// Indexed by level less one, so the order here is the order in which houses appear.
constexpr FullArray<Point, kHighestTownLevel> kHouseSpots{
    {{0, 0}, {-18, 0}, {18, 0}, {-9, -9}, {9, -9}, {-9, 9}, {9, 9}}};

struct PileSpot {
  int from_stock;
  Point offset;
  const Sprite& resources;
};
// Each pile appears from its own stock upward: 120 shows the first three, 150 all four, and above
// kMostStockShown none is drawn.
constexpr PileSpot kPileSpots[]{{30, {-13, -10}, spr_townslimeresources_wood},
                                {50, {13, -10}, spr_townslimeresources_mine},
                                {100, {-13, 10}, spr_townslimeresources_wood},
                                {150, {13, 10}, spr_townslimeresources_mine}};
constexpr int kMostStockShown = 300;

void draw_piles(Canvas& canvas, Good good, int stock, Point middle) {
  for (const PileSpot& spot : kPileSpots) {
    if (stock < spot.from_stock || stock > kMostStockShown) continue;
    canvas.sprite(good == Good::kFood ? spr_townslimefood : spot.resources, 0,
                  middle + spot.offset);
  }
}

void describe_stock(Fields& fields, const std::string& good, Stock& stock, Stagnation& stagnation) {
  fields.add("townslime" + good, stock.held);
  fields.add("predictedtownslime" + good, stock.predicted);
  fields.add("ailast" + good + "test", stagnation.last_seen);
  fields.add("aistagnant" + good, stagnation.incomes);
}

void describe_people(Fields& fields, Town& town) {
  fields.add("totalslimeworkersfree", town.totalslimeworkersfree);
  fields.add("slimeworkers", town.slimeworkers);
  fields.add("slimeresourcecolletors", town.slimeresourcecolletors);
  fields.add("slimeresourcecolletorsfree", town.slimeresourcecolletorsfree);
  fields.add("slimeresourcecolletorstochangetoslimeworkers",
             town.slimeresourcecolletorstochangetoslimeworkers);
  fields.add("slimeworkerhold", town.slimeworkerhold);
  fields.add("totalrequired", town.totalrequired);
}

void describe_works(Fields& fields, Town& town) {
  fields.add("townlevel", town.townlevel, 1, kHighestTownLevel);
  fields.add("predictedtownlevel", town.predictedtownlevel, 1, kHighestTownLevel);
  fields.add("watchtower", town.watchtower, 0, kMostWatchtowers);
  fields.add("drawwatchtower", town.drawwatchtower, 0, kMostWatchtowers);
  fields.add("gatewall", town.gatewall);
  fields.add("drawgatewall", town.drawgatewall);
  fields.add("barracksinzone", town.barracksinzone);
  fields.add("archeryinzone", town.archeryinzone);
}

}  // namespace

Town::Town() {
  sprite = &spr_town;
  depth = kTownDepth;
}

void Town::create(Game& game) {
  // The constructor takes no arguments, so owner and territory still have their defaults here.
  // What depends on them waits for the timer.
  arm(kSetUp, 1);
  game.room.create<MarkerPoint>(doorstep());
}

void Town::timer(Game& game, int which) {
  if (which == kSetUp) set_up(game, *this);
  if (which == kTurn) take_turn(game, *this);
  if (which == kSellOff) sell_off(game, *this);
}

void Town::step(Game& game) {
  // The order matters. Retraining comes before dispatch, so that a collector due to become a
  // worker is not sent on an errand first, and a rival can send the new worker in the same frame.
  // keep_up counts down the share hold that end_step tests.
  keep_up(game, *this);
  retrain_free_collectors();
  dispatch(game, *this);
}

// After dispatch, so workplaces have first call on the free collectors.
void Town::end_step(Game& game) { send_share_trip(game, *this); }

// Goods still on the road cannot be spent, so only what is held counts.
bool Town::can_pay(Cost cost) const {
  return townslimefood.held >= cost.food && townslimeresources.held >= cost.resources;
}

// Does not check the stocks: ask can_pay first. A negative cost adds goods, which is how earn
// works.
void Town::pay(Cost cost) {
  townslimefood.add(-cost.food);
  townslimeresources.add(-cost.resources);
}

void Town::take_collector_in() {
  // Counted as free before the retraining, so the one who has just come home can be the one who
  // changes.
  ++slimeresourcecolletorsfree;
  retrain_free_collectors();
}

// Changes as many as are both due and free. With 3 due and 2 free, 2 become workers and 1 stays
// due until another collector is home. Collectors and workers together keep their sum.
void Town::retrain_free_collectors() {
  int& due = slimeresourcecolletorstochangetoslimeworkers;
  const int changing = std::max(0, std::min(due, slimeresourcecolletorsfree));
  due -= changing;
  slimeresourcecolletorsfree -= changing;
  slimeresourcecolletors -= changing;
  slimeworkers += changing;
}

const ShareSlot* Town::slot_toward(const Town& other) const {
  const auto slot =
      std::ranges::find(sharing, &other, [](const ShareSlot& each) { return each.partner.get(); });
  return slot == sharing.end() ? nullptr : &*slot;
}

ShareSlot* Town::slot_toward(const Town& other) {
  // The cast is sound because this town is itself not const; the search is written only once.
  return const_cast<ShareSlot*>(std::as_const(*this).slot_toward(other));
}

void Town::draw(const Game&, Canvas& canvas) const {
  const Style look{.palette = palette_of(owner)};
  // Takes what stands, not what is ordered, so a tower or wall being built is not drawn as
  // finished.
  const Defences defences{position(), drawwatchtower, drawgatewall, infoselected, look.palette};
  // Houses with a negative y are drawn before the hall and the others after it, so that they
  // overlap rightly. At level 5 the houses of levels 4 and 5 lie behind, those of 2 and 3 in
  // front.
  const auto draw_houses = [&](bool behind) {
    for (int level = 2; level <= std::min(townlevel, kHighestTownLevel); ++level) {
      const Point spot = house_spot(level);
      if ((spot.y < 0) == behind) canvas.sprite(spr_house, 0, position() + spot, look);
    }
  };

  // Ordered but not yet standing.
  if (gatewall && !drawgatewall) canvas.sprite(spr_map_gatewallrearbeingbuilt, 0, position(), look);
  defences.draw_rear(canvas);
  if (infoselected) canvas.sprite(spr_townselected, townlevel - 1, position());
  draw_houses(true);
  canvas.sprite(spr_town, 0, position(), look);
  draw_houses(false);
  defences.draw_front(canvas);
  if (owner != Clan::kGreen) return;
  draw_piles(canvas, Good::kFood, townslimefood.held, position() + foodlocation);
  draw_piles(canvas, Good::kResources, townslimeresources.held, position() + resourcelocation);
}

void Town::describe(Fields& fields) {
  describe_owner(fields, owner);
  fields.add("linkedtotown", linkedtotown, kNoTerritory, kMostTerritories);
  fields.add("totalbuildingplots", totalbuildingplots);
  fields.add("selected", selected);
  fields.add("infoselected", infoselected);
  describe_stock(fields, "food", townslimefood, stagnation[Good::kFood]);
  describe_stock(fields, "resources", townslimeresources, stagnation[Good::kResources]);
  fields.add("foodlocationx", foodlocation.x);
  fields.add("foodlocationy", foodlocation.y);
  fields.add("resourcelocationx", resourcelocation.x);
  fields.add("resourcelocationy", resourcelocation.y);
  fields.add("addtotownforplayer", addtotownforplayer);
  fields.add("addincomes", addincomes);
  describe_works(fields, *this);
  describe_people(fields, *this);
  // Slots are named from 1, the way link_towns counts them.
  for (int number = 1; ShareSlot & slot : sharing) {
    const std::string name = "sharing" + std::to_string(number++);
    fields.show(name, slot.partner);
    fields.add_enum(name + "status", slot.status, Sharing::kResources);
    fields.show(name + "waypoint", slot.waypoint);
  }
  for (const char* unused : {"plot", "townbattlestats", "resourceblock"}) fields.show(unused, 0);
}

const Town* town_of(const Game& game, int territory) {
  const auto rules_it = [territory](const Town& town) { return town.linkedtotown == territory; };
  return game.room.all<Town>().where(rules_it).first();
}

Town* town_of(Game& game, int territory) {
  return const_cast<Town*>(town_of(std::as_const(game), territory));
}

// Replaces the whole slot at both towns, so an earlier partner, status and route point in it are
// lost. Slot 1 is index 0; a slot outside 1 to 6 makes at() throw before either town is changed.
void link_towns(Town& one, Town& other, int slot) {
  const auto index = static_cast<std::size_t>(slot - 1);
  one.sharing.at(index) = {.partner = other};
  other.sharing.at(index) = {.partner = one};
}

// A level out of range gets the nearest valid spot: 0 gives the hall's, like 1.
Point house_spot(int level) {
  return kHouseSpots[static_cast<std::size_t>(std::clamp(level, 1, kHighestTownLevel) - 1)];
}

}  // namespace oozeholm
