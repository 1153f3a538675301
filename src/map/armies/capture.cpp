/*
 * Changes owners on the island and keeps the rivals' attack points in step with them. Taking one
 * town and dissolving a whole clan both go through change_owner, which hands the territory over,
 * moves the points and asks for a check of the objectives. Rival armies choose among places that
 * carry a point of their clan, so a point left out or left behind changes where they march.
 */
#include "map/armies/capture.h"

#include "core/game.h"
#include "map/advice/notice.h"
#include "map/controller/selection.h"
#include "map/endings/goal_keeper.h"
#include "towns/army.h"
#include "towns/island.h"
#include "towns/rivals/turn.h"
#include "towns/town/camp.h"
#include "towns/town/ownership.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

void set_attack_point(Game& game, Point at, Clan clan, bool wanted) {
  const auto there = [at](const AttackPoint& point) { return point.position() == at; };
  AttackPoint* point = game.room.all<AttackPoint>(clan).where(there).first();
  if (wanted && !point) game.room.create<AttackPoint>(at, clan);
  if (!wanted && point) game.room.destroy(*point);
}

void change_owner(Game& game, Town& town, Clan captor) {
  if (town.selected) deselect_all(game);
  // Read before hand_over, as move_attack_points needs the old owner beside the new one.
  const Clan former_owner = town.owner;
  hand_over(game, town, captor);
  move_attack_points(game, town, former_owner);
  if (is_rival(captor) && !town.armed(Town::kTurn)) schedule_turn(game, town);
  arm_objective_check(game);
}

}  // namespace

void capture_town(Game& game, Town& town, Clan captor) {
  if (captor == Clan::kGreen) {
    announce(game,
             with_clan_name("The {} town is ours, with all its land and slimes!", town.owner));
  } else if (town.owner == Clan::kGreen) {
    announce(game, with_clan_name("The {} clan has taken one of our towns!", captor));
  }
  // Comes after the messages, which need the owner who is losing the town.
  change_owner(game, town, captor);
}

void fell_camp(Game& game, Camp& camp) {
  camp.arm(Camp::kDemolition, 1);
  for (const Clan clan : kRivalClans) {
    set_attack_point(game, camp.doorstep(), clan, false);
  }
  count_fallen_camp(game);
}

void dissolve_clan(Game& game, Clan clan) {
  for (Army& army : game.room.all<Army>(clan)) {
    if (army.on_island()) remove_army(game, army);
  }
  for (Town& town : game.room.all<Town>()) {
    if (town.owner == clan) change_owner(game, town, Clan::kGreen);
  }
  announce(game, with_clan_name("The {} king has fallen. All his towns are ours!", clan));
}

void move_attack_points(Game& game, const Town& town, Clan former_owner) {
  for (const Clan clan : kRivalClans) {
    const bool owns = clan == town.owner;
    // A rival without any points that neither won nor lost this town is left out, so it gains none
    // here.
    if (!owns && clan != former_owner && !game.room.all<AttackPoint>(clan).any()) continue;
    set_attack_point(game, town.doorstep(), clan, !owns);
    for (const Camp& camp : game.room.all<Camp>()) {
      if (camp.linkedtotown != town.linkedtotown) continue;
      // If green takes a red town, red gains a point at the town and loses those at its camps.
      set_attack_point(game, camp.doorstep(), clan, owns && !camp.falling());
    }
  }
}

}  // namespace oozeholm
