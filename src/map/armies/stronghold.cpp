/*
 * Gives towns and camps one common face for meetings: who guards them, what defends them and what
 * a battle leaves standing. Guards are not stored but found anew from the owner's armies within
 * reach of the doorstep, so the answers follow each move and each change of owner.
 */
#include "map/armies/stronghold.h"

#include "core/game.h"
#include "towns/town/construction_site.h"

namespace oozeholm {
namespace {

void close_sites(Game& game, const Town& town, TownWork work) {
  for (ConstructionSite& site : game.room.all<ConstructionSite>()) {
    // A site is matched to its town by position: it belongs to whichever town is nearest.
    if (site.work == work && game.room.all<Town>().nearest(site.position()) == &town) {
      game.room.destroy(site);
    }
  }
}

}  // namespace

bool in_play(const Army& army) { return army.on_island() && head_count(army.units) > 0; }

double Stronghold::reach() const { return town_ ? kTownReach : kCampReach; }

bool Stronghold::is_guarded_by(const Army& army) const {
  return army.clan == owner() && distance(army.position(), doorstep_) <= reach();
}

Army* Stronghold::champion(Game& game) const {
  Army* best = nullptr;
  for (Army& army : game.room.all<Army>(owner())) {
    if (!in_play(army) || !is_guarded_by(army)) continue;
    // Ranked by units alone, as the defences are the same for each guard. On a tie the first one
    // found stays.
    if (!best || strength(army.units) > strength(best->units)) best = &army;
  }
  return best;
}

bool Stronghold::shelters_king(const Game& game) const {
  // Looks at all guards, not just the champion, so a weak army with a king still counts.
  return game.room.all<Army>(owner())
      .where([this](const Army& army) { return army.has_king() && is_guarded_by(army); })
      .any();
}

Fortification Stronghold::defences() const {
  if (town_) return {town_->watchtower, town_->gatewall};
  return camp_ ? Fortification{camp_->watchtower, camp_->gatewall} : Fortification{};
}

void Stronghold::reduce_defences(Game& game, Fortification left) const {
  if (camp_) {
    camp_->watchtower = left.watchtower;
    camp_->gatewall = left.gatewall;
  }
  if (!town_) return;
  // Only a real loss closes sites: if both towers survive, work on them goes on. The built and the
  // drawn count fall together.
  if (left.watchtower < town_->watchtower) {
    close_sites(game, *town_, TownWork::kWatchtower);
    town_->watchtower = town_->drawwatchtower = left.watchtower;
  }
  if (town_->gatewall && !left.gatewall) {
    close_sites(game, *town_, TownWork::kGatewall);
    town_->gatewall = town_->drawgatewall = false;
  }
}

std::vector<Stronghold> strongholds(Game& game) {
  std::vector<Stronghold> places;
  for (Town& town : game.room.all<Town>()) places.emplace_back(town);
  for (Camp& camp : game.room.all<Camp>()) {
    if (camp.stands()) places.emplace_back(camp);
  }
  return places;
}

}  // namespace oozeholm
