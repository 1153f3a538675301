/*
 * Draws the panel, then the king, the words and the cue, so that each lies over what came before.
 * Their places are offsets from the panel's position. The subclass is asked for its words and for
 * the cue at every draw, and the room's frame count drives both animations, so nothing is stored
 * here.
 */
#include "core/ui/speech_panel.h"

#include "core/art/fonts.h"
#include "core/art/slimes.h"
#include "core/game.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_speechpanel{.name = "spr_speechpanel", .size = {760, 116}};
constexpr Sprite spr_speechcue{.name = "spr_speechcue", .size = {36, 36}};
constexpr Font kSpeechFont{Typeface::kSentence, 18};
constexpr int kLineWidth = 545;

// From the panel's centre.
constexpr Point kPortrait{-318, 12};
constexpr Point kWords{-252, -1};
constexpr Point kCue{336, -14};
constexpr Point kCueCaption{334, 24};

constexpr double kPortraitScale = 0.72;
// Each picture of the king thus lasts two and a half frames: frame 10 shows sprite frame 4.
constexpr double kPortraitSpeed = 0.4;  ///< Sprite frames a frame.

void draw_cue(Canvas& canvas, Point panel, int frame) {
  // Swings three units either way, once in about 25 frames; the caption stays still.
  const Point nudge{3 * std::sin(frame / 4.0), 0};
  canvas.sprite(spr_speechcue, 0, panel + kCue + nudge);
  canvas.text(captionfont, "Tap to\ngo on", panel + kCueCaption, {.colour = kGold});
}

}  // namespace

SpeechPanel::SpeechPanel() {
  sprite = &spr_speechpanel;
  depth = kDepth;
}

void SpeechPanel::draw_end(const Game& game, Canvas& canvas) const {
  draw_self(canvas);
  const int frame = game.room.frame();
  canvas.sprite(
      slime_sprite(UnitKind::kKing, SlimePose::kStand, Facing::kRight), frame * kPortraitSpeed,
      position() + kPortrait,
      {.xscale = kPortraitScale, .yscale = kPortraitScale, .palette = palette_of(Clan::kGreen)});
  canvas.text(kSpeechFont, words(game), position() + kWords,
              {.horizontal = Align::kStart, .wrap_width = kLineWidth});
  if (awaits_tap(game)) draw_cue(canvas, position(), frame);
}

}  // namespace oozeholm
