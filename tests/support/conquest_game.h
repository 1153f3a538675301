// A game that has just entered a Conquest island.
#pragma once

#include "support/test_game.h"

namespace oozeholm {

struct ConquestChoice {
  int islandsize = 1;
  int totalfactions = 2;
  std::uint32_t seed = 1;
};

class ConquestGame : public TestGame {
 public:
  /// As the menus enter it. A settings file among the files overrules the size and the clan count.
  ConquestGame(const TempDir& files, ConquestChoice choice) : TestGame(files) {
    globals.islandsize = choice.islandsize;
    globals.totalfactions = choice.totalfactions;
    random.reseed(choice.seed);
    enter_afresh(RoomId::rm_randomisland);
  }
};

}  // namespace oozeholm
