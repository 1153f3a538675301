/*
 * Draws a two-line question with its two labels, and turns a press into an answer. Drawing and
 * hit-testing take the same two areas, measured from the edges of the box, so a label moves
 * together with the place that reacts to it.
 */
#include "core/ui/confirm_box.h"

#include "core/art/fonts.h"
#include "core/game.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_confirmbox{.name = "spr_confirmbox", .size = {536, 192}};
constexpr double kDepth = -20000;

// On a box of the picture's size, 536 by 192, both areas come to 97 by 53.
Box no_area(const Box& box) {
  return {box.left + 99, box.top + 125, box.right - 340, box.bottom - 14};
}

Box yes_area(const Box& box) {
  return {box.left + 336, box.top + 125, box.right - 103, box.bottom - 14};
}

}  // namespace

ConfirmBox::ConfirmBox(std::string_view first_line, std::string_view second_line)
    : first_line_(first_line), second_line_(second_line) {
  sprite = &spr_confirmbox;
  depth = kDepth;
}

void ConfirmBox::draw_end(const Game&, Canvas& canvas) const {
  draw_self(canvas);
  canvas.text(speechfontsmall, std::string(first_line_), {x, y - 15});
  canvas.text(speechfontsmall, std::string(second_line_), {x, y + 8});
  // Beside the cross and the tick of the picture.
  const Point label_offset{17, -1};
  canvas.text(mainmenufontverysmall, "No", no_area(box()).centre() + label_offset);
  canvas.text(mainmenufontverysmall, "Yes", yes_area(box()).centre() + label_offset);
}

ConfirmBox::Answer ConfirmBox::answer(const Game& game) const {
  const auto press = game.press();
  if (!press || game.room.created_this_frame(*this)) return Answer::kNone;
  // A press on the panel but in neither area falls through to kNone, so kElsewhere means outside
  // the box.
  if (!box().contains(*press)) return Answer::kElsewhere;
  if (no_area(box()).strictly_contains(*press)) return Answer::kNo;
  return yes_area(box()).strictly_contains(*press) ? Answer::kYes : Answer::kNone;
}

}  // namespace oozeholm
