// The pause button of a battle, and the menu that it opens over the frozen field.
#pragma once

namespace oozeholm {

class Game;

void create_pause_button(Game& game);

}  // namespace oozeholm
