// The pictures of the cards, their controls, their icons in the bar and their waves.
#pragma once

#include "platform/sprite.h"

namespace oozeholm {

/// One frame for each kind.
inline constexpr Sprite spr_battlecards{.name = "spr_battlecards", .size = {204, 296}, .frames = 7};
// Larger than the card by 32 and 28 pixels, which leaves a border of 16 at the sides and 14 above
// and below when the two share a centre.
inline constexpr Sprite spr_battlecardselected{.name = "spr_battlecardselected",
                                               .size = {236, 324}};
// The origin is 20 pixels in and halfway down. CoinCounter starts its number 18 to the right of
// it, so 38 pixels from the left edge.
inline constexpr Sprite spr_coinsbattle{
    .name = "spr_coinsbattle", .size = {124, 36}, .origin = {20, 18}};

// The buttons keep names of their own but share one sheet, from which the frame picks the picture.
constexpr Sprite card_button(std::string_view name, int frame) {
  return {.name = name, .art = "spr_battlecardoption", .size = {96, 96}, .first_frame = frame};
}
inline constexpr Sprite spr_battlecardoption = card_button("spr_battlecardoption", 0);
inline constexpr Sprite spr_battlecardoptionselected =
    card_button("spr_battlecardoptionselected", 1);
inline constexpr Sprite spr_battlecardoptiongrey = card_button("spr_battlecardoptiongrey", 2);

constexpr Sprite card_arrow(std::string_view name, int frame) {
  return {.name = name, .art = "spr_battlecardarrow", .size = {68, 80}, .first_frame = frame};
}
inline constexpr Sprite spr_battlecardarrow = card_arrow("spr_battlecardarrow", 0);
inline constexpr Sprite spr_battlecardarrowlight = card_arrow("spr_battlecardarrowlight", 1);

// Icons sit side by side on one sheet, so a new frame in the middle shifts the first frame of
// those after it.
constexpr Sprite slot_icon(std::string_view name, int first, int frames = 1) {
  return {.name = name,
          .art = "spr_cardslot",
          .size = {48, 48},
          .frames = frames,
          .first_frame = first};
}
inline constexpr Sprite spr_coinmagnetstill = slot_icon("spr_coinmagnetstill", 0);
// Two frames, one for each of the two card kinds that use this sprite, so the next icon starts at
// 3.
inline constexpr Sprite spr_healthicon = slot_icon("spr_healthicon", 1, 2);
inline constexpr Sprite spr_firststrikeicon = slot_icon("spr_firststrikeicon", 3);
inline constexpr Sprite spr_slimestrikeicon = slot_icon("spr_slimestrikeicon", 4);
inline constexpr Sprite spr_arrowicon = slot_icon("spr_arrowicon", 5);
inline constexpr Sprite spr_shieldicon = slot_icon("spr_shieldicon", 6);

// These are posed from still pictures.
extern const Sprite spr_coinmagnet;
// WaveMarker compares its sprite by address, so each of these must remain a single object.
extern const Sprite spr_battlehealthicon;
extern const Sprite spr_battlefirststrikeicon;
extern const Sprite spr_battlecriticalicon;
extern const Sprite spr_battledefendicon;

}  // namespace oozeholm
