/*
 * Shows a camp on its plot and takes it down once the demolition timer has been armed. From then
 * on the timer keeps itself going frame by frame until the camp is destroyed. Drawing borrows the
 * defences that towns use, in the grey palette.
 */
#include "towns/town/camp.h"

#include "core/game.h"
#include "platform/fields.h"
#include "towns/balance.h"
#include "towns/running_state.h"
#include "towns/sprites.h"
#include "towns/town/defences.h"

namespace oozeholm {
namespace {

constexpr double kDemolitionSpeed = 0.5;  // sprite frames a frame
constexpr int kLastDemolitionFrame = 13;

}  // namespace

void Camp::create(Game& game) {
  sprite = &spr_camp;
  palette = palette_of(Clan::kGrey);
  // Holds the picture still until the timer sets a speed.
  image_speed = 0;
  depth = -y;
  game.room.create<MarkerPoint>(doorstep());
}

void Camp::timer(Game& game, int which) {
  if (which != kDemolition) return;
  const bool paused = map_paused(game);
  sprite = &spr_campbeingdestroyed;
  image_speed = paused ? 0 : kDemolitionSpeed;
  // Firing again next frame lets a pause be noticed at once. It also keeps the timer armed, so
  // `falling()` holds and `stands()` fails for the whole demolition.
  arm(kDemolition, 1);
  // On a paused map the animation is frozen, so the camp goes only if a battle is pending.
  // Otherwise it goes on frame 13, about 26 game frames in at half a sprite frame each. A speed
  // above 1 could skip the frame this tests for.
  if (paused ? battle_pending(game) : frame() == kLastDemolitionFrame) game.room.destroy(*this);
}

void Camp::draw(const Game&, Canvas& canvas) const {
  const Defences defences{position(), watchtower, gatewall, selected, palette};
  defences.draw_rear(canvas);
  if (selected) canvas.sprite(spr_campselected, 0, position());
  defences.draw_front(canvas);
  draw_self(canvas);
}

void Camp::describe(Fields& fields) {
  PlotObject::describe(fields);
  fields.show("ownedbygreyslimes", 1);
  fields.show("townbattlestats", 0);
  fields.add("watchtower", watchtower, 0, kMostWatchtowers);
  fields.add("gatewall", gatewall);
}

}  // namespace oozeholm
