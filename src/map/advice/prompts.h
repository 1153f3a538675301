// The very next tap toward an aim, worked out from how things stand, whatever the player has done.
#pragma once

#include "map/advice/mark.h"
#include "towns/balance.h"

namespace oozeholm {

class Army;
class Building;
class PlotIcon;
class Town;
class Workplace;

struct Prompt {
  std::string words;
  std::optional<Mark> mark{};  ///< Where to tap. Nothing while the player only has to wait.
  bool leads_view = false;     ///< The view goes there if it is out of sight.
};

/// "Tap Play" while the map is paused.
Prompt wait_for(const Game& game, std::string what);
Prompt prompt_to_fight(const Game& game);

Prompt prompt_to_build(const Game& game, const PlotIcon& plot, BuildingKind kind);
Prompt prompt_to_staff(const Game& game, const Workplace& workplace, std::string_view name);
Prompt prompt_to_add_house(const Game& game, const Town& town);
Prompt prompt_to_recruit(const Game& game, const Building& barracks);
Prompt prompt_to_march(const Game& game, const Army& army, const Instance& goal,
                       std::string_view name);

}  // namespace oozeholm
