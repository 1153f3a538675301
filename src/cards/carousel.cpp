/*
 * Shows the player's hand one kind at a time and plays the kind on show. A press on the card
 * selects it and brings up the play strip; a press in the strip, clear of other controls, then
 * plays it. image_index holds the kind on show. Counts are read afresh from the globals, while the
 * number of different kinds is counted at creation and lowered as kinds run out. The arrows browse
 * past kinds that are not held. The carousel closes when preparation ends or the last card is
 * gone.
 */
#include "cards/carousel.h"

#include <algorithm>

#include "cards/card_button.h"
#include "cards/card_play.h"
#include "cards/card_table.h"
#include "cards/play_strip.h"
#include "cards/sprites.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr Clan kPlayer = Clan::kGreen;
constexpr int kKinds = kCardKinds.size();

// The carousel stands on the half of the screen that the player's army does not.
constexpr Point kPlaceAtHome{800, 470};
constexpr Point kPlaceAway{400, 470};
constexpr Point kArrowOffset{150, 0};

constexpr Font cardfont{Typeface::kTitle, 24, 2};
constexpr Font kCaptionFont{Typeface::kSentence, 16};
constexpr Point kTitleOffset{0, -120};
constexpr Point kCaptionOffset{0, 65};
constexpr int kCaptionWidth = 156;
constexpr Point kCountOffset{77, 120};
constexpr Point kNoticeOffset{-38, 120};
constexpr Point kHintOffset{0, -176};
constexpr Colour kUnplayableTint = rgb(0xa8a4b8);

const PerCardKind<int>& hand(const Game& game) { return game.globals.cards[kPlayer].counts; }

int kinds_held(const Game& game) {
  return static_cast<int>(std::ranges::count_if(hand(game), [](int count) { return count > 0; }));
}

/// Round the kinds from `from`, which is tried last.
std::optional<CardKind> next_held(const Game& game, CardKind from, int way) {
  for (int turn = 1; turn <= kKinds; ++turn) {
    // Adding kKinds keeps the sum from going below 0: with 7 kinds, one step back from kind 0
    // gives (0 + 7 - 1) % 7 = 6. The last turn comes back to `from`.
    const auto kind =
        static_cast<CardKind>((static_cast<int>(from) + kKinds + way * turn) % kKinds);
    if (hand(game)[kind] > 0) return kind;
  }
  return std::nullopt;
}

bool tapped_own_side(const Game& game) {
  const std::optional<Point> press = game.press();
  return press && !game.room.all<BattleControl>().at(*press) && in_play_strip(game, *press);
}

/// Why the card cannot be played, if it cannot.
std::string notice_for(const Game& game, CardKind kind) {
  if (used_up(game, kPlayer, kind)) return "Used";
  return army_suits(game, kPlayer, kind) ? "" : "N/A";
}

}  // namespace

void CarouselCard::create(Game& game) {
  sprite = &spr_battlecards;
  image_speed = 0;
  // One step on from the last kind is the first, so this finds the first kind held.
  image_index = static_cast<int>(next_held(game, kCardKinds.back(), 1).value_or(shown()));
  totaldifferentcards_ = kinds_held(game);
}

void CarouselCard::step(Game& game) {
  if (!preparing(game)) {
    close_carousel(game);
  } else if (game.pressed_on(*this)) {
    play(game, kPlayClick);
    // A press on a selected card deselects it, and an unplayable one stays unselected.
    select(game, !selected_ && playable(game, kPlayer, shown()));
  } else if (selected_ && tapped_own_side(game)) {
    play(game, kPlayClick);
    // Each play needs a new selection, even when more of the kind remain and the card on show does
    // not change.
    select(game, false);
    play_shown(game);
  }
}

void CarouselCard::draw_end(const Game& game, Canvas& canvas) const {
  const CardRules& rules = kCardRules[shown()];
  const std::string notice = notice_for(game, shown());
  const Point at = position();
  canvas.sprite(*sprite, image_index, at, {.tint = notice.empty() ? kWhite : kUnplayableTint});
  canvas.text(cardfont, std::string(rules.title), at + kTitleOffset);
  canvas.text(kCaptionFont, std::string(rules.caption), at + kCaptionOffset,
              {.colour = kInk, .wrap_width = kCaptionWidth});
  canvas.text(cardfont, "X" + std::to_string(hand(game)[shown()]), at + kCountOffset,
              {.horizontal = Align::kEnd});
  if (!notice.empty()) {
    canvas.text(cardfont, notice, at + kNoticeOffset, {.horizontal = Align::kStart});
  } else if (selected_) {
    canvas.sprite(spr_battlecardselected, 0, at);
    canvas.text(unitcountfont, "Tap your side of the field", at + kHintOffset, {.colour = kGold});
  }
}

void CarouselCard::describe(Fields& fields) {
  fields.add("selected", selected_);
  fields.add("totaldifferentcards", totaldifferentcards_);
}

CardKind CarouselCard::shown() const {
  // Clamped, so that a frame outside the kinds cannot index past the tables.
  return static_cast<CardKind>(std::clamp(frame(), 0, kKinds - 1));
}

void CarouselCard::browse(Game& game, int way) {
  select(game, false);
  image_index = static_cast<int>(next_held(game, shown(), way).value_or(shown()));
}

void CarouselCard::select(Game& game, bool selected) {
  selected_ = selected;
  show_play_strip(game, selected);
}

void CarouselCard::play_shown(Game& game) {
  // Only the last copy moves the carousel on: with two held, the first play leaves 1 and the same
  // card stays.
  if (play_card(game, kPlayer, shown()) && hand(game)[shown()] == 0) {
    --totaldifferentcards_;
    browse(game, 1);
  }
  if (totaldifferentcards_ == 1) {
    // The light sprite also disables an arrow, as its step acts only under the normal one.
    for (Instance& arrow : game.room.all<CarouselArrow>()) arrow.sprite = &spr_battlecardarrowlight;
  }
  if (game.globals.cards[kPlayer].total <= 0) {
    for (CardButton& button : game.room.all<CardButton>()) button.grey_out();
    // Closing destroys this card too, so it comes last.
    close_carousel(game);
  }
}

CarouselArrow::CarouselArrow(bool right) : arrowrightside_(right) {
  image_speed = 0;
  // Both arrows share one drawing, which is turned round for the left.
  image_angle = right ? 0 : 180;
}

void CarouselArrow::create(Game& game) {
  sprite = kinds_held(game) > 1 ? &spr_battlecardarrow : &spr_battlecardarrowlight;
}

void CarouselArrow::step(Game& game) {
  if (sprite != &spr_battlecardarrow || !game.pressed_on(*this)) return;
  play(game, kPlayClick);
  for (CarouselCard& card : game.room.all<CarouselCard>()) {
    card.browse(game, arrowrightside_ ? 1 : -1);
  }
}

void CarouselArrow::describe(Fields& fields) { fields.add("arrowrightside", arrowrightside_); }

void open_carousel(Game& game) {
  const Point place = at_home(game, kPlayer) ? kPlaceAtHome : kPlaceAway;
  game.room.create_in_view<CarouselCard>(place);
  game.room.create_in_view<CarouselArrow>(place + kArrowOffset, true);
  game.room.create_in_view<CarouselArrow>(place - kArrowOffset, false);
}

void close_carousel(Game& game) {
  // The card may be selected when the carousel closes, so the strip is put away with it.
  show_play_strip(game, false);
  game.room.destroy_all<CarouselCard>();
  game.room.destroy_all<CarouselArrow>();
}

}  // namespace oozeholm
