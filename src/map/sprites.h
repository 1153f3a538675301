// The pictures of the map's panels and buttons.
#pragma once

#include "towns/sprites.h"

namespace oozeholm {

// Describes each picture by name and size in constants fixed at compile time. `inline` gives each
// one a single address in the whole program, so code may point at them and compare those pointers.
// Some are derived from another entry with `same_sheet`, and need that entry to stand above them.
inline constexpr Sprite spr_bottomleftmenu{.name = "spr_bottomleftmenu", .size = {204, 128}};
inline constexpr Sprite spr_town_selected_menu{.name = "spr_town_selected_menu",
                                               .size = {204, 128}};
inline constexpr Sprite spr_plot_menu{.name = "spr_plot_menu", .size = {142, 100}};
// Built from `spr_plot_menu`, so a change to that entry can reach this one too.
inline constexpr Sprite spr_plot_menu_selected =
    same_sheet(spr_plot_menu, "spr_plot_menu_selected", 1);
/// Takes the clan's palette.
inline constexpr Sprite spr_armyselectedmenu{.name = "spr_armyselectedmenu", .size = {760, 128}};
inline constexpr Sprite spr_unitscounterpoint{.name = "spr_unitscounterpoint", .size = {540, 112}};

/// Under a button: its price, or why it is greyed.
inline constexpr Sprite spr_pricetag{.name = "spr_pricetag", .size = {88, 24}};
/// Points down at a town; its words go at the origin.
inline constexpr Sprite spr_townlabel{
    .name = "spr_townlabel", .size = {132, 34}, .origin = {66, 13}};

inline constexpr Sprite spr_plusglyph{
    .name = "spr_plusglyph", .art = "spr_mapglyph", .size = {48, 48}};
inline constexpr Sprite spr_minusglyph = same_sheet(spr_plusglyph, "spr_minusglyph", 1);
inline constexpr Sprite spr_tickglyph = same_sheet(spr_plusglyph, "spr_tickglyph", 2);
inline constexpr Sprite spr_crossglyph = same_sheet(spr_plusglyph, "spr_crossglyph", 3);
inline constexpr Sprite spr_barredglyph = same_sheet(spr_plusglyph, "spr_barredglyph", 4);
inline constexpr Sprite spr_swordsglyph = same_sheet(spr_plusglyph, "spr_swordsglyph", 5);
inline constexpr Sprite spr_saleglyph = same_sheet(spr_plusglyph, "spr_saleglyph", 6);
inline constexpr Sprite spr_shareglyph = same_sheet(spr_plusglyph, "spr_shareglyph", 7);
inline constexpr Sprite spr_seedglyph = same_sheet(spr_plusglyph, "spr_seedglyph", 8);
inline constexpr Sprite spr_flagglyph = same_sheet(spr_plusglyph, "spr_flagglyph", 9);
// The numbers run from 1 for the minus to 10 here without a gap or a repeat, so another glyph on
// the sheet would take 11.
inline constexpr Sprite spr_goglyph = same_sheet(spr_plusglyph, "spr_goglyph", 10);

}  // namespace oozeholm
