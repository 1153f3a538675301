/*
 * Answers questions about rooms from one constant table. From a room to its name, level or clan,
 * the row is picked by the enum's number; the other way, `room_with` searches a column for the
 * first match. The compile-time check below keeps the first way right when rooms are added or
 * moved.
 */
#include "core/rooms.h"

#include <algorithm>

#include "platform/enum_array.h"

namespace oozeholm {
namespace {

struct RoomRow {
  RoomId id;
  std::string_view name;
  std::optional<int> level{};
  std::optional<Clan> home_clan{};
};

// A battlefield gives `{}` for its level to reach the clan column, and the menus leave both empty.
constexpr EnumArray<RoomId, RoomRow> kRooms{{
    {RoomId::rm_mainmenu, "rm_mainmenu"},
    {RoomId::rm_mainmenulevels, "rm_mainmenulevels"},
    {RoomId::rm_islandtutorial, "rm_islandtutorial", kTutorialLevel},
    {RoomId::rm_island1, "rm_island1", 2},
    {RoomId::rm_island2, "rm_island2", 3},
    {RoomId::rm_island3, "rm_island3", 4},
    {RoomId::rm_island4, "rm_island4", 5},
    {RoomId::rm_island5, "rm_island5", 6},
    {RoomId::rm_randomisland, "rm_randomisland", kConquestLevel},
    {RoomId::rm_slimehome, "rm_slimehome", {}, Clan::kGreen},
    {RoomId::rm_greyslimehome, "rm_greyslimehome", {}, Clan::kGrey},
    {RoomId::rm_redslimehome, "rm_redslimehome", {}, Clan::kRed},
    {RoomId::rm_blueslimehome, "rm_blueslimehome", {}, Clan::kBlue},
    {RoomId::rm_yellowslimehome, "rm_yellowslimehome", {}, Clan::kYellow},
}};

/// A room is found by its number, so its row must stand at that number.
constexpr bool in_enum_order() {
  for (std::size_t number = 0; number < kCountOf<RoomId>; ++number) {
    if (static_cast<std::size_t>(kRooms.values[number].id) != number) return false;
  }
  return true;
}
// Two rows swapped by mistake would otherwise give each room the other's name and level.
static_assert(in_enum_order(), "the rooms' rows must follow the order of RoomId");

const RoomRow& row_of(RoomId room) { return kRooms[room]; }

// The column is chosen by a member pointer, so one search serves names, levels and clans.
template <class Column>
std::optional<RoomId> room_with(Column RoomRow::*column, const auto& value) {
  // The value is wrapped in the column's type, so level 0 becomes an optional that holds 0 and
  // does not match the empty levels of other rooms.
  const auto* row = std::ranges::find(kRooms, Column(value), column);
  return row == kRooms.end() ? std::nullopt : std::optional(row->id);
}

}  // namespace

std::string_view name_of(RoomId room) { return row_of(room).name; }

std::optional<RoomId> room_named(std::string_view name) { return room_with(&RoomRow::name, name); }

RoomId island_room(int level) {
  // Level 3 gives `rm_island2`, as the island names run one behind the levels; level 0 finds no
  // row and gives the level select.
  return room_with(&RoomRow::level, level).value_or(RoomId::rm_mainmenulevels);
}

std::optional<int> level_of(RoomId room) { return row_of(room).level; }

// `value` throws for a clan without a battlefield row, where `island_room` has a fallback.
RoomId home_room(Clan clan) { return room_with(&RoomRow::home_clan, clan).value(); }

std::optional<Clan> home_clan_of(RoomId room) { return row_of(room).home_clan; }

}  // namespace oozeholm
