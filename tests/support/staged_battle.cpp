/*
 * Turns a battle plan into a running battle and plays it through the same taps that a player would
 * make. A plan is either written by hand or drawn from a seed by random_battle. The constructor
 * copies it into the globals and enters the home room of the defending side; begin() then has to
 * come before fight_to_verdict(), and won() makes sense only after that has returned true.
 */
#include "support/staged_battle.h"

#include "battle/begin.h"
#include "battle/controller.h"
#include "battle/result_banner.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

constexpr int kLongestBattleFrames = 10 * 60 * kFramesPerSecond;

UnitCounts random_army(Random& random) {
  UnitCounts counts;
  counts[UnitKind::kKing] = random.chance(1, 3);
  // One army in three has a king, and one in four of those is the king alone.
  if (counts[UnitKind::kKing] > 0 && random.chance(1, 4)) return counts;

  std::vector<UnitKind> kinds;
  for (int i = random.between(1, 6); i > 0; --i) {
    kinds.push_back(static_cast<UnitKind>(random.up_to(static_cast<int>(UnitKind::kBig))));
  }
  // Drawing the upper limit first makes small armies far more common than one draw up to 99 would.
  constexpr std::array kLargestSizes{4, 20, 50, 99};
  for (int space = random.between(1, random.pick(kLargestSizes)); space > 0;) {
    const UnitKind kind = random.pick(kinds);
    ++counts[kind];
    // A big unit takes eight places but needs only one left, so an army may overshoot its space by
    // up to seven.
    space -= kind == UnitKind::kBig ? 8 : 1;
  }
  return counts;
}

}  // namespace

UnitCounts army(std::initializer_list<std::pair<UnitKind, int>> counts) {
  UnitCounts made;
  for (const auto& [kind, count] : counts) made[kind] = count;
  return made;
}

BattlePlan random_battle(std::uint32_t seed) {
  Random random(seed);
  // Braced initialisers are evaluated from left to right, so the player's army takes its draws
  // first and a seed keeps giving the same plan.
  BattlePlan plan{.player = random_army(random), .foe = random_army(random), .seed = seed};
  plan.enemy = static_cast<Clan>(random.between(1, 4));
  plan.defending = is_rival(plan.enemy) && random.chance(1, 2);
  if (random.chance(2, 3)) {
    plan.watchtower = random.up_to(2);
    plan.gatewall = random.up_to(1);
  }
  // The side whose home it is loses its whole army, which gives the empty garrison.
  if (random.chance(1, 8)) (plan.defending ? plan.player : plan.foe) = {};
  if (plan.enemy == Clan::kGrey && random.chance(1, 3)) plan.level = kTutorialLevel;
  return plan;
}

StagedBattle::StagedBattle(const BattlePlan& plan) : TestGame(files, plan.seed) {
  // Starts the battle's random numbers from the seed, whatever the launch has drawn by now.
  random.reseed(plan.seed);
  globals.currentlevel = plan.level;
  globals.battle_counts[Clan::kGreen] = plan.player;
  globals.battle_counts[plan.enemy] = plan.foe;
  globals.watchtower = plan.watchtower;
  globals.gatewall = plan.gatewall;
  // Throws away the sounds of the launch, so that a test hears only the battle's.
  sounds();
  enter_afresh(home_room(plan.defending ? Clan::kGreen : plan.enemy));
}

void StagedBattle::begin() {
  // Allows for frames already run in this room; when the walk-in is over the count is not positive
  // and no frame runs.
  step(kWalkInFrames - room.frame());
  for (Instance* speech : named("obj_speechmenubattle")) {
    // The handle turns false once the speech is gone, so a speech of several pages is tapped to
    // its end.
    for (const Handle<Instance> open(speech); open;) tap(*open);
  }
  tap(BeginButton::kPlace);
}

bool StagedBattle::fight_to_verdict() {
  const auto decided = [this] {
    // The banner may be there before it shows either verdict, so its presence alone does not
    // count.
    const ResultBanner* banner = room.first<ResultBanner>();
    return banner && (banner->shows_victory() || banner->shows_defeat());
  };
  return step_until(decided, kLongestBattleFrames);
}

bool StagedBattle::won() const { return room.first<ResultBanner>()->shows_victory(); }

std::vector<Instance*> StagedBattle::named(std::string_view type) {
  std::vector<Instance*> found;
  for (Instance& each : room.all<Instance>()) {
    if (each.type_name() == type) found.push_back(&each);
  }
  return found;
}

UnitCounts StagedBattle::units_of(Clan clan) const {
  UnitCounts counts;
  for (const Unit& unit : room.all<Unit>(clan)) ++counts[unit.kind()];
  return counts;
}

}  // namespace oozeholm
