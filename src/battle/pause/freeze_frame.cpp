/*
 * Freezes the battle behind the pause menu. Once the frame that creates it is over, it draws the
 * game into a list, puts the running instances to sleep and wakes the menu; from then on it
 * replays that list under a dark layer. Its destruction wakes the sleepers, again after the frame.
 */
#include "battle/pause/freeze_frame.h"

#include "core/art/fonts.h"
#include "core/game.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr double kDimming = 0.45;

void set_active(Room& room, const std::vector<Handle<Instance>>& instances, bool active) {
  for (const Handle<Instance>& each : instances) {
    if (each) room.set_active(*each, active);
  }
}

}  // namespace

void FreezeFrame::create(Game& game) {
  depth = kDepth;
  // The FreezeFrame counts itself as part of the menu, or it would put itself to sleep.
  menu_.emplace_back(*this);
  game.room.after_frame([this, &game] { freeze(game); });
}

void FreezeFrame::freeze(Game& game) {
  // The menu sleeps while the picture is drawn and the running instances are listed, which keeps
  // it out of both.
  set_active(game.room, menu_, false);
  picture_ = game.draw();
  for (Instance& each : game.room.all<Instance>()) frozen_.emplace_back(each);
  set_active(game.room, frozen_, false);
  set_active(game.room, menu_, true);
}

void FreezeFrame::destroy(Game& game) {
  game.audio.set_paused(SoundGroup::kEffects, false);
  game.room.after_frame([this, &game] { set_active(game.room, frozen_, true); });
}

void FreezeFrame::draw_end(const Game& game, Canvas& canvas) const {
  canvas.replay(picture_);
  canvas.fill(game.room.view_box(), kInk, kDimming);
  canvas.text(mainmenufont, "Paused", canvas.in_view(kViewCentre));
}

void FreezeFrame::describe(Fields& fields) {
  fields.show("schpause", picture_.empty());
  fields.show("pause", !picture_.empty());
}

}  // namespace oozeholm
