/*
 * Stages armies and reads back where their units stand, measured from the spawn point of their
 * side. One table of offsets serves both sides, because the attacker's formation is the home
 * formation with x negated. The remaining tests cover armies too large for the field and the
 * different places of the two kings.
 */
#include <gtest/gtest.h>

#include "battle/layout.h"
#include "support/staged_battle.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

using enum UnitKind;

/// Of the last unit of a kind, from the home side's spawn point.
struct Place {
  UnitKind kind;
  Point offset;
};

struct Case {
  const char* what;
  UnitCounts army;
  std::vector<Place> places;
};

// Each match overwrites the one before, so the last unit visited is the one returned. A kind that
// is absent gives a default Point.
Point last_of(const Game& game, UnitKind kind) {
  Point found;
  for (const Unit& unit : game.room.all<Unit>(Clan::kGreen)) {
    if (unit.kind() == kind) found = unit.position();
  }
  return found;
}

TEST(Formation, PlacesEachKindOnItsSlotAndMirrorsThatForTheAttacker) {
  // Neighbouring rows pin the limits: 20 slimes with 57 archers put the last archer at y -64, and
  // a 58th archer, 78 units in all, brings it to -32.
  const Case cases[] = {
      {"a mixed army",
       army({{kBig, 2},
             {kSlime, 5},
             {kMedium, 3},
             {kSpear, 4},
             {kSlinger, 2},
             {kArcher, 1},
             {kKing, 1}}),
       {{kBig, {32, 64}},
        {kSlime, {0, 224}},
        {kMedium, {0, 320}},
        {kSpear, {-64, 96}},
        {kSlinger, {-64, 160}},
        {kArcher, {-64, 192}},
        {kKing, {-320, 0}}}},
      {"a big slime lifts the upper band", army({{kBig, 1}, {kSlime, 14}}), {{kSlime, {0, -160}}}},
      {"six big slimes", army({{kBig, 6}, {kHeavy, 2}}), {{kBig, {32, 320}}, {kHeavy, {0, -96}}}},
      {"a thirteenth big slime",
       army({{kBig, 13}, {kSlime, 1}}),
       {{kBig, {32, -384}}, {kSlime, {-64, 128}}}},
      {"shooters alone take the front", army({{kArcher, 2}}), {{kArcher, {0, 32}}}},
      {"77 leave a gap", army({{kSlime, 20}, {kArcher, 57}}), {{kArcher, {-192, -64}}}},
      {"78 close it", army({{kSlime, 20}, {kArcher, 58}}), {{kArcher, {-192, -32}}}},
      {"the last column is short", army({{kSlime, 99}}), {{kSlime, {-256, -160}}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const StagedBattle home({.player = each.army, .defending = true});
    const StagedBattle away({.player = each.army});
    for (const auto& [kind, offset] : each.places) {
      EXPECT_EQ(last_of(home, kind), kHomeSpawn + offset);
      // Only x changes sign: {32, 64} at home becomes {-32, 64} from the away spawn.
      EXPECT_EQ(last_of(away, kind), (kAwaySpawn + Point{-offset.x, offset.y}));
    }
  }
}

// Of these 98 units 85 find a place: twelve big slimes, 73 slimes and no archer. The globals must
// still hold all 98, or the units left out would be lost to the army.
TEST(Formation, UnitsWithoutAPlaceKeepTheirCount) {
  const UnitCounts crowd = army({{kBig, 13}, {kSlime, 80}, {kArcher, 5}});
  const StagedBattle battle({.player = crowd});
  EXPECT_EQ(battle.units_of(Clan::kGreen), army({{kBig, 12}, {kSlime, 73}}));
  EXPECT_EQ(battle.globals.battle_counts[Clan::kGreen], crowd);
}

TEST(Formation, OnlyTheHomeKingStaysBehindItsStructures) {
  const UnitCounts king = army({{kKing, 1}});
  StagedBattle battle({.player = king, .foe = king, .defending = true, .watchtower = 1});
  // The home king stands 832 behind its spawn point, while the attacking king keeps the 320 of the
  // ordinary formation.
  EXPECT_EQ(battle.named("obj_kingslime").at(0)->x, kHomeSpawn.x - 832);
  EXPECT_EQ(battle.named("obj_redkingslime").at(0)->x, kAwaySpawn.x + 320);
}

}  // namespace
}  // namespace oozeholm
