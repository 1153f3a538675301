// The game's rooms, and which of them belongs to a level or a clan.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/clan.h"

namespace oozeholm {

enum class RoomId {
  rm_mainmenu,
  rm_mainmenulevels,
  rm_islandtutorial,
  rm_island1,
  rm_island2,
  rm_island3,
  rm_island4,
  rm_island5,
  rm_randomisland,
  rm_slimehome,
  rm_greyslimehome,
  rm_redslimehome,
  rm_blueslimehome,
  rm_yellowslimehome,
  kCount,
};

inline constexpr int kTutorialLevel = 1;
inline constexpr int kLastLevel = 6;
inline constexpr int kConquestLevel = -1;

std::string_view name_of(RoomId room);
std::optional<RoomId> room_named(std::string_view name);

/// The level select stands in for a level that has no island.
RoomId island_room(int level);
/// Nothing for a room that is not an island.
std::optional<int> level_of(RoomId room);

/// The battlefield on which the clan defends.
RoomId home_room(Clan clan);
/// Nothing for a room that is not a battlefield.
std::optional<Clan> home_clan_of(RoomId room);

}  // namespace oozeholm
