#include "app/room_builder.h"

#include "battle/battle_room.h"
#include "core/files.h"
#include "core/game.h"
#include "frontend/level_select/level_select.h"
#include "frontend/title/title_screen.h"
#include "generator/conquest.h"
#include "islands/campaign.h"
#include "islands/island_file.h"
#include "map/controller/map_controller.h"
#include "persistence/stored_island.h"

namespace oozeholm {
namespace {

void build_campaign_island(Game& game, int level) {
  furnish_campaign_island(game, read_island(island_text(level)));
  game.room.create<MapController>({}, campaign_island_hooks());
  game.seed_from_clock();
}

void build_conquest_island(Game& game) {
  IslandHooks hooks = conquest_island_hooks(game);
  furnish_conquest_island(game);
  game.room.create<MapController>({}, std::move(hooks));
}

}  // namespace

void build_room(Game& game) {
  const RoomId room = game.room_id();
  if (const std::optional<Clan> home = home_clan_of(room)) return build_battle_room(game, *home);

  // An island waits only for the battles that are fought on it.
  game.discard_waiting_rooms();
  if (room == RoomId::rm_mainmenu) return build_title_screen(game);
  if (room == RoomId::rm_mainmenulevels) return build_level_select(game);
  // A save of an island that was left that failed says nothing of the next one.
  game.storage.forget_failures(kIslandFiles);
  if (room == RoomId::rm_randomisland) return build_conquest_island(game);
  build_campaign_island(game, level_of(room).value());
}

}  // namespace oozeholm
