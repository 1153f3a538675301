/*
 * Gives orders as a player would, by selecting something on the map and tapping buttons of the
 * bottom bar. Most orders first ask the game's own refusal rule and then go through command(),
 * which gives up at the first step that fails. Trading and recruiting pass no refusal, so they
 * judge by what the game shows afterwards: the market's mode, or whether the order can still be
 * cancelled.
 */
#include "support/player/orders.h"

#include "map/menus/bar_button.h"
#include "support/player/hands.h"
#include "towns/buildings/farm.h"
#include "towns/buildings/market.h"
#include "towns/orders.h"
#include "towns/town/town.h"

namespace oozeholm::by_taps {
namespace {

// Indexed by BuildingKind, so the names must stand in the order of that enum.
constexpr PerBuildingKind<const char*> kBuildButtons{
    {"obj_add_building_farm", "obj_add_building_wood_camp", "obj_add_building_market",
     "obj_add_building_shrine", "obj_add_building_barracks", "obj_add_building_archery"}};
constexpr PerTownWork<const char*> kTownButtons{
    {"obj_town_add_house", "obj_town_add_watchtower", "obj_town_add_gatewall"}};

/// Selects the subject and taps the button whose name begins so, twice if it asks.
bool command(Hands& hands, const Instance& subject, std::string_view name,
             Refusal refusal = Refusal::kNone) {
  // The refusal is tested before the selection, so a refused order leaves the player's selection
  // as it was.
  if (refusal != Refusal::kNone || !hands.select(subject)) return false;
  // The name given is only a beginning, so a longer type name matches too; the press below then
  // uses the full name of the button that was found.
  const auto is_it = [name](const BarButton& each) { return each.type_name().starts_with(name); };
  const BarButton* button = hands.game().room.all<BarButton>().where(is_it).first();
  return button && hands.press(button->type_name(), button->command().question.empty() ? 1 : 2);
}

}  // namespace

bool build(Hands& hands, const PlotIcon& plot, BuildingKind kind) {
  return command(hands, plot, kBuildButtons[kind], refusal_to_build(hands.game(), plot, kind));
}

bool improve(Hands& hands, const Town& town, TownWork work) {
  return command(hands, town, kTownButtons[work], refusal_to_improve(town, work));
}

bool sell(Hands& hands, const Building& building) {
  return command(hands, building, "obj_sellbuilding", refusal_to_sell(building));
}

bool add_worker(Hands& hands, const Workplace& place) {
  return command(hands, place, "obj_addworker", refusal_to_add_worker(hands.game(), place));
}

bool remove_worker(Hands& hands, const Workplace& place) {
  return command(hands, place, "obj_minusworker", refusal_to_remove_worker(place));
}

bool add_collector(Hands& hands, const Town& town) {
  return command(hands, town, "obj_townaddslimecollector", refusal_to_add_collector(town));
}

bool remove_collector(Hands& hands, const Town& town) {
  return command(hands, town, "obj_townminusslimecollector", refusal_to_remove_collector(town));
}

bool replenish(Hands& hands, const Farm& farm) {
  return command(hands, farm, "obj_replenishfarm", refusal_to_replenish(hands.game(), farm));
}

bool set_trading(Hands& hands, const Market& market, Trading trading) {
  constexpr int kModes = 4;
  // The market is read again after each tap, so the order in which the button runs through the
  // modes does not matter. If the mode is right already, nothing is tapped; if it never comes up,
  // the bound ends the loop and the result is false.
  for (int taps = 0; taps < kModes && market.trading != trading; ++taps) {
    if (!command(hands, market, "obj_changetrading")) return false;
  }
  return market.trading == trading;
}

bool recruit(Hands& hands, const Building& building, UnitKind kind, int count) {
  if (!command(hands, building, "obj_plusarmybutton")) return false;
  hands.press("obj_add" + std::string(kUnitStems[kind]) + "unitbutton");
  // Largest steps first, to need few taps. For a count of 37 that is one tap on 20, one on 10, one
  // on 5 and two on 1; a step larger than what is left gets zero taps.
  for (const int amount : {20, 10, 5, 1}) {
    hands.press("obj_addplus" + std::to_string(amount) + "units", count / amount);
    count %= amount;
  }
  hands.press("obj_confirmbuyingunits");
  // The order is still open only if it was refused.
  return !hands.press("obj_cancelnewarmybutton");
}

}  // namespace oozeholm::by_taps
