/*
 * Turns a town, a plot, a building or a mine into the list of commands that its bottom bar shows.
 * commands_for finds out what the thing is, and a small maker for each command pairs an offer,
 * which describes the button at that moment, with an act, which carries out the order. The lambdas
 * hold references to the thing and store no state of their own, so a button is right whenever it
 * is asked. Refusals from the rules of the game become obstacles in explain, and costs become
 * price tags in price_of.
 */
#include "map/menus/commands.h"

#include "core/art/common.h"
#include "core/game.h"
#include "map/controller/selection.h"
#include "map/menus/unit_buying.h"
#include "map/sprites.h"
#include "towns/buildings/army_building.h"
#include "towns/buildings/farm.h"
#include "towns/buildings/market.h"
#include "towns/buildings/mine.h"
#include "towns/buildings/shrine.h"
#include "towns/orders.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

struct BuildingWords {
  const char* build_button;
  const char* stem;  ///< Ends the names of its own buttons.
  const char* purpose;
};

// Rows are matched to building kinds by position, so they must keep the order of the enum. The
// stem is glued to the end of button names, and bar_shows compares those names to tell whether the
// bar is out of date.
constexpr PerBuildingKind<BuildingWords> kBuildingWords{{
    {"obj_add_building_farm", "farm", "A farm grows food for the town."},
    {"obj_add_building_wood_camp", "woodcamp", "A wood camp turns nearby trees into resources."},
    {"obj_add_building_market", "market", "A market sells the town's goods for coins."},
    {"obj_add_building_shrine", "shrine", "A shrine turns food into battle cards."},
    {"obj_add_building_barracks", "barracks", "A barracks trains slimes who fight hand to hand."},
    {"obj_add_building_archery", "archery", "An archery range trains slimes who fight from afar."},
}};

struct TownWorkWords {
  const char* button;
  const char* caption;
  const Sprite* picture;
  const char* purpose;
  const char* at_limit;
};

// Also matched by position, here to the kinds of town work. The last text is handed to explain as
// the sentence for a limit that has been reached.
constexpr PerTownWork<TownWorkWords> kTownWorkWords{{
    {"obj_town_add_house", "House", &spr_addhouse, "A house brings three more slimes to the town.",
     "The town has all the houses it can hold."},
    {"obj_town_add_watchtower", "Tower", &spr_watchtower,
     "A watchtower's archers help to defend the town.", "The town has both of its watchtowers."},
    {"obj_town_add_gatewall", "Wall", &spr_gatewall,
     "A wall keeps attackers out until its gate falls.", "The town already has its wall."},
}};

struct TradingWords {
  const char* mode;
  const Sprite* picture;
  const char* hint;
};

// Looked up by the market's present mode, so each row describes what is being sold now, not what a
// tap will bring.
constexpr EnumArray<Trading, TradingWords> kTradingWords{{
    {"Both goods", &spr_purchasemarketbuttonaddon, "Selling food and resources. Tap to change."},
    {"Food", &spr_townslimefood, "Selling only food. Tap to change."},
    {"Resources", &spr_townslimeresources_wood, "Selling only resources. Tap to change."},
    {"Nothing", &spr_barredglyph, "The market is closed. Tap to open it."},
}};

constexpr const char* kBuildQuestion = "Tap again to pay and start building.";

/// `at_limit` says which limit the order has met.
std::optional<Obstacle> explain(Refusal refusal, const char* at_limit = "") {
  switch (refusal) {
    case Refusal::kNone:
      return std::nullopt;
    case Refusal::kNotEnoughFood:
      // The brief is empty on purpose here and for resources: the tag then keeps the price, with
      // the figure that cannot be paid in red.
      return Obstacle{"", "Not enough food in this town. Farms grow more."};
    case Refusal::kNotEnoughResources:
      return Obstacle{"", "Not enough resources. Mines and wood camps bring more."};
    case Refusal::kCampOnPlot:
      return Obstacle{"Camp", "Beat the camp on this plot first."};
    case Refusal::kNoTrees:
      return Obstacle{"No trees", "A wood camp needs a plot with trees beside it."};
    case Refusal::kAtLimit:
      // The limit differs from order to order, so the caller supplies the sentence. A caller that
      // leaves out at_limit gets an empty sentence if its order can meet a limit.
      return Obstacle{"Maximum", at_limit};
    case Refusal::kNoFreeWorker:
      return Obstacle{"None free", "No worker is free. Build a house, or take one off a job."};
    case Refusal::kNobodyToRemove:
      return Obstacle{"Nobody", "There is nobody to take off this job."};
    case Refusal::kNoWorkHere:
      return Obstacle{"No work", "There is no work left here."};
    // Takes in every refusal not named above, so one added later gets this general text until it
    // has a case of its own.
    default:
      return Obstacle{"Not now", "That cannot be done here now."};
  }
}

/// What the town cannot pay is marked; without a town, nothing is.
std::vector<Amount> price_of(Cost cost, const Town* town) {
  // Each good is tested alone, with the other set to 0, so that only the one that is short is
  // marked. A town with enough resources but too little food shows a red food figure beside a
  // white one. Food is left out when it costs nothing, but resources are listed even at 0, so the
  // price is never empty.
  std::vector<Amount> price;
  if (cost.food > 0) {
    price.push_back({&spr_townslimefood, cost.food, town && !town->can_pay({cost.food, 0})});
  }
  price.push_back(
      {&spr_townslimeresources_wood, cost.resources, town && !town->can_pay({0, cost.resources})});
  return price;
}

// ---- The town ----

Command improve_command(Town& town, TownWork work) {
  const TownWorkWords& words = kTownWorkWords[work];
  // Capturing words by reference is sound because it names a row of a constant table, which
  // outlives the button. The town is the button's subject, and the functions are called only while
  // that exists.
  const auto offer = [&town, &words, work](const Game&) {
    return Offer{.caption = words.caption,
                 .icon = icon_of(*words.picture),
                 .hint = words.purpose,
                 .price = price_of(kTownWorkCosts[work], &town),
                 .obstacle = explain(refusal_to_improve(town, work), words.at_limit)};
  };
  // The last two values are the question, which makes the command take two taps, and the work,
  // which the town panel previews while the button is armed.
  return {words.button, offer, [&town, work](Game& game) { improve(game, town, work); },
          kBuildQuestion, work};
}

Command add_collector_command(Town& town) {
  const auto offer = [&town](const Game&) {
    return Offer{.caption = "Collector",
                 .icon = icon_of(spr_townslimecollectors),
                 .badge = &spr_plusglyph,
                 .hint = "Make a free worker a collector. Collectors carry the goods.",
                 .note = "Add one",
                 .obstacle = explain(refusal_to_add_collector(town))};
  };
  // Has no question, so one tap acts. The same holds for the other commands that only move workers
  // or switch a mode.
  return {"obj_townaddslimecollector", offer, [&town](Game&) { add_collector(town); }};
}

Command remove_collector_command(Town& town) {
  const auto offer = [&town](const Game&) {
    // Removal may have to wait until a collector is home. Those still waiting are counted in the
    // note: with two of them it reads "2 on the way" instead of "Remove".
    const int changing = town.slimeresourcecolletorstochangetoslimeworkers;
    return Offer{.caption = "Collector",
                 .icon = icon_of(spr_townslimecollectors),
                 .badge = &spr_minusglyph,
                 .hint = "Make a collector a free worker, as soon as one is home.",
                 .note = changing > 0 ? std::to_string(changing) + " on the way" : "Remove",
                 .obstacle = explain(refusal_to_remove_collector(town))};
  };
  return {"obj_townminusslimecollector", offer, [&town](Game&) { remove_collector(town); }};
}

// ---- A free plot ----

Command build_command(PlotIcon& plot, BuildingKind kind) {
  const auto offer = [&plot, kind](const Game& game) {
    return Offer{.caption = kBuildingTitles[kind],
                 .icon = icon_of(kind),
                 .hint = kBuildingWords[kind].purpose,
                 .price = price_of(kBuildingCosts[kind], town_of(game, plot.linkedtotown)),
                 .obstacle = explain(refusal_to_build(game, plot, kind))};
  };
  // The plot gives way to a building site, which is selected at once. If build returns null, the
  // selection stays as it was.
  const auto act = [&plot, kind](Game& game) {
    if (Building* site = build(game, plot, kind)) select_thing(game, *site);
  };
  return {kBuildingWords[kind].build_button, offer, act, kBuildQuestion, kind};
}

// ---- Buildings and mines ----

Command add_worker_command(Workplace& place, const std::string& stem) {
  // The stem is used only for the name and is not captured, so callers may pass a temporary
  // string. The limit appears twice, as kMostWorkers in the note and in words in the sentence, and
  // the two must agree.
  const auto offer = [&place](const Game& game) {
    return Offer{.caption = "Worker",
                 .icon = icon_of(spr_slimeworkersfree),
                 .badge = &spr_plusglyph,
                 .hint = "Send a free worker here. More workers work faster.",
                 .note = std::to_string(place.staff()) + " of " + std::to_string(kMostWorkers),
                 .obstacle = explain(refusal_to_add_worker(game, place),
                                     "There is no room for more than three workers.")};
  };
  return {"obj_addworkerbuttonfor" + stem, offer,
          [&place](Game& game) { add_worker(game, place); }};
}

Command remove_worker_command(Workplace& place, const std::string& stem) {
  const auto offer = [&place](const Game&) {
    return Offer{.caption = "Worker",
                 .icon = icon_of(spr_slimeworkersfree),
                 .badge = &spr_minusglyph,
                 .hint = "Send a worker home, to be free for another job.",
                 .note = "Send home",
                 .obstacle = explain(refusal_to_remove_worker(place))};
  };
  // For a mine the name becomes "obj_minusworkerbuttonformine".
  return {"obj_minusworkerbuttonfor" + stem, offer,
          [&place](Game& game) { remove_worker(game, place); }};
}

Command sell_command(Building& building) {
  const auto offer = [&building](const Game&) {
    // The price here is what the player receives, so no town is passed and nothing is marked as
    // lacking. The refund flag turns the figures green and gives the armed button its danger face.
    return Offer{.caption = "Sell",
                 .icon = icon_of(spr_saleglyph),
                 .hint = "Pull it down, free the plot and get half of its cost back.",
                 .price = price_of(refund_for(building.kind), nullptr),
                 .refund = true,
                 .obstacle = explain(refusal_to_sell(building))};
  };
  const auto act = [&building](Game& game) {
    // Only a sale that went through drops the selection; otherwise the building stays selected.
    if (sell(game, building)) deselect_thing(game, building);
  };
  // A farm's name has no "for" in it: "obj_sellbuildingbuttonfarm", but
  // "obj_sellbuildingbuttonformarket".
  const std::string link = building.kind == BuildingKind::kFarm ? "" : "for";
  return {"obj_sellbuildingbutton" + link + kBuildingWords[building.kind].stem, offer, act,
          "Tap again to pull this building down."};
}

Command replenish_command(Farm& farm) {
  const auto offer = [&farm](const Game& game) {
    return Offer{.caption = "Replenish",
                 .icon = icon_of(spr_seedglyph),
                 .hint = "The soil is spent. Sow it afresh and the farm grows again.",
                 .price = price_of(kReplenishCost, town_of(game, farm.linkedtotown)),
                 .obstacle = explain(refusal_to_replenish(game, farm))};
  };
  // There is no question, so this pays on the first tap, unlike building on a plot.
  return {"obj_replenishfarmbutton", offer, [&farm](Game& game) { replenish(game, farm); }};
}

Command trading_command(Market& market) {
  const auto offer = [&market](const Game&) {
    // Read at each offer, because a tap changes the mode but not the button's name, so the bar is
    // not laid out again. No obstacle is ever set, which leaves the button usable in every mode.
    const TradingWords& words = kTradingWords[market.trading];
    return Offer{.caption = "Trade",
                 .icon = icon_of(*words.picture),
                 .badge = &spr_coin,
                 .hint = words.hint,
                 .note = words.mode};
  };
  return {"obj_changetradingresourcemarket", offer, [&market](Game&) { cycle_trading(market); }};
}

Command offerings_command(Shrine& shrine) {
  const auto offer = [&shrine](const Game&) {
    // This one flag decides the badge, the hint, the note and the chosen face, so they cannot
    // disagree.
    const bool on = shrine.acceptfood;
    return Offer{.caption = "Offerings",
                 .icon = icon_of(spr_townslimefood),
                 .badge = on ? &spr_map_battlecards : &spr_barredglyph,
                 .hint = on ? "Collectors bring food here to make cards. Tap to stop."
                            : "No food is brought here. Tap to make cards again.",
                 .note = on ? "On" : "Off",
                 .chosen = on};
  };
  return {"obj_shrineacceptfoodbutton", offer, [&shrine](Game&) { toggle_accept_food(shrine); }};
}

Command recruit_command(ArmyBuilding& building) {
  // Captures nothing, since the offer is the same for every army building. Prices are not shown
  // here; the tap only opens the buying of units.
  const auto offer = [](const Game&) {
    return Offer{.caption = "Recruit",
                 .icon = icon_of(spr_swordsglyph),
                 .badge = &spr_plusglyph,
                 .hint = "Buy warriors with coins, food and resources."};
  };
  return {"obj_plusarmybutton", offer,
          [&building](Game& game) { open_unit_buying(game, building); }};
}

std::vector<Command> army_building_commands(ArmyBuilding& building) {
  // A finished building recruits and no longer takes workers. Selling comes second in both stages,
  // so its button stays in slot 1 when the work is done.
  if (building.completebuilding) return {recruit_command(building), sell_command(building)};
  const char* stem = kBuildingWords[building.kind].stem;
  std::vector commands{add_worker_command(building, stem), sell_command(building)};
  // Only extra hands can be called off: the last builder stays until the work is done.
  if (building.staff() > 1) commands.push_back(remove_worker_command(building, stem));
  return commands;
}

// The order of the list is the order of the slots, from the right. Replenishing goes after
// selling, so a farm's sell button stays in slot 2 when the soil is spent and the extra button
// appears.
std::vector<Command> producer_commands(Building& building) {
  const char* stem = kBuildingWords[building.kind].stem;
  std::vector commands{add_worker_command(building, stem), remove_worker_command(building, stem)};
  if (auto* market = dynamic_cast<Market*>(&building)) commands.push_back(trading_command(*market));
  if (auto* shrine = dynamic_cast<Shrine*>(&building)) {
    commands.push_back(offerings_command(*shrine));
  }
  commands.push_back(sell_command(building));
  // The name of the added command makes bar_shows notice that the farm is spent, and its absence
  // that it has been sown again.
  if (auto* farm = dynamic_cast<Farm*>(&building); farm && farm->exhausted()) {
    commands.push_back(replenish_command(*farm));
  }
  return commands;
}

}  // namespace

std::vector<Command> commands_for(Town& town) {
  // The first command lands in slot 0, at the right end of the bar, and the last of the five in
  // slot 4.
  return {improve_command(town, TownWork::kHouse), improve_command(town, TownWork::kGatewall),
          improve_command(town, TownWork::kWatchtower), add_collector_command(town),
          remove_collector_command(town)};
}

std::vector<Command> commands_for(PlotObject& thing) {
  if (auto* plot = dynamic_cast<PlotIcon*>(&thing)) {
    using enum BuildingKind;
    return {build_command(*plot, kBarracks), build_command(*plot, kArchery),
            build_command(*plot, kShrine),   build_command(*plot, kMarket),
            build_command(*plot, kWoodCamp), build_command(*plot, kFarm)};
  }
  // Must be tried before Building: an army building is also a Building, and would otherwise get
  // the commands of a producer.
  if (auto* building = dynamic_cast<ArmyBuilding*>(&thing))
    return army_building_commands(*building);
  if (auto* building = dynamic_cast<Building*>(&thing)) return producer_commands(*building);
  // A mine that is no longer productive falls through to the empty list, and laying that out
  // clears the bar.
  if (auto* mine = dynamic_cast<Mine*>(&thing); mine && mine->productive()) {
    return {add_worker_command(*mine, "mine"), remove_worker_command(*mine, "mine")};
  }
  return {};
}

}  // namespace oozeholm
