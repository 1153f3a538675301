/*
 * Runs the tutorial from end_step, once a frame: note what the player has done, look for the first
 * lesson that still has a prompt, then bring the king's introduction, the strip and the view into
 * line with it. lesson_ only moves forward, so a finished lesson does not come back. With no
 * prompt left, or with paused not zero, the tutor destroys itself.
 */
#include "map/advice/tutor.h"

#include "core/art/fonts.h"
#include "core/game.h"
#include "map/advice/notice.h"
#include "map/advice/speech_menu.h"
#include "platform/fields.h"
#include "towns/army.h"

namespace oozeholm {
namespace {

constexpr Point kSpeechPlace{600, 114};
constexpr int kGlideFrames = 45;

}  // namespace

Tutor::Tutor() : MapMenu(spr_noticestrip) { depth = SpeechPanel::kDepth - 1; }

void Tutor::create(Game& game) { game.room.create<MarkRing>({}, *this); }

void Tutor::timer(Game& game, int which) {
  if (which == kEndGlide && glide_) game.room.destroy(*glide_);
}

void Tutor::end_step(Game& game) {
  note_deeds(game);
  const std::optional<Prompt> next = game.globals.paused == 0 ? next_prompt(game) : std::nullopt;
  if (!next || battle_pending(game)) game.room.destroy_all<SpeechMenu>();
  if (!next) return game.room.destroy(*this);

  // Compares with the prompt of the frame before, so it has to come ahead of the assignment below.
  if (pressed(game) || (next->leads_view && next->words != prompt_.words)) mark_due_ = true;
  prompt_ = *next;
  // Both counters start at 0, so lesson 0 is never introduced here.
  if (introduced_ != lesson_) introduce_lesson(game);
  if (mark_due_ && !game.pointer.held()) show_mark(game);
}

void Tutor::note_deeds(const Game& game) {
  int units = 0;
  for (const Army& army : game.room.all<Army>(Clan::kGreen)) {
    units += head_count(army.units);
    deeds_.marched |= army.markers > 0;
  }
  // In the first frame there is no earlier count, and the total is compared with itself. After
  // that a rise from 12 to 13 counts as recruiting, and a later loss does not undo it.
  deeds_.recruited |= units > units_.value_or(units);
  deeds_.started |= map_running(game);
  units_ = units;
}

std::optional<Prompt> Tutor::next_prompt(const Game& game) {
  if (battle_pending(game)) return prompt_to_fight(game);
  for (; lesson_ < lessons().size(); ++lesson_) {
    if (std::optional<Prompt> prompt = lessons()[lesson_].prompt(game, deeds_)) return prompt;
  }
  return std::nullopt;
}

void Tutor::introduce_lesson(Game& game) {
  introduced_ = lesson_;
  mark_due_ = true;
  game.room.destroy_all<SpeechMenu>();
  game.room.create_in_view<SpeechMenu>(kSpeechPlace,
                                       std::span(&lessons()[lesson_].introduction, 1));
}

void Tutor::show_mark(Game& game) {
  mark_due_ = false;
  if (!prompt_.mark || in_sight(game, *prompt_.mark)) return;
  glide_ = glide_camera_to(game, prompt_.mark->at);
  arm(kEndGlide, kGlideFrames);
}

void Tutor::draw_end(const Game& game, Canvas& canvas) const {
  const bool astray = prompt_.mark && !in_sight(game, *prompt_.mark) && !glide_ && !mark_due_;
  draw_strip(canvas, position(), Notice::Kind::kPrompt,
             astray ? prompt_.words + " (Tap here to find it.)" : prompt_.words);
  if (prompt_.mark) draw_arrow(game, canvas, *prompt_.mark);
}

void Tutor::describe(Fields& fields) {
  fields.show("lesson", static_cast<double>(lesson_));
  fields.show("markx", prompt_.mark ? prompt_.mark->at.x : 0);
  fields.show("marky", prompt_.mark ? prompt_.mark->at.y : 0);
}

}  // namespace oozeholm
