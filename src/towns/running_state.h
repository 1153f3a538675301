// Whether time passes on the map, which is told by the controls that stand on it.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// The map is paused while one exists.
class PlayButtonBase : public Instance {};
/// The map is running while one exists.
class PauseButtonBase : public Instance {};
/// A battle is about to begin while one exists.
class PreBattleMenuBase : public Instance {};

bool map_paused(const Game& game);
bool map_running(const Game& game);
bool battle_pending(const Game& game);

}  // namespace oozeholm
