/*
 * Runs a stored action when a button is pressed, and draws its label over its picture. The panel
 * it belongs to is held by handle, and each step and drawing asks whether it is still there, so a
 * button left without its panel neither acts nor shows.
 */
#include "map/menus/wide_button.h"

#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"

namespace oozeholm {
namespace {

/// One frame for each `Face`.
constexpr Sprite spr_widebutton{.name = "spr_widebutton", .size = {228, 58}, .frames = 4};
constexpr Font kLabelFont{Typeface::kTitle, 22, 2};
constexpr Point kLabelOffset{18, -3};

}  // namespace

WideButton::WideButton(Instance& panel, std::string name, Face face, std::string label,
                       Action action)
    : MapMenu(spr_widebutton),
      panel_(panel),
      name_(std::move(name)),
      label_(std::move(label)),
      action_(std::move(action)) {
  image_index = static_cast<int>(face);
  depth = panel.depth - 1;
}

void WideButton::step(Game& game) {
  if (panel_ && pressed(game)) {
    play(game, kConfirmClick);
    action_(game);
  }
  // Asked again after the action, which may itself have closed the panel.
  if (!panel_) game.room.destroy(*this);
}

void WideButton::draw_end(const Game&, Canvas& canvas) const {
  if (!panel_) return;
  draw_self(canvas);
  canvas.text(kLabelFont, label_, position() + kLabelOffset);
}

}  // namespace oozeholm
