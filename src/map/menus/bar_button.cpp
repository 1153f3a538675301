/*
 * Runs and draws a button of the bottom bar, whose meaning comes wholly from its Command. The
 * command's offer is asked for anew at each tap and each draw, so prices and obstacles follow the
 * game without any notice to the button. A tap is refused, arms the button or acts, depending on
 * the obstacle, the question and the confirm flag. Both step and draw_end check the subject first,
 * because the command's functions may refer to it.
 */
#include "map/menus/bar_button.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "map/sprites.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

// A tap sets this count after step has lowered the old one, so the button is drawn pushed in for
// three frames.
constexpr int kPushFrames = 3;
constexpr Point kPushedIn{0, 3};

// Around the button's middle.
constexpr Box kIconArea = Box::centred({0, -10}, {62, 50});
constexpr Box kBadgeArea = Box::centred({23, -23}, {26, 26});
constexpr Point kCaptionPlace{0, 21};
constexpr Point kTagPlace{0, 50};

constexpr Font kCaptionFont{Typeface::kTitle, 14, 2};
constexpr Font kTagFont{Typeface::kTitle, 15};
constexpr double kTagWidth = 82;

/// How a price tag sets its figures: each behind its picture, the row in the middle of the tag.
struct PriceType {
  Font font;
  double icon;     ///< Pixels square.
  double digit;    ///< About the width of any digit.
  double gap;      ///< Between a picture and its figure.
  double spacing;  ///< Between one figure and the next picture.
};

// The roomy type is used while the row fits in 82 pixels. Figures of one and two digits take 10 +
// 28.5 + 38 = 76.5 and fit; two figures of two digits take 10 + 38 + 38 = 86, so they are set in
// the tight type, where they take 70.
constexpr PriceType kRoomyPrice{{Typeface::kTitle, 19}, 18, 9.5, 1, 10};
/// For three figures, which would not fit otherwise.
constexpr PriceType kTightPrice{{Typeface::kTitle, 17}, 16, 8.5, 0, 4};

// The price must not be empty: size() - 1 is unsigned and would wrap round to a huge number.
// draw_tag sees to that before it calls draw_price.
double width_of(const PriceType& type, const std::vector<Amount>& price) {
  double width = type.spacing * static_cast<double>(price.size() - 1);
  for (const Amount& each : price) {
    width +=
        type.icon + type.gap + type.digit * static_cast<double>(std::to_string(each.amount).size());
  }
  return width;
}

void draw_price(Canvas& canvas, const Offer& offer, Point tag) {
  const PriceType& type =
      width_of(kRoomyPrice, offer.price) <= kTagWidth ? kRoomyPrice : kTightPrice;
  double x = tag.x - width_of(type, offer.price) / 2;
  for (const Amount& each : offer.price) {
    const std::string figure = std::to_string(each.amount);
    icon_of(*each.of).draw(canvas,
                           Box::from_corner({x, tag.y - type.icon / 2}, {type.icon, type.icon}));
    x += type.icon + type.gap;
    // A refund is green whatever the lacking mark says, since the player receives it.
    const Colour colour = offer.refund ? kGainGreen : each.lacking ? kLossRed : kWhite;
    canvas.text(type.font, figure, {x, tag.y}, {.horizontal = Align::kStart, .colour = colour});
    // Advances by the same estimate that width_of uses, not by the drawn width, so the row stays
    // centred as measured.
    x += type.digit * static_cast<double>(figure.size()) + type.spacing;
  }
}

// A brief obstacle comes before the price, and the price before the note. An obstacle without a
// brief leaves the price in view, where the lacking figure is red. With nothing to say, the tag
// itself is left out.
void draw_tag(Canvas& canvas, const Offer& offer, Point at) {
  const bool explains = offer.obstacle && !offer.obstacle->brief.empty();
  if (!explains && offer.price.empty() && offer.note.empty()) return;
  canvas.sprite(spr_pricetag, 0, at);
  if (explains) {
    canvas.text(kTagFont, offer.obstacle->brief, at, {.colour = kLossRed});
  } else if (offer.price.empty()) {
    canvas.text(kTagFont, offer.note, at);
  } else {
    draw_price(canvas, offer, at);
  }
}

}  // namespace

BarButton::BarButton(Instance& subject, Command command)
    : MapMenu(spr_button), subject_(subject), command_(std::move(command)) {}

void BarButton::step(Game& game) {
  if (!subject_) return game.room.destroy(*this);
  if (frames_pushed_in_ > 0) --frames_pushed_in_;
  if (pressed(game) && !battle_pending(game)) {
    // A press anywhere else disarms the button. So does one on the button itself while a battle is
    // pending, since it falls through to the second branch.
    take_press(game);
  } else if (game.press()) {
    confirm = false;
  }
}

void BarButton::take_press(Game& game) {
  if (command_.offer(game).obstacle) {
    confirm = false;
    return play(game, kMenuClick);
  }
  frames_pushed_in_ = kPushFrames;
  // The sound depends on whether this is the second tap, so it is chosen before confirm changes.
  play(game, confirm ? kConfirmClick : kPlayClick);
  // With a question, the first tap sets confirm and the second clears it and acts. Without one,
  // confirm stays false and the first tap acts.
  confirm = !confirm && !command_.question.empty();
  // Comes last, for the act may open other buttons, which removes this one.
  if (!confirm) command_.act(game);
}

// The order is the priority: an obstacle hides that the button is chosen or armed, and a chosen
// button does not show that it is armed.
int BarButton::face(const Offer& offer) const {
  if (offer.obstacle) return kButtonOutOfReach;
  if (offer.chosen) return kButtonChosen;
  if (!confirm) return kButtonPlain;
  return offer.refund ? kButtonDanger : kButtonArmed;
}

void BarButton::draw_end(const Game& game, Canvas& canvas) const {
  if (!subject_) return;
  const Offer offer = command_.offer(game);
  // An obstacle may arise after the first tap, while confirm is still set; the button then stops
  // asking for the second.
  const bool asks = confirm && !offer.obstacle && !command_.question.empty();
  const Point at = position() + (frames_pushed_in_ > 0 ? kPushedIn : Point{});
  const Style look{.tint = offer.obstacle ? rgb(0xa9a6bb) : kWhite,
                   .alpha = offer.obstacle ? 0.7 : 1,
                   .palette = palette_of(Clan::kGreen)};

  canvas.sprite(spr_button, face(offer), at);
  if (offer.figure.empty()) {
    offer.icon.draw(canvas, kIconArea.moved(at), look);
  } else {
    canvas.text(mainmenufontsmaller, offer.figure, at + kIconArea.centre(),
                {.colour = offer.obstacle ? look.tint : kGainGreen});
  }
  if (const Sprite* badge = asks ? &spr_goglyph : offer.badge) {
    icon_of(*badge).draw(canvas, kBadgeArea.moved(at), look);
  }
  canvas.text(kCaptionFont, asks ? "Tap again" : offer.caption, at + kCaptionPlace);
  // Takes the resting position, so the tag stays still while the button is pushed in.
  draw_tag(canvas, offer, position() + kTagPlace);
}

void BarButton::describe(Fields& fields) { fields.add("confirm", confirm); }

}  // namespace oozeholm
