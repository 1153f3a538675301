// What the stars of the island in play ask of the test player, beyond winning.
#pragma once

namespace oozeholm {

class Game;

struct Ambitions {
  bool cards = false;         ///< Shrines in every town.
  bool walls = false;         ///< A wall and both towers for every town.
  bool houses = false;        ///< Every town at its highest level.
  bool numbers = false;       ///< Many warriors before good ones.
  bool camps = false;         ///< Also those outside our own land.
  bool king_fights = false;   ///< The other armies leave the battles to him.
  bool play_on = false;       ///< The winning blow can wait.
  int territory_to_hold = 0;  ///< Where the armies wait for the enemy, if anywhere.
};

/// Only for the stars that are still to be earned.
Ambitions ambitions_on(const Game& game);

}  // namespace oozeholm
