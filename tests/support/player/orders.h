// The bottom bar's orders, each as the taps that give it. One that would be refused is not tried.
#pragma once

#include "towns/balance.h"

namespace oozeholm {

class Building;
class Farm;
class Hands;
class Market;
class PlotIcon;
class Town;
class Workplace;
enum class Trading;

/// Each is true if its buttons were found and tapped.
namespace by_taps {

bool build(Hands& hands, const PlotIcon& plot, BuildingKind kind);
bool improve(Hands& hands, const Town& town, TownWork work);
bool sell(Hands& hands, const Building& building);
bool add_worker(Hands& hands, const Workplace& place);
bool remove_worker(Hands& hands, const Workplace& place);
bool add_collector(Hands& hands, const Town& town);
bool remove_collector(Hands& hands, const Town& town);
bool replenish(Hands& hands, const Farm& farm);
bool set_trading(Hands& hands, const Market& market, Trading trading);
/// As many of them as can be paid for.
bool recruit(Hands& hands, const Building& building, UnitKind kind, int count);

}  // namespace by_taps
}  // namespace oozeholm
