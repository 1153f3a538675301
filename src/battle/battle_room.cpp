#include "battle/battle_room.h"

#include "battle/controller.h"
#include "battle/dressing/bug.h"
#include "battle/dressing/scenery.h"
#include "battle/layout.h"
#include "cards/play_strip.h"
#include "core/game.h"
#include "fortifications/fortifications.h"

namespace oozeholm {
namespace {

/// Blocks reach this far out, so that nothing gets round or through them.
constexpr double kBlockDepth = 600;
constexpr Size kExitSize{64, kBattlefieldSize.height};

/// The bug keeps to what the view shows at first.
constexpr Box kBugRange{1500, 330, 2160, 940};
constexpr Point kBugStart{2020, 820};
constexpr Point kBugHoles[] = {{1760, 60}, {1980, 1240}};

constexpr Box kEverywhere = Box::from_corner({}, kBattlefieldSize).grown(kBlockDepth);

/// Covers all that lies beyond one edge of an area, and heads back into it.
template <class Block>
void place_block(Room& room, const Box& area, Facing heading) {
  Box box = kEverywhere;
  if (heading == Facing::kDown) box.bottom = area.top;
  if (heading == Facing::kUp) box.top = area.bottom;
  if (heading == Facing::kRight) box.right = area.left;
  if (heading == Facing::kLeft) box.left = area.right;
  room.place<Block>(box.centre(), heading, Size{box.width(), box.height()});
}

void place_markers(Room& room) {
  room.place<SpawnPoint>(kHomeSpawn, Side::kHome);
  room.place<SpawnPoint>(kAwaySpawn, Side::kAway);
  room.place<StructureSite>(kTower2Spawn, StructureSite::kTower2);
  room.place<StructureSite>(kTower1Spawn, StructureSite::kTower1);
  room.place<StructureSite>(kGatewallSpawn, StructureSite::kGatewall);
  place_block<RoomBlock>(room, kField, Facing::kDown);
  place_block<RoomBlock>(room, kField, Facing::kUp);

  // The winners march on, the way they were facing.
  const double margin = kExitSize.width / 2;
  room.place<BattleEnd>({kBattlefieldSize.width - margin, kHomeSpawn.y}, Side::kHome, kExitSize);
  room.place<BattleEnd>({margin, kAwaySpawn.y}, Side::kAway, kExitSize);
}

void place_bug(Room& room) {
  room.place<Bug>(kBugStart);
  for (const Facing heading : kFacings) place_block<BugBlock>(room, kBugRange, heading);
  for (const Point hole : kBugHoles) room.place<BugEndPoint>(hole);
}

}  // namespace

void build_battle_room(Game& game, Clan home) {
  Room& room = game.room;
  room.size = kBattlefieldSize;
  room.set_view(kBattleStartView);
  room.place<BattleController>({});
  place_markers(room);
  place_bug(room);
  dress_battlefield(game, home);
  lay_play_strip(game);
  room.start();
  if (home == Clan::kGreen) game.seed_from_clock();
}

}  // namespace oozeholm
