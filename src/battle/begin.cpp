/*
 * Runs the two things on screen before a fight: the begin button and the banner. The button stays
 * grey until the walk-in timer or the end of the king's speech sets buttonpress, and only then
 * does a press start the battle. Starting it sounds the horn, changes the song, removes the button
 * and sets every unit going. The banner waits until preparing(game) turns false, then climbs away
 * and destroys itself.
 */
#include "battle/begin.h"

#include "battle/battle_speech.h"
#include "battle/controller.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_battlebeginbutton{
    .name = "spr_battlebeginbutton", .size = {220, 84}, .frames = 8};
// Uses the same art as the lit button, from frame 8 on, right after its frames 0 to 7.
constexpr Sprite spr_battlebeginbuttongrey{.name = "spr_battlebeginbuttongrey",
                                           .art = "spr_battlebeginbutton",
                                           .size = {220, 84},
                                           .first_frame = 8};
constexpr Sprite spr_text_begin_battle{.name = "spr_text_begin_battle", .size = {560, 116}};

constexpr double kDepth = -10000;
constexpr double kGlowSpeed = 0.3;  ///< Sprite frames a frame.
constexpr Point kButtonCaption{24, -5};
constexpr Colour kWaitingCaption = rgb(0xb4b1c8);
constexpr Point kBannerCaption{0, -7};

constexpr Cue kBeginHorn{sound_beginbattlehorn, 95, 0.3};
constexpr int kSongFadeMs = 1000;
constexpr int kSongChangeFrames = 30;

constexpr double kBannerRise = 15;  ///< Pixels a frame.
// At 15 pixels a frame this is a climb of about 1800 pixels. From its start at y 70, the banner's
// centre is above the top edge by the sixth frame, at y -5.
constexpr int kBannerFlightFrames = 120;

}  // namespace

void BeginButton::create(Game&) {
  sprite = &spr_battlebeginbuttongrey;
  image_speed = kGlowSpeed;
  depth = kDepth;
  arm(kWalkedIn, kWalkInFrames);
}

void BeginButton::timer(Game& game, int which) {
  // If a speech is due the button stays grey here, and BattleSpeech sets buttonpress after its
  // last page.
  if (which == kWalkedIn && !battle_speech_due(game)) buttonpress = true;
}

void BeginButton::step(Game& game) {
  sprite = buttonpress ? &spr_battlebeginbutton : &spr_battlebeginbuttongrey;
  // A press on the grey button does nothing.
  if (buttonpress && game.pressed_on(*this)) start_battle(game);
}

void BeginButton::start_battle(Game& game) {
  play(game, kBeginHorn);
  // The controller is used without a check, so one must exist whenever this button does.
  game.room.first<BattleController>()->change_song(game, kSongFadeMs, kSongChangeFrames);
  game.room.destroy(*this);
  for (Unit& unit : game.room.all<Unit>()) unit.begin_battle();
}

void BeginButton::draw_end(const Game&, Canvas& canvas) const {
  draw_self(canvas);
  // Drawn after the sprite so that the caption lies over it.
  canvas.text(mainmenufontsmaller, "Begin", position() + kButtonCaption,
              {.colour = buttonpress ? kWhite : kWaitingCaption});
}

void BeginButton::describe(Fields& fields) { fields.add("buttonpress", buttonpress); }

BeginBanner::BeginBanner() {
  sprite = &spr_text_begin_battle;
  depth = kDepth;
}

void BeginBanner::timer(Game& game, int which) {
  if (which == kGone) game.room.destroy(*this);
}

void BeginBanner::step(Game& game) {
  if (preparing(game)) return;
  // Armed only once. Arming it in every step would keep pushing the end back, and the banner would
  // never go.
  if (!armed(kGone)) arm(kGone, kBannerFlightFrames);
  // Placed first and moved after, so the first frame of the flight still shows it at y 70 and the
  // next at y 55.
  game.room.pin(*this, {kPlace.x, yposition_});
  yposition_ -= kBannerRise;
}

void BeginBanner::draw_end(const Game& game, Canvas& canvas) const {
  draw_self(canvas);
  canvas.text(mainmenufontsmaller,
              at_home(game, Clan::kGreen) ? "Defend your home!" : "Prepare to attack!",
              position() + kBannerCaption);
}

void BeginBanner::describe(Fields& fields) { fields.add("yposition", yposition_); }

}  // namespace oozeholm
