/*
 * Holds the tutorial's course as a table that pairs pages of the king's words with functions. Such
 * a function reads the game and the player's deeds and returns the next prompt, or nothing when
 * its aim is met or out of reach. The functions keep no state and change nothing, so they can be
 * asked again at any time. `have_built`, `have_staffed` and `have_taken` share the checks, while
 * `plot_for` and `main_army` choose what to point at.
 */
#include "map/advice/lessons.h"

#include "core/game.h"
#include "map/armies/stronghold.h"
#include "map/menus/unit_buying.h"
#include "towns/buildings/mine.h"
#include "towns/orders.h"

namespace oozeholm {
namespace {

using Next = std::optional<Prompt>;

// Territories.
constexpr int kHome = 1;
constexpr int kVillage = 2;
constexpr int kFortress = 3;

// `earn_coins` is done at this many, while `recruit` needs only one coin to go ahead.
constexpr int kCoinsForRecruits = 5;

// A building that is being sold does not count, so `have_built` asks for another in its place.
// Null when there is none.
const Building* our(const Game& game, BuildingKind kind) {
  const auto in_use = [](const Building& each) {
    return each.owner == Clan::kGreen && !each.beingsold;
  };
  return game.room.all<Building>(kind).where(in_use).first();
}

/// The one that the player has tapped, or else the nearest to home whose town can pay, or any.
const PlotIcon* plot_for(const Game& game, BuildingKind kind) {
  const auto free = game.room.all<PlotIcon>().where(
      [&](const PlotIcon& plot) { return plot.owner == Clan::kGreen && !plot.under_camp(game); });
  // The tapped plot is looked for among these only: a selected plot that would be refused gives
  // way to one where the building can start.
  const auto affordable = free.where(
      [&](const PlotIcon& plot) { return refusal_to_build(game, plot, kind) == Refusal::kNone; });
  const PlotIcon* tapped =
      affordable.where([](const PlotIcon& plot) { return plot.selected; }).first();
  if (tapped) return tapped;
  const Town* home = town_of(game, kHome);
  // With nothing affordable the first free plot still comes back, so that `prompt_to_build` can
  // tell the player to save up. Null means no free plot at all.
  return home && affordable.any() ? affordable.nearest(home->position()) : free.first();
}

/// The king stays out of it for as long as there is anybody else.
const Army* main_army(const Game& game) {
  const auto armies = game.room.all<Army>(Clan::kGreen).where(in_play);
  // An army without the king wins even when his comes first in the list. Only when he is alone
  // does his army come back, which `join_forces` relies on.
  const Army* kingless = armies.where([](const Army& army) { return !army.has_king(); }).first();
  return kingless ? kingless : armies.first();
}

// Nothing when one already stands or no plot is free; `plot` must be tested before it is
// dereferenced.
Next have_built(const Game& game, BuildingKind kind) {
  const PlotIcon* plot = plot_for(game, kind);
  if (our(game, kind) || !plot) return std::nullopt;
  return prompt_to_build(game, *plot, kind);
}

// `workers` is the number wanted in all: with 2, a farm with one worker still gets a prompt and a
// farm with two does not. A refused worker also ends it, since the player could not follow the
// prompt.
Next have_staffed(const Game& game, const Workplace* place, std::string_view name, int workers) {
  if (!place || place->staff() >= workers ||
      refusal_to_add_worker(game, *place) != Refusal::kNone) {
    return std::nullopt;
  }
  return prompt_to_staff(game, *place, name);
}

// Ownership alone decides, so a town that was won before its lesson came up needs no prompt.
Next have_taken(const Game& game, int territory, std::string_view name) {
  const Town* town = town_of(game, territory);
  const Army* army = main_army(game);
  if (!town || town->owner == Clan::kGreen || !army) return std::nullopt;
  return prompt_to_march(game, *army, *town, name);
}

// The empty words mean that only the "Tap Play" prompt of `wait_for` has anything to say here.
Next start_map(const Game& game, const Deeds& deeds) {
  return deeds.started ? Next{} : wait_for(game, {});
}

Next build_farm(const Game& game, const Deeds&) { return have_built(game, BuildingKind::kFarm); }

Next staff_farm(const Game& game, const Deeds&) {
  return have_staffed(game, our(game, BuildingKind::kFarm), "farm", 2);
}

// It goes by the predicted level: 2 or more ends the lesson.
Next build_house(const Game& game, const Deeds&) {
  const Town* home = town_of(game, kHome);
  if (!home || home->predictedtownlevel > 1) return std::nullopt;
  return prompt_to_add_house(game, *home);
}

Next staff_mine(const Game& game, const Deeds&) {
  return have_staffed(game, game.room.first<Mine>(), "mine", 1);
}

// Takes the first camp that still stands, so the lesson lasts until none does or no army is left.
Next take_camp(const Game& game, const Deeds&) {
  const auto stands = [](const Camp& camp) { return camp.stands(); };
  const Camp* camp = game.room.all<Camp>().where(stands).first();
  const Army* army = main_army(game);
  return camp && army ? prompt_to_march(game, *army, *camp, "the grey camp") : Next{};
}

// The same target as `take_camp`, but done with the first march, so that the lesson about fighting
// can follow while the army is on its way.
Next move_army(const Game& game, const Deeds& deeds) {
  return deeds.marched ? Next{} : take_camp(game, deeds);
}

Next take_village(const Game& game, const Deeds&) {
  return have_taken(game, kVillage, "the grey town");
}

// The steps go in order: build a market, staff it fully, then wait. A purse that fills up or a
// first recruit ends the lesson at whichever step it stands.
Next earn_coins(const Game& game, const Deeds& deeds) {
  const int coins = game.globals.coins[Clan::kGreen];
  if (deeds.recruited || coins >= kCoinsForRecruits) return std::nullopt;
  const Building* market = our(game, BuildingKind::kMarket);
  if (!market) return have_built(game, BuildingKind::kMarket);
  if (const Next prompt = have_staffed(game, market, "market", kMostWorkers)) return prompt;
  // Reached with an empty market only when a worker was refused there, so waiting for coins could
  // go on for ever.
  if (market->staff() == 0) return std::nullopt;
  return wait_for(game,
                  "The market is getting to work. Coins: " + out_of(coins, kCoinsForRecruits));
}

Next recruit(const Game& game, const Deeds& deeds) {
  const Globals& globals = game.globals;
  const Building* barracks = our(game, BuildingKind::kBarracks);
  const Army* army = main_army(game);
  if (deeds.recruited || globals.coins[Clan::kGreen] <= 0 || !barracks || !army)
    return std::nullopt;
  const Town* town = town_of(game, barracks->linkedtotown);
  // Recruits cost the barracks' town goods as well as coins, so the player waits here until it can
  // pay for one slime. The test for null also guards `*town` below.
  if (!town || !town->can_pay(kUnitTerms[UnitKind::kSlime].goods)) {
    return wait_for(game, "Recruits eat, too. Waiting for food...");
  }
  if (can_take_recruits(game, barracks->linkedtotown)) return prompt_to_recruit(game, *barracks);
  return prompt_to_march(game, *army, *town, "our town");
}

// When the king's army is the main army there is nobody to join. Two armies that would together
// exceed `kFullArmySize` are left apart.
Next join_forces(const Game& game, const Deeds&) {
  const auto has_king = [](const Army& army) { return army.has_king(); };
  const Army* king = game.room.all<Army>(Clan::kGreen).where(has_king).first();
  const Army* army = main_army(game);
  if (!king || king == army || king->size() + army->size() > kFullArmySize) return std::nullopt;
  return prompt_to_march(game, *king, *army, "our other army");
}

Next take_fortress(const Game& game, const Deeds&) {
  return have_taken(game, kFortress, "the fortress");
}

// The words build on one another, as "Two towns!" does on the taking of the village, so a change
// of order needs new words too.
constexpr Lesson kLessons[]{
    {{nullptr}, start_map},
    {{"And we're off! You can pause whenever you need to think, and drag the ground to look "
      "around. Now, slimes run on food, and we have no farm. Let us build one."},
     build_farm},
    {{"One slime has set off to build it. One! Give him a friend. More workers build faster and "
      "grow more, and our collector carries the harvest to town."},
     staff_farm},
    {{"The panel on the right shows the town's food, resources and free slimes. We are running out "
      "of slimes! Every house brings three more."},
     build_house},
    {{"Building eats up resources as well as food. Luckily we have a mine, and some new neighbours "
      "who look as if they enjoy digging."},
     staff_mine},
    {{"The town can run itself now, so on to the fun part. Select an army, then tap where it "
      "should go. There is a grey camp up the road that spoils my view."},
     move_army},
    {{"Look at them wobble! When an army reaches an enemy, the map stops and you may fight or "
      "withdraw. The number under an army is its size, and ours is bigger."},
     take_camp},
    {{"Splendid! That camp was sitting on a good building plot. Now for the town beside it: beat "
      "its garrison, and its land, buildings and slimes are all ours."},
     take_village},
    {{"Two towns! But we need fresh warriors, and warriors want coins. Fallen foes drop a few, and "
      "a market earns them steadily by selling our spare goods."},
     earn_coins},
    {{"Coins in the purse! Let us spend them at the barracks. Recruits join an army that stands in "
      "the same region, or else form a new one."},
     recruit},
    {{"The fortress calls for everyone, even me. Send one army to another and they merge. I throw "
      "a mean boulder, but mind: if I fall, the island is lost."},
     join_forces},
    {{"To the fortress! Two towers and a wall guard it, so take everyone. Our battle card waits "
      "for the islands ahead, where shrines make more. Onward, for tea!"},
     take_fortress},
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const Lesson> lessons() { return kLessons; }

}  // namespace oozeholm
