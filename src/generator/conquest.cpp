#include "generator/conquest.h"

#include "core/game.h"
#include "generator/plan_records.h"
#include "generator/planner.h"
#include "islands/furnish.h"

namespace oozeholm {
namespace {

/// Also for the clans that take no part.
void make_points(Game& game, const Town& town) {
  for (const Clan clan : kRivalClans) {
    if (clan != town.owner) game.room.create<AttackPoint>(town.doorstep(), clan);
  }
  game.room.create<AiPoint>(town.doorstep());
}

}  // namespace

void furnish_conquest_island(Game& game) {
  // Only the seed is stored, so nothing that was drawn since the seeding may count.
  game.random.reseed(game.random.seed());
  const IslandLayout& layout = layout_of(game.globals.islandsize);
  const IslandPlan plan = plan_island(layout, game.globals.totalfactions, game.random);
  furnish_island(game, records_of(plan, layout.links), game.random);

  for (const Town& town : game.room.all<Town>()) make_points(game, town);
  for (const auto [lower, higher, slot] : layout.links) {
    link_towns(*town_of(game, lower), *town_of(game, higher), slot);
  }
}

}  // namespace oozeholm
