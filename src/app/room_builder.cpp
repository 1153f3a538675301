#include "app/room_builder.h"

#include "battle/battle_room.h"
#include "core/game.h"
#include "frontend/level_select/level_select.h"
#include "frontend/title/title_screen.h"
#include "generator/conquest.h"
#include "generator/settings.h"
#include "islands/campaign.h"
#include "islands/island_file.h"
#include "map/controller/map_controller.h"
#include "persistence/stored_island.h"

namespace oozeholm {
namespace {

void build_island(Game& game, int level) {
  const std::string_view text = island_text(level);
  if (text.empty()) return;
  furnish_campaign_island(game, read_island(text));
  game.room.create<MapController>({}, island_hooks());
  game.seed_from_clock();
}

void build_conquest_island(Game& game) {
  load_or_store_conquest_settings(game);
  furnish_conquest_island(game);
  game.room.create<MapController>({}, island_hooks());
}

}  // namespace

void build_room(Game& game) {
  const RoomId room = game.room_id();
  if (room == RoomId::rm_mainmenu || room == RoomId::rm_mainmenulevels) {
    game.discard_waiting_rooms();
  } else if (const std::optional<Clan> home = home_clan_of(room)) {
    build_battle_room(game, *home);
  } else if (room == RoomId::rm_randomisland) {
    build_conquest_island(game);
  } else if (const std::optional<int> level = level_of(room)) {
    build_island(game, *level);
  }
  if (room == RoomId::rm_mainmenu) build_title_screen(game);
  if (room == RoomId::rm_mainmenulevels) build_level_select(game);
}

}  // namespace oozeholm
