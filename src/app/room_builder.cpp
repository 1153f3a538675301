#include "app/room_builder.h"

#include "battle/battle_room.h"
#include "core/game.h"
#include "frontend/level_select/level_select.h"
#include "frontend/title/title_screen.h"

namespace oozeholm {

void build_room(Game& game) {
  const RoomId room = game.room_id();
  if (room == RoomId::rm_mainmenu || room == RoomId::rm_mainmenulevels) {
    game.discard_waiting_rooms();
    game.audio.load(SoundGroup::kEffects);
    game.audio.load(SoundGroup::kMusic);
  } else if (const std::optional<Clan> home = home_clan_of(room)) {
    build_battle_room(game, *home);
  }
  if (room == RoomId::rm_mainmenu) build_title_screen(game);
  if (room == RoomId::rm_mainmenulevels) build_level_select(game);
}

}  // namespace oozeholm
