/*
 * Shows news one line at a time. `announce` adds a `Notice` to the room, and only the first one
 * there ages, is drawn and is reported by `news_strip`. During a pause, a pending battle or the
 * opening curtain, `showing` is false and its age stands still.
 */
#include "map/advice/notice.h"

#include <algorithm>

#include "core/art/fonts.h"
#include "core/game.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

constexpr Font kStripFont{Typeface::kSentence, 18};
constexpr Point kTextOffset{18, -2};
constexpr double kDepth = -11000;
constexpr int kShownFrames = 150;
constexpr int kFadeFrames = 10;

// In the view.
constexpr Point kPlace{600, 82};
constexpr Point kPlaceUnderSpeech{600, 200};

}  // namespace

Notice::Notice(std::string text, Kind kind) : text_(std::move(text)), kind_(kind) {
  depth = kDepth;
}

bool Notice::showing(const Game& game) const {
  return game.room.first<Notice>() == this && game.globals.paused == 0 && !battle_pending(game) &&
         !curtain_opening(game);
}

void Notice::step(Game& game) {
  if (showing(game) && ++age_ >= kShownFrames) game.room.destroy(*this);
}

Point Notice::place(const Game& game) const {
  // A speech panel over the usual place sends the strip down from 82 to 200.
  const bool covered = game.room.all<SpeechPanel>().at(game.room.in_view(kPlace));
  return game.room.in_view(covered ? kPlaceUnderSpeech : kPlace);
}

void Notice::draw_end(const Game& game, Canvas& canvas) const {
  if (!showing(game)) return;
  // Fades in over ages 0 to 10 and out from 140 to 150: at 5 and at 145 alike, alpha is 0.5.
  const double alpha = std::min(1.0, 1.0 * std::min(age_, kShownFrames - age_) / kFadeFrames);
  draw_strip(canvas, place(game), kind_, text_, alpha);
}

std::optional<Box> news_strip(const Game& game) {
  const Notice* shown = game.room.first<Notice>();
  if (!shown || !shown->showing(game)) return std::nullopt;
  return spr_noticestrip.box().moved(shown->place(game));
}

void announce(Game& game, std::string text, Notice::Kind kind) {
  game.room.create<Notice>({}, std::move(text), kind);
}

// The kind's value is the sprite's frame, so the enum must keep the order of the frames.
void draw_strip(Canvas& canvas, Point at, Notice::Kind kind, std::string text, double alpha) {
  canvas.sprite(spr_noticestrip, static_cast<int>(kind), at, {.alpha = alpha});
  canvas.text(kStripFont, std::move(text), at + kTextOffset, {.colour = kInk, .alpha = alpha});
}

}  // namespace oozeholm
