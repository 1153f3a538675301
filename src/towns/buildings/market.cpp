/*
 * Sells the food and resources that collectors bring, one coin for one good, as workers put in
 * their frames. `trading` decides which goods are sold and also which are ordered from the town,
 * so a good that is switched off stays in store. `keep_up` turns the stock into the few piles on
 * show, which `draw_goods` and `describe` then read.
 */
#include "towns/buildings/market.h"

#include <algorithm>

#include "core/game.h"
#include "platform/fields.h"
#include "towns/indicators.h"
#include "towns/island.h"
#include "towns/sprites.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr int kGoodsPerPile = 10;
constexpr int kCoinsPerSign = 5;
constexpr Point kAboveAwning{0, -30};

constexpr std::pair<const char*, Trading> kTradingNames[]{{"tradingall", Trading::kAll},
                                                          {"tradingfood", Trading::kFood},
                                                          {"tradingresources", Trading::kResources},
                                                          {"tradingnone", Trading::kNone}};

// Rounds up, so that a single good already shows a pile: 1 and 10 give one pile, 11 gives two.
int piles_for(int amount) { return (amount + kGoodsPerPile - 1) / kGoodsPerPile; }

}  // namespace

bool Market::trades(Good good) const {
  return trading == Trading::kAll ||
         trading == (good == Good::kFood ? Trading::kFood : Trading::kResources);
}

/// The one that there is more of.
std::optional<Good> Market::next_to_sell() const {
  // A good that is not traded counts as none, however much is in store. On a tie food goes first.
  const int food = trades(Good::kFood) ? slimefood : 0;
  const int resources = trades(Good::kResources) ? slimeresources : 0;
  if (std::max(food, resources) <= 0) return std::nullopt;
  return food >= resources ? Good::kFood : Good::kResources;
}

bool Market::produce(Game& game) {
  const std::optional<Good> good = next_to_sell();
  if (!good) return false;
  // Both goods share one counter. The good is chosen anew each frame, so the one sold is whichever
  // leads when the coin falls due.
  if (!put_in_work(coincounter, kWorkPerCoin)) return true;

  --*store(*good);
  ++(*good == Good::kFood ? slimefoodcoincounter : slimeresourcescoincounter);
  // Grey's goods are used up and counted like the others, but bring it no coins.
  if (owner != Clan::kGrey) ++game.globals.coins[owner];
  if (owner == Clan::kGreen) {
    count_gathered_coin(game);
    // One sign stands for five coins and appears with the first of them: at coins 1, 6, 11 and so
    // on.
    if ((slimefoodcoincounter + slimeresourcescoincounter) % kCoinsPerSign == 1) {
      game.room.create<GainIndicator>(position() + kAboveAwning, spr_coinbeingadded);
    }
  }
  return true;
}

void Market::keep_up(Game& game) {
  lay_out_goods();
  // Runs last because it can finish a sale and destroy the market.
  Building::keep_up(game);
}

void Market::lay_out_goods() {
  const int resources = std::clamp(piles_for(slimeresources), 0, kPlaces);
  // Resources are sure of up to half the places, and food may fill the rest. With 35 resources (4
  // piles) and 25 food (3 piles), food is cut to 2 and resources get the 2 places left. With 5
  // resources and 60 food it is 3 food and 1 resources.
  const int room_for_food = kPlaces - std::min(resources, kPlaces / 2);
  const int food = std::clamp(piles_for(slimefood), 0, room_for_food);
  for (int place = 0; Pile & pile : drawingplaces) {
    if (place < food) {
      pile = Pile::kFood;
    } else {
      pile = place < food + resources ? pile_of(Good::kResources, place % 2 == 1) : Pile::kNone;
    }
    ++place;
  }
}

/// The good that the town has more of comes first.
std::optional<Errand> Market::own_errand(const Town& town) const {
  const auto errand_for = [&](Good good) {
    const Load lying{good, good == Good::kFood ? slimefood : slimeresources};
    return trades(good) ? supply(town, lying, pile_of(good, false)) : std::nullopt;
  };
  const std::optional<Errand> food = errand_for(Good::kFood);
  const std::optional<Errand> resources = errand_for(Good::kResources);
  const bool more_food = town.townslimefood.held >= town.townslimeresources.held;
  // Food is chosen if the town has at least as much of it or if resources need no errand.
  // Otherwise the answer is the resources errand, which may be empty too.
  return food && (more_food || !resources) ? food : resources;
}

void Market::draw_goods(Canvas& canvas) const {
  for (std::size_t place = 0; place < kPlaces; ++place) {
    if (drawingplaces[place] == Pile::kNone) continue;
    canvas.sprite(spr_goods, goods_frame(drawingplaces[place]), position() + kMarketPlaces[place]);
  }
}

void Market::describe(Fields& fields) {
  Building::describe(fields);
  describe_errands_and_spots(fields);
  fields.add("slimefood", slimefood);
  fields.add("slimeresources", slimeresources);
  fields.add("coincounter", coincounter);
  fields.add("slimefoodcoincounter", slimefoodcoincounter);
  fields.add("slimeresourcescoincounter", slimeresourcescoincounter);
  fields.show("resourcechange", 0);
  for (const auto& [name, mode] : kTradingNames) {
    // The four flags are views of one setting. Setting one to 1 makes the others read 0, while
    // setting a flag to 0 changes nothing, so there is always a mode.
    fields.add(name, trading == mode, 0, 1, [this, mode = mode](double flag) {
      if (flag != 0) trading = mode;
    });
  }
  for (int place = 1; const Pile pile : drawingplaces) {
    const std::string number = std::to_string(place++);
    fields.show("drawingplace" + number, pile != Pile::kNone);
    fields.show("drawfoodplace" + number, pile == Pile::kFood);
    fields.show("drawwoodplace" + number, pile == Pile::kWood);
    fields.show("drawmineplace" + number, pile == Pile::kStone);
  }
  describe_points(fields, "slimeatmarketpoint");
}

}  // namespace oozeholm
