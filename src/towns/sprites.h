// The pictures of everything that stands on an island, and of the town and plot panels.
//
// Roofs, flags and slimes take the palette of their clan. Figures face right, and are mirrored to
// face left. The stages of a site run from just begun to nearly done.
#pragma once

#include <string_view>

#include "platform/full_array.h"
#include "platform/sprite.h"

namespace oozeholm {

/// Another sprite in the same file, with the same size and origin.
constexpr Sprite same_sheet(Sprite sheet, std::string_view name, int first_frame, int frames = 1) {
  sheet.name = name;
  sheet.first_frame = first_frame;
  sheet.frames = frames;
  return sheet;
}

// Towns and camps. A highlight goes under the thing it belongs to, at the same point.

/// The hall with its banner. Its box takes in the houses around it.
inline constexpr Sprite spr_town{.name = "spr_town", .size = {64, 72}, .origin = {32, 50}};
/// One frame for each town level, from 1.
inline constexpr Sprite spr_townselected{.name = "spr_townselected", .size = {88, 64}, .frames = 7};
inline constexpr Sprite spr_house{.name = "spr_house", .size = {28, 30}, .origin = {14, 17}};
inline constexpr Sprite spr_housebeingbuilt = same_sheet(spr_house, "spr_housebeingbuilt", 1, 4);

inline constexpr Sprite spr_map_watchtower{
    .name = "spr_map_watchtower", .size = {28, 48}, .origin = {14, 32}};
inline constexpr Sprite spr_map_watchtowerbeingbuilt =
    same_sheet(spr_map_watchtower, "spr_map_watchtowerbeingbuilt", 1, 4);
/// The right and the left tower's site in a walled town, with the piece of wall in front of it.
inline constexpr Sprite spr_map_watchtowerbeingbuilt1 =
    same_sheet(spr_map_watchtower, "spr_map_watchtowerbeingbuilt1", 5, 4);
inline constexpr Sprite spr_map_watchtowerbeingbuilt2 =
    same_sheet(spr_map_watchtower, "spr_map_watchtowerbeingbuilt2", 9, 4);
inline constexpr Sprite spr_townwatchtowerselected =
    same_sheet(spr_map_watchtower, "spr_townwatchtowerselected", 13);

/// The near half of the ring, with the gate.
inline constexpr Sprite spr_map_gatewall{.name = "spr_map_gatewall", .size = {104, 80}};
inline constexpr Sprite spr_map_gatewallbeingbuilt =
    same_sheet(spr_map_gatewall, "spr_map_gatewallbeingbuilt", 1, 4);
/// The far half of the ring, which goes under the houses or the tents.
inline constexpr Sprite spr_map_gatewallrear =
    same_sheet(spr_map_gatewall, "spr_map_gatewallrear", 5);
inline constexpr Sprite spr_map_gatewallrearbeingbuilt =
    same_sheet(spr_map_gatewall, "spr_map_gatewallrearbeingbuilt", 7);
inline constexpr Sprite spr_towngatewallselected =
    same_sheet(spr_map_gatewall, "spr_towngatewallselected", 6);

/// Always grey.
inline constexpr Sprite spr_camp{.name = "spr_camp", .size = {72, 64}, .origin = {36, 40}};
inline constexpr Sprite spr_campbeingdestroyed =
    same_sheet(spr_camp, "spr_campbeingdestroyed", 1, 14);
inline constexpr Sprite spr_campselected = same_sheet(spr_townselected, "spr_campselected", 6);

// Plots.

/// Pegged-out ground, centred on the spot of the future building, 14 px below the origin.
inline constexpr Sprite spr_build_here_locationblank{
    .name = "spr_build_here_locationblank", .size = {60, 48}, .origin = {30, 12}};
/// A bobbing hammer over a plot where the player can build; loops.
inline constexpr Sprite spr_build_here_mark{
    .name = "spr_build_here_mark", .size = {40, 48}, .origin = {20, 40}, .frames = 12};
/// Four corners around the tapped plot; loops.
inline constexpr Sprite spr_build_here_selected{
    .name = "spr_build_here_selected", .size = {80, 60}, .frames = 4};

// Buildings.

inline constexpr int kBuildingStages = 4;

/// Under a selected building or mine.
inline constexpr Sprite spr_buildingselected{
    .name = "spr_buildingselected", .size = {96, 68}, .origin = {48, 30}};

/// The crop grows from frame 0 (sown) to 3 (ripe). The field lies from x -34 to 10, y -8 to 18.
inline constexpr Sprite spr_farm{
    .name = "spr_farm", .size = {76, 60}, .origin = {38, 36}, .frames = 5};
inline constexpr int kFarmRipe = 3;
inline constexpr int kFarmExhausted = 4;
inline constexpr Sprite spr_farmbeingbuilt =
    same_sheet(spr_farm, "spr_farmbeingbuilt", 5, kBuildingStages);

inline constexpr Sprite spr_wood_camp{
    .name = "spr_wood_camp", .size = {64, 56}, .origin = {32, 32}};
inline constexpr Sprite spr_wood_campbeingbuilt =
    same_sheet(spr_wood_camp, "spr_wood_campbeingbuilt", 1, kBuildingStages);
/// A stack of one, three or six logs, at `kLogPileOffset` from the wood camp.
inline constexpr Sprite spr_wood_camp_logaddon{
    .name = "spr_wood_camp_logaddon", .size = {28, 28}, .frames = 3};
inline constexpr Point kLogPileOffset{27, 3};

/// An empty stall; its goods are `spr_goods` at `kMarketPlaces`.
inline constexpr Sprite spr_market{.name = "spr_market", .size = {72, 60}, .origin = {36, 34}};
inline constexpr Sprite spr_marketbeingbuilt =
    same_sheet(spr_market, "spr_marketbeingbuilt", 1, kBuildingStages);
/// A stocked stall.
inline constexpr Sprite spr_purchasemarketbuttonaddon =
    same_sheet(spr_market, "spr_purchasemarketbuttonaddon", 5);
inline constexpr Point kMarketPlaces[]{{-18, 3}, {-6, 3}, {6, 3}, {18, 3}};

inline constexpr Sprite spr_shrine{.name = "spr_shrine", .size = {64, 64}, .origin = {32, 48}};
inline constexpr Sprite spr_shrinebeingbuilt =
    same_sheet(spr_shrine, "spr_shrinebeingbuilt", 1, kBuildingStages);
/// Over the shrine, at the same point: the next card, from empty (0) to full (10).
inline constexpr Sprite spr_shrineprogress = same_sheet(spr_shrine, "spr_shrineprogress", 5, 11);

inline constexpr Sprite spr_barracks{.name = "spr_barracks", .size = {72, 60}, .origin = {36, 32}};
inline constexpr Sprite spr_barracksbeingbuilt =
    same_sheet(spr_barracks, "spr_barracksbeingbuilt", 1, kBuildingStages);

inline constexpr Sprite spr_archery{.name = "spr_archery", .size = {72, 60}, .origin = {36, 32}};
inline constexpr Sprite spr_archerybeingbuilt =
    same_sheet(spr_archery, "spr_archerybeingbuilt", 1, kBuildingStages);

/// The ore around the entrance dwindles from frame 0 to 2.
inline constexpr Sprite spr_map_miningentrance{
    .name = "spr_map_miningentrance", .size = {60, 56}, .origin = {30, 32}, .frames = 3};
inline constexpr Sprite spr_map_miningentranceempty =
    same_sheet(spr_map_miningentrance, "spr_map_miningentranceempty", 3);

// Trees and goods.

inline constexpr Sprite spr_tree{.name = "spr_tree", .size = {13, 16}, .origin = {6, 15}};
inline constexpr Sprite spr_conquesttree = same_sheet(spr_tree, "spr_conquesttree", 1);
inline constexpr Sprite spr_treestump = same_sheet(spr_tree, "spr_treestump", 2);

inline constexpr Sprite spr_townslimefood{
    .name = "spr_townslimefood", .art = "spr_pile", .size = {26, 24}};
inline constexpr Sprite spr_townslimeresources_wood =
    same_sheet(spr_townslimefood, "spr_townslimeresources_wood", 1);
inline constexpr Sprite spr_townslimeresources_mine =
    same_sheet(spr_townslimefood, "spr_townslimeresources_mine", 2);

/// One load of food (0), wood (1) or stone (2): on a stall, or waiting for its collector.
inline constexpr Sprite spr_goods{.name = "spr_goods", .size = {14, 14}, .frames = 3};

// Signs. They have one frame unless stated, and are moved and faded by whoever shows them.

inline constexpr Sprite spr_foodbeingadded{
    .name = "spr_foodbeingadded", .art = "spr_beingadded", .size = {40, 28}};
inline constexpr Sprite spr_woodbeingadded =
    same_sheet(spr_foodbeingadded, "spr_woodbeingadded", 1);
inline constexpr Sprite spr_coinbeingadded =
    same_sheet(spr_foodbeingadded, "spr_coinbeingadded", 2);
inline constexpr Sprite spr_cardbeingadded =
    same_sheet(spr_foodbeingadded, "spr_cardbeingadded", 3);
inline constexpr Sprite spr_slimearmyunitincrease =
    same_sheet(spr_foodbeingadded, "spr_{}slimearmyunitincrease", 4);

/// A speech bubble whose tip is the origin.
inline constexpr Sprite spr_warningsymbol{
    .name = "spr_warningsymbol", .size = {36, 38}, .origin = {16, 36}, .frames = 6};
enum WarningFace {
  kWarnPlain,
  kWarnNoWorker,
  kWarnNoCollector,
  kWarnFarmExhausted,
  kWarnNoTrees,
  kWarnMineEmpty,
};

/// One, two and three letters Z; loops.
inline constexpr Sprite spr_snoozeicon{.name = "spr_snoozeicon", .size = {28, 28}, .frames = 3};

/// Points right. The frame is the share status: nothing, both, food, resources.
inline constexpr Sprite spr_sharingarrow{.name = "spr_sharingarrow", .size = {88, 52}, .frames = 4};
/// The goods of the same four frames, to go upright over the turned arrow.
inline constexpr Sprite spr_sharinggoods = same_sheet(spr_sharingarrow, "spr_sharinggoods", 4, 4);

// Workers. Each loops in four frames, at about 0.15 frames a step; a blow lands on frame 2.

inline constexpr Sprite spr_workerstanding{.name = "spr_{}workerstanding",
                                           .art = "spr_worker",
                                           .size = {36, 36},
                                           .origin = {18, 26},
                                           .frames = 4};
constexpr Sprite worker_row(std::string_view name, int row) {
  return same_sheet(spr_workerstanding, name, 4 * row, 4);
}
inline constexpr Sprite spr_workerwalking = worker_row("spr_{}workerwalking", 1);
inline constexpr Sprite spr_workerhammering = worker_row("spr_{}workerhammering", 2);
inline constexpr Sprite spr_workerhoeing = worker_row("spr_{}workerhoeing", 3);
inline constexpr Sprite spr_workerchopping = worker_row("spr_{}workerchopping", 4);
inline constexpr Sprite spr_workermining = worker_row("spr_{}workermining", 5);
inline constexpr Sprite spr_workerpraying = worker_row("spr_{}workerpraying", 6);
inline constexpr Sprite spr_workerwithfood = worker_row("spr_{}workerwithfood", 7);
inline constexpr Sprite spr_workerwithwood = worker_row("spr_{}workerwithwood", 8);
inline constexpr Sprite spr_workerwithstone = worker_row("spr_{}workerwithstone", 9);
inline constexpr Sprite spr_workerselected =
    same_sheet(spr_workerstanding, "spr_workerselected", 40);

// Armies. Frame 0 stands; the six frames in a loop, at about 0.25 frames a step, hop along.

inline constexpr int kArmySizes = 3;

/// One, two or three slimes under a banner, by `size` from 0; the first may be the king.
constexpr Sprite army_icon(bool king, int size) {
  return {.name = king ? "spr_{}kingslimearmyicon" : "spr_{}slimearmyicon",
          .art = "spr_armyicon",
          .size = {52, 52},
          .origin = {26, 32},
          .frames = 6,
          .first_frame = 6 * ((king ? kArmySizes : 0) + size)};
}
inline constexpr FullArray<Sprite, kArmySizes> kArmySprites{
    {army_icon(false, 0), army_icon(false, 1), army_icon(false, 2)}};
inline constexpr FullArray<Sprite, kArmySizes> kKingArmySprites{
    {army_icon(true, 0), army_icon(true, 1), army_icon(true, 2)}};
inline constexpr Sprite spr_armyselected{
    .name = "spr_armyselected", .size = {64, 36}, .origin = {32, 8}};
/// A plate for the army's size in `captionfont`; it sits well 22 px below the army.
inline constexpr Sprite spr_armybadge{.name = "spr_armybadge", .size = {30, 20}};
inline constexpr Sprite spr_routedot{.name = "spr_routedot", .size = {10, 10}};
/// The pennant at the end of a route.
inline constexpr Sprite spr_routeend{.name = "spr_routeend", .size = {28, 34}, .origin = {12, 28}};

// The town panel and the plot panel.

inline constexpr Sprite spr_addhouse{.name = "spr_addhouse", .size = {60, 60}};
inline constexpr Sprite spr_gatewall{
    .name = "spr_gatewall", .art = "spr_addgatewall", .size = {64, 44}};
inline constexpr Sprite spr_watchtower{
    .name = "spr_watchtower", .art = "spr_addwatchtower", .size = {44, 56}};
/// The three slimes that a house brings.
inline constexpr Sprite spr_townaddhouseaddon{.name = "spr_townaddhouseaddon", .size = {48, 28}};
/// The stroke between a stock and its cap.
inline constexpr Sprite spr_resourceline{.name = "spr_resourceline", .size = {44, 6}};
inline constexpr Sprite spr_buildplotfree{.name = "spr_buildplotfree", .size = {96, 72}};
inline constexpr Sprite spr_map_battlecards{.name = "spr_map_battlecards", .size = {32, 32}};

inline constexpr Sprite spr_slimeworkersfree{
    .name = "spr_slimeworkersfree", .art = "spr_townsfolk", .size = {34, 34}};
inline constexpr Sprite spr_townslimecollectors =
    same_sheet(spr_slimeworkersfree, "spr_townslimecollectors", 1);

inline constexpr Sprite spr_barracksmediumslimelarge{
    .name = "spr_barracksmediumslimelarge", .art = "spr_recruit", .size = {44, 38}};
inline constexpr Sprite spr_archeryarcherslimelarge =
    same_sheet(spr_barracksmediumslimelarge, "spr_archeryarcherslimelarge", 1);

}  // namespace oozeholm
