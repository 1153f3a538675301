// The pictures that more than one screen shows.
#pragma once

#include <array>

#include "platform/sprite.h"

namespace oozeholm {

/// Frame 1 is trodden flat.
constexpr Sprite grass_tuft(std::string_view name, int first_frame) {
  return {
      .name = name, .art = "spr_grass", .size = {30, 28}, .frames = 2, .first_frame = first_frame};
}
inline constexpr std::array kGrassSprites{grass_tuft("spr_grass1", 0), grass_tuft("spr_grass2", 2),
                                          grass_tuft("spr_grass3", 4)};

/// The blank face of a square button, which an icon and a caption complete.
inline constexpr Sprite spr_button{.name = "spr_button", .size = {80, 80}, .frames = 5};
enum ButtonFace { kButtonPlain, kButtonArmed, kButtonChosen, kButtonOutOfReach, kButtonDanger };

/// The round buttons down the left edge of a screen.
constexpr Sprite round_button(std::string_view name, int frame) {
  return {.name = name, .art = "spr_roundbutton", .size = {64, 64}, .first_frame = frame};
}
inline constexpr Sprite spr_soundonbutton = round_button("spr_soundonbutton", 0);
inline constexpr Sprite spr_soundoffbutton = round_button("spr_soundoffbutton", 1);
inline constexpr Sprite spr_musiconbutton = round_button("spr_musiconbutton", 2);
inline constexpr Sprite spr_musicoffbutton = round_button("spr_musicoffbutton", 3);
inline constexpr Sprite spr_homebutton = round_button("spr_homebutton", 4);
inline constexpr Sprite spr_playbutton = round_button("spr_playbutton", 5);
inline constexpr Sprite spr_pausebutton = round_button("spr_pausebutton", 6);
inline constexpr Sprite spr_backtomapbutton = round_button("spr_backtomapbutton", 7);
inline constexpr Sprite spr_backtomapbuttongrey = round_button("spr_backtomapbuttongrey", 8);

constexpr Sprite star(std::string_view name, int frame) {
  return {.name = name, .art = "spr_star", .size = {40, 40}, .first_frame = frame};
}
inline constexpr Sprite spr_main_menu_collectedstar = star("spr_main_menu_collectedstar", 0);
inline constexpr Sprite spr_main_menu_blankstar = star("spr_main_menu_blankstar", 1);

constexpr Sprite small_star(std::string_view name, int frame) {
  return {.name = name, .art = "spr_smallstar", .size = {24, 24}, .first_frame = frame};
}
inline constexpr Sprite spr_bottomleftmenucollectedstar =
    small_star("spr_bottomleftmenucollectedstar", 0);
inline constexpr Sprite spr_bottomleftmenublankstar = small_star("spr_bottomleftmenublankstar", 1);

inline constexpr Sprite spr_coin{.name = "spr_coin", .size = {28, 28}};

/// A strip of one line. Its frames are plain, a warning and a question.
inline constexpr Sprite spr_map_hint{.name = "spr_map_hint", .size = {620, 38}, .frames = 3};

}  // namespace oozeholm
