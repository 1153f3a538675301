// Whether time passes on the map, which is told by the controls that stand on it.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// A button or panel over the map. A press on it is not a tap on the island.
class MapControl : public Instance {};

/// The map is paused while one exists.
class PlayButtonBase : public MapControl {};
/// The map is running while one exists.
class PauseButtonBase : public MapControl {};
/// A battle is about to begin while one exists.
class PreBattleMenuBase : public MapControl {};

bool map_paused(const Game& game);
bool map_running(const Game& game);
bool battle_pending(const Game& game);

}  // namespace oozeholm
